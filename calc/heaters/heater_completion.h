#pragma once
// Completion of heat-generator data: fills the characteristic values of each
// load (1 minimal, 2 nominal) that the user left to the program (state bit 0
// set) from the defaults, the typed partner value of a pair, or for a
// catalogue appliance from its catalogue copy EDaten.WerzH[w] interpolated
// over the output. A typed value (state bit 0 clear) is left alone.
//
// Units: outputs kW, contents fractions, mass flows kg/s, volume flows m3/h,
// temperatures K, pressures Pa.
#include "calc/physics/flue_gas_properties.h"
#include "calc/physics/fuel_data.h"

// Completes heat generator w in place; before checks, runs and printing.
void P_CompleteHeaterData(int w);
// A pair of values of which one is typed and the other derived (heat input
// and efficiency, CO2 and O2, mass and volume flow): code 1 of the page's
// setting means `typedIf1` is typed. Both take the state of the typed one,
// so that they are automatic or typed together.
void P_SyncPairState(TZahl& typedIf1, TZahl& derivedIf1, int code);
// Position of QN[l] between the catalogue's two loads (1 unless a catalogue
// appliance sized by its output).
double f_CatalogueLoadRatio(int w, int l);
// Fill one value of one load when it is automatic.
void P_DeriveHeatInput(int w, int l);
void P_DeriveHeaterCO2(int w, int l, bool catalogue);
// A catalogue appliance between its two measured loads, burning the
// catalogue's fuel, takes the flue gas its CO2 and heat input burn, scaled
// by its catalogue's measured-to-burnt ratio between the loads, so that the
// combustion air derived from the same CO2 stays below it.
void P_DeriveHeaterMassFlow(int w, int l, bool catalogue);
void P_DeriveFlueGasTemperature(int w, int l, bool catalogue);
// Steam boilers: the output from the steam flow.
bool f_HeaterSteamCapable(int w);
bool f_HeaterSteamDataUsed(int w);
void P_DeriveHeaterSteamValues(int w);
// Open fireplace: opening area, defaults and draught.
void P_DeriveStoveData(int w, bool catalogue);
// kg/h: condensate of the heat generator at load l into KondensMenge[l].
void P_HeaterCondensateAmount(int w, int l);
// Flue-gas heat exchanger behind heat generator w (EDaten.WTE[w]).
void P_DeriveHeatExchangerData(int w);
double f_HeatExchangerHeat(int w, int l); // kW, 2 decimals
void P_HeatExchangerCondensateAmount(int w, int l);
// Fixed values of category 71 (room-sealed condensing appliance on a common flue).
void P_SpecialHeaterDefaults(int w);

namespace vx {
// The fields of heat generator w that the combustion-air formulas read.
heater_combustion_data heater_combustion_of(int w);
// Heat generator w at load l as the condensation stages read it.
heater_condensing_data heater_condensing_of(int w, int l);
// Condensing operation of the current project (single-inlet: any condensing
// heat generator; multiple-inlet: wet operation of the flue).
bool project_condensing_operation();
} // namespace vx

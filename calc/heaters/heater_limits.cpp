/*
 * Gives the lower and upper limits of a heat generator's values per load, as a Plaus pair and an
 * Adm pair, and the default and limit sizes of flue product sections. Limits come from fixed
 * numbers, category tables, the shared value ranges, the catalogue copy WerzH or the appliance's
 * own entries in WerzE. O2 limits are converted from the CO2 limits and volume flow limits from
 * the mass flow limits, so a change to one moves the other. Since many limits depend on current
 * entries, they must be asked for again after an entry changes.
 */
#include "calc/heaters/heater_limits.h"

#include "core/context/core_context.h"
#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_defaults.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"

#include <string>

namespace {

// Load 1 stays 1 and anything else becomes the nominal load 2, so the arrays are not read outside
// these two places.
int li(int l) { return l == 1 ? 1 : 2; }
// Neither accessor checks w, so the public functions test valid_heater_number before they use
// them.
const TWerzE& E(int w) { return EDaten.WerzE[w]; }
const TWerzE& H(int w) { return EDaten.WerzH[w]; }
int group(int w) { return E(w).Kategorie.Code / 10; }
bool raised() { return vx::gHeaterLimitSettings.RaisedLimitsCustomer; }
bool catalogue(int w) { return f_WerzIsCatalogueAppliance(w); }
// The nominal-load row of an appliance with a minimal load is bounded below
// by the catalogue's minimal load.
bool nominal_row_with_min_load(int w, int l) { return l == 2 && f_HeaterHasMinLoad(w); }

// CO2 bound factors by category group: plausible minimum and maximum as
// multiples of CO2max; group 8 (open fireplace) has fixed contents.
struct co2_factor_row {
    int groups[4];
    double lo, hi;
};
// With a CO2max of 0.12, group 4 runs from 0.3 x 0.12 = 0.036 to 0.6 x 0.12 = 0.072.
constexpr co2_factor_row kCO2Factors[] = {
    {{1, 2, 6, 7}, 0.5, 1.2},
    {{3, 4, 0, 0}, 0.3, 0.6},
    {{5, 0, 0, 0}, 0.1, 1.5},
};
constexpr double kOpenFireplaceCO2Min = 0.003, kOpenFireplaceCO2Max = 0.01;

// Returns null for a group in no row; both callers then use the factor 1, that is CO2max itself.
const co2_factor_row* co2_row(int g)
{
    for (const auto& r : kCO2Factors)
        for (int x : r.groups)
            if (x != 0 && x == g) return &r;
    return nullptr;
}

// Flue-gas temperature bounds (K) by category group.
struct tw_row {
    int groups[3];
    double value;
};
// Groups missing here take the fallback value: group 1 starts at 353 K, while group 5 starts at
// 433 K. Zeros in the group lists are padding and do not match.
constexpr tw_row kTWPlausMin[] = {
    {{3, 4, 0}, 333}, {{5, 0, 0}, 433}, {{6, 7, 0}, 303}, {{8, 0, 0}, 313}, {{10, 0, 0}, 273},
};
constexpr double kTWPlausMinOther = 353;
constexpr tw_row kTWPlausMax[] = {
    {{1, 2, 0}, 573}, {{3, 4, 10}, 473}, {{5, 0, 0}, 623}, {{6, 7, 8}, 373},
};
constexpr double kTWPlausMaxOther = 673;

double tw_lookup(const auto& table, double other, int g)
{
    for (const auto& r : table)
        for (int x : r.groups)
            if (x != 0 && x == g) return r.value;
    return other;
}

double co2max(int w) { return f_FuelCO2Max(E(w).Brennstoff.Code); }

// kg/s: flue-gas mass flow of the heat generator's own values at load l.
double own_mass_flow(int w, int l)
{
    const TWerzE& e = E(w);
    return f_FlueGasMassFlowFromCO2(e.Kategorie.Code, e.Brennstoff.Code, e.Co2W[l].Value, e.QF[l].Value);
}

// Converts m with the CO2 and RelFeu entered for load l, even where m is a catalogue limit. The
// volume limits therefore shift when either entry is edited.
double volume_of(int w, int l, double m)
{
    const TWerzE& e = E(w);
    return f_VolumeFlowFromMassFlow(e.Brennstoff.Code, e.Co2W[l].Value, e.RelFeu[l].Value, m,
                                    vx::project_condensing_operation(), vx::project_flue_gas_settings());
}

double o2_of(int w, double co2) { return f_O2FromCO2(E(w).Brennstoff.Code, co2); }

} // namespace

// ---- QN ----------------------------------------------------------------------

double f_HeaterQNPlausMin(int w, int l)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    // On the nominal row, an appliance with a catalogue span of 8 to 24 kW starts at 8. Without a
    // minimal load the bound is the 24 kW that the upper limit also uses, which leaves one value.
    if (catalogue(w)) return nominal_row_with_min_load(w, l) ? H(w).QN[1].Value : H(w).QN[2].Value;
    return 3.0;
}

double f_HeaterQNPlausMax(int w, int l)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    // An automation job in engine mode brings its own outputs: accept them.
    if (vx::gCoreContext.jobEngineMode()) return E(w).QN[li(l)].Value;
    // The minimal load may not exceed the nominal output entered for the same appliance, so this
    // limit follows that entry and is taken before the catalogue is considered.
    if (l == 1) return E(w).QN[2].Value;
    if (catalogue(w)) return H(w).QN[2].Value;
    const int c = E(w).Kategorie.Code;
    // The last digit of the category decides: codes ending in 1 to 5 stop at 20 kW, the others at
    // 10000 kW, so 51 gives 20 and 56 gives 10000.
    if (c == 91 || (c % 10 >= 1 && c % 10 <= 5)) return 20.0;
    return 10000.0;
}

double f_HeaterQNAdmMin(int w, int l)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    if (vx::gCoreContext.jobEngineMode()) return E(w).QN[li(l)].Value;
    // Without a catalogue minimal load the nominal row may go down to a tenth of the catalogue
    // output, for example 2.4 kW for 24 kW.
    if (catalogue(w)) return nominal_row_with_min_load(w, l) ? H(w).QN[1].Value : 0.1 * H(w).QN[2].Value;
    return 0.0;
}

double f_HeaterQNAdmMax(int w, int l)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    if (vx::gCoreContext.jobEngineMode()) return E(w).QN[2].Value;
    // A catalogue appliance has the same upper limit in both pairs; the general output range and
    // its raised form apply to the others only.
    if (catalogue(w)) return f_HeaterQNPlausMax(w, l);
    return vx::range_max(vx::TRange::HeaterOutput, raised());
}

// ---- fire opening --------------------------------------------------------------

double f_HeaterOpeningPlausMin(int, int) { return 0.2; }
double f_HeaterOpeningPlausMax(int, int) { return 1.0; }
// For opening forms 6 and 7 the least height grows with the outline length: a length of 1.2 m
// gives 0.6 m for form 6 and 0.3 m for form 7. An invalid w gets the general 0.2 m instead of
// Undefiniert.
double f_HeaterOpeningAdmMin(int w, int)
{
    if (!vx::valid_heater_number(w)) return 0.2;
    const TWerzE& e = E(w);
    const double L = f_OutlineLength(e.OKSeiten.Code, e.OKBoForm.Code, e.OKBoA.Value, e.OKBoB.Value);
    if (e.OKOeForm.Code == 6) return 0.5 * L;
    if (e.OKOeForm.Code == 7) return 0.25 * L;
    return 0.2;
}
double f_HeaterOpeningAdmMax(int, int) { return 1.0; }

// ---- QF and efficiency -------------------------------------------------------------

double f_HeaterQFPlausMin(int, int) { return 0.0; }
double f_HeaterQFPlausMax(int, int) { return 10000.0; }
double f_HeaterQFAdmMin(int, int) { return vx::value_range(vx::TRange::HeaterInput).Min; }
// The raised-limits setting acts on the upper end only; the lower end above comes from the same
// range without it.
double f_HeaterQFAdmMax(int, int) { return vx::range_max(vx::TRange::HeaterInput, raised()); }

double f_HeaterEtaPlausMin(int, int) { return 0.0; }
double f_HeaterEtaPlausMax(int, int) { return 1.0; }
double f_HeaterEtaAdmMin(int, int) { return 0.0; }
double f_HeaterEtaAdmMax(int w, int)
{
    if (!vx::valid_heater_number(w)) return 1.0;
    // Condensing appliances gain the latent heat on top of the lower heating value.
    const int g = E(w).KategorieVorwahl.Code / 10;
    return (g == 6 || g == 7) ? 1.12 : 1.0;
}

// ---- CO2 and O2 --------------------------------------------------------------------

double f_HeaterCO2PlausMin(int w, int)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const int g = group(w);
    // The open fireplace leaves before the fuel is read, so its CO2 limits are the same for every
    // fuel.
    if (g == 8) return kOpenFireplaceCO2Min;
    const co2_factor_row* r = co2_row(g);
    return f_RoundDecimals(4, co2max(w) * (r ? r->lo : 1.0));
}

double f_HeaterCO2PlausMax(int w, int)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const int g = group(w);
    if (g == 8) return kOpenFireplaceCO2Max;
    const co2_factor_row* r = co2_row(g);
    return f_RoundDecimals(4, co2max(w) * (r ? r->hi : 1.0));
}

double f_HeaterCO2AdmMin(int, int) { return vx::value_range(vx::TRange::FlueGasCO2).Min; }

double f_HeaterCO2AdmMax(int w, int)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    return f_RoundDecimals(4, co2max(w) * 1.2);
}

// O2 falls as CO2 rises, so each lower O2 limit is converted from the upper CO2 limit and the
// reverse. Pairing minimum with minimum would turn the range round.
double f_HeaterO2PlausMin(int w, int l) { return vx::valid_heater_number(w) ? o2_of(w, f_HeaterCO2PlausMax(w, l)) : Undefiniert; }
double f_HeaterO2PlausMax(int w, int l) { return vx::valid_heater_number(w) ? o2_of(w, f_HeaterCO2PlausMin(w, l)) : Undefiniert; }
double f_HeaterO2AdmMin(int w, int l) { return vx::valid_heater_number(w) ? o2_of(w, f_HeaterCO2AdmMax(w, l)) : Undefiniert; }
double f_HeaterO2AdmMax(int w, int l) { return vx::valid_heater_number(w) ? o2_of(w, f_HeaterCO2AdmMin(w, l)) : Undefiniert; }

// ---- flows -------------------------------------------------------------------------

double f_HeaterMassFlowPlausMin(int w, int l)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const int c = E(w).Kategorie.Code;
    double m;
    // The special categories come first because their flow does not follow from CO2 and heat
    // input: 100 may be 0, and 80 is measured against f_StoveMassFlow.
    if (c == 100) m = 0.0;
    else if (c == 80) m = 0.5 * f_StoveMassFlow(w);
    else if (catalogue(w)) m = nominal_row_with_min_load(w, l) ? H(w).mW[1].Value : 0.3 * H(w).mW[2].Value;
    else m = 0.05 * own_mass_flow(w, li(l));
    return f_RoundDecimals(5, m);
}

double f_HeaterMassFlowPlausMax(int w, int l)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const int c = E(w).Kategorie.Code;
    double m;
    // The order decides here: category 100 takes the Adm limit, and an appliance not sized by its
    // output gets a flat 100 kg/s before load or catalogue is looked at.
    if (c == 100) m = f_HeaterMassFlowAdmMax(w, l);
    else if (c == 80) m = 2.0 * f_StoveMassFlow(w);
    else if (!f_WerzSizedByQN(w)) m = 100.0;
    else if (l == 1) m = E(w).mW[2].Value;
    else if (catalogue(w)) m = H(w).mW[2].Value;
    else m = 2.0 * own_mass_flow(w, li(l));
    return f_RoundDecimals(5, m);
}

double f_HeaterMassFlowAdmMin(int, int) { return vx::value_range(vx::TRange::FlueGasMassFlow).Min; }
double f_HeaterMassFlowAdmMax(int, int) { return vx::range_max(vx::TRange::FlueGasMassFlow, raised()); }

double f_HeaterVolumeFlowPlausMin(int w, int l)
{
    // The mass flow limit and the conversion use the same load, so the volume limit describes the
    // same operating point; the other three volume limits work alike.
    return vx::valid_heater_number(w) ? volume_of(w, li(l), f_HeaterMassFlowPlausMin(w, l)) : Undefiniert;
}
double f_HeaterVolumeFlowPlausMax(int w, int l)
{
    return vx::valid_heater_number(w) ? volume_of(w, li(l), f_HeaterMassFlowPlausMax(w, l)) : Undefiniert;
}
double f_HeaterVolumeFlowAdmMin(int w, int l)
{
    return vx::valid_heater_number(w) ? volume_of(w, li(l), f_HeaterMassFlowAdmMin(w, l)) : Undefiniert;
}
double f_HeaterVolumeFlowAdmMax(int w, int l)
{
    return vx::valid_heater_number(w) ? volume_of(w, li(l), f_HeaterMassFlowAdmMax(w, l)) : Undefiniert;
}

// ---- flue-gas temperature and draught ------------------------------------------------

double f_HeaterTWPlausMin(int w, int)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    // The bound depends on the category group alone; load, fuel and output have no influence.
    return f_RoundDecimals(1, tw_lookup(kTWPlausMin, kTWPlausMinOther, group(w)));
}

double f_HeaterTWPlausMax(int w, int)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    return f_RoundDecimals(1, tw_lookup(kTWPlausMax, kTWPlausMaxOther, group(w)));
}

double f_HeaterTWAdmMin(int, int) { return vx::value_range(vx::TRange::FlueGasTemperature).Min; }
double f_HeaterTWAdmMax(int, int) { return vx::value_range(vx::TRange::FlueGasTemperature).Max; }

double f_HeaterPWPlausMin(int, int) { return 0.0; }
double f_HeaterPWPlausMax(int w, int)
{
    // The raised setting comes first and replaces both the engine value and the general one.
    if (raised()) return 55000.0;
    return f_WerzIsEngine(w, 'E') ? 2000.0 : 1000.0;
}
double f_HeaterPWAdmMin(int, int) { return vx::value_range(vx::TRange::HeaterDraught).Min; }
double f_HeaterPWAdmMax(int, int) { return vx::range_max(vx::TRange::HeaterDraught, raised()); }

double f_HeaterAuxPlausMin(int, int) { return 0.0; }
double f_HeaterAuxPlausMax(int, int) { return 1000.0; }
double f_HeaterAuxAdmMin(int, int) { return vx::value_range(vx::TRange::HeaterSpigot).Min; }
double f_HeaterAuxAdmMax(int, int) { return vx::value_range(vx::TRange::HeaterSpigot).Max; }

// ---- section rows of the flue products ---------------------------------------------------

double f_SectionRowDefaultValue(int a, int b)
{
    // a indexes the AKMan arrays directly below, so numbers outside 0 to 95 must leave here.
    if (a < 0 || a > 95) return Undefiniert;
    // Flue sections of products for gas and oil start smaller than those
    // that may carry solid-fuel flue gas.
    const double small = 0.05, large = 0.1;
    if (b == f_AKManFlueSection(a)) {
        // A maker type brings its own smallest diameter, which takes precedence over the general
        // 0.05 or 0.1 m.
        if (f_AKManHasMakerType(a)) return EDaten.AKManH[a].Dmin.Value;
        return (f_AKItemKind(a) == 1 || f_AKManNoSolidFuel(a)) ? small : large;
    }
    // Section 2 counts as an air gap only if the product has air gap letters. Otherwise control
    // falls through to the size built from the shell.
    if (b == 2) {
        std::string letters;
        if (f_AKItemKind(a) == 1) P_VManAirGapLetters(a, letters);
        else P_SManAirGapLetters(a, letters);
        if (!letters.empty()) return f_AKManNoSolidFuel(a) ? small : large;
    }
    // The shell thickness counts on both sides of the first section: 0.15 m with a 0.02 m shell
    // gives 0.19 m.
    return 2.0 * f_AKManShellThickness(a, 1) + EDaten.AKManE[a].QS[1].QX.Value;
}

double f_SectionRowSecondDefault(int a, int b)
{
    // The table check must stay first, since the short-circuit keeps a number outside the table
    // from reaching the later calls and the AKManH access.
    if (vx::flue_items::in_table(a) && b == f_AKManFlueSection(a) && f_AKManHasMakerType(a))
        return EDaten.AKManH[a].Dmax.Value;
    return 1.2;
}

double f_SectionRowLowerLimit(int) { return vx::value_range(vx::TRange::ConnectorSection).Min; }
double f_SectionRowUpperLimit(int a)
{
    // Only the upper limit depends on the kind of product; the lower one is the connector range
    // for all.
    return vx::value_range(f_AKItemKind2(a) == 1 ? vx::TRange::ConnectorSection : vx::TRange::ChimneySection).Max;
}

// None of the limit functions above asks this, so a caller that wants to honour the setting has to
// test it itself.
bool f_LimitsOff() { return CommonData1.Grenzen.Code == 999999; }

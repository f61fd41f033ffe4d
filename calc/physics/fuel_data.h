#pragma once
// Fuel coefficients and the combustion quantities derived from them.
//
// One fixed table per concept, keyed by the fuel code of a heat generator
// (`TWerzE.Brennstoff`); every caller reads the numbers through these
// functions and keeps no copy. Codes 101 and 102 stand for air instead of a
// fuel. Contents of a flue gas (CO2, O2, CO2max) are fractions: 0.1 = 10 %.
//
// The table functions are pure and cheap (a switch and an array read): the
// property formulas of the section computation call them in the inner loop.
#include "core/base/arr.h"
#include "core/numbers/undefined.h"
#include "core/values/value_records.h"

#include <cstdint>

// The four coefficients of the specific heat of the flue gas.
struct TCpCoeffs {
    double c0 = 0.0;
    double c1 = 0.0;
    double c2 = 0.0;
    double c3 = 0.0;
};

// The two coefficients of the acid dew-point rise (both in K).
struct TAcidDewCoeffs {
    double A = 0.0;
    double B = 0.0;
};

namespace vx {

// Codes 101 and 102: outside air in place of a fuel.
inline constexpr bool is_air_fuel(int fuel) noexcept { return fuel == 101 || fuel == 102; }

// Category of the masonry heater and of the open fireplace.
inline constexpr int kCategoryMasonryHeater = 91;
inline constexpr int kCategoryOpenFireplace = 80;

// The heat-generator fields that the combustion-air formulas read, taken
// from one heat generator (`TWerzE`) by the caller.
struct heater_combustion_data {
    int Kategorie = 0;             // category code
    int Brennstoff = 0;            // fuel code
    int BetriebOffen = 0;          // code 2: operated with open fire door
    Arr<double, 1, 2> QF{};        // kW    heat input per load (1 minimal, 2 nominal)
    Arr<double, 1, 2> Co2W{};      // -     CO2 content of the flue gas per load (fraction)
    Arr<double, 1, 2> mW{};        // kg/s  flue-gas mass flow per load
    TZahl Beta{};                  // -     combustion air / flue gas mass ratio; state bit 0 clear = typed
    double Brennstoffdurchsatz = 0.0; // kg/h fuel throughput of a masonry heater (`GO`)
};

} // namespace vx

// ---- Fuel tables ------------------------------------------------------------
// Argument: the fuel code. Results from the fixed tables; `Undefiniert` where
// the table has no value.

double f_FuelFm1(int fuel) noexcept;          // -      fm1 of the combustion air
double f_FuelFm2(int fuel) noexcept;          // -      fm2 of the combustion air
double f_FuelHeatingValue(int fuel) noexcept; // kWh per kg (or m3) of fuel, lower heating value H_u
double f_FuelCO2Max(int fuel) noexcept;       // -      CO2max as a fraction
double f_FuelFw(int fuel) noexcept;           // -      water-vapour factor f_w

// e ("fm1 of the flue gas / 100") and d ("fm2 of the flue gas") of the
// flue-gas mass flow. Kept apart from fm1/fm2 of the air: codes 15 and 19
// differ between the two tables.
double f_FuelFlueGasE(int fuel) noexcept;
double f_FuelFlueGasD(int fuel) noexcept;

// f_R and f_R,dry have a second value for some fuels that holds under the
// first norm series (EN 13384 series 1 tables).
double f_FuelFR(int fuel, bool normSeries1) noexcept;    // -
double f_FuelFRDry(int fuel, bool normSeries1) noexcept; // -
double f_FuelFR(int fuel);    // reads f_NormSeries1
double f_FuelFRDry(int fuel); // reads f_NormSeries1

// Fills c with the fuel's coefficients; leaves it unchanged for a code
// without a row (19, 25 and every unlisted code).
void P_FuelCpCoefficients(int fuel, TCpCoeffs& c) noexcept;

// A for i = 1, B for i = 2 (K). draft2013: the preliminary 2013 version of the
// multiple-inlet method is in force; it drops A of wood and pellets.
double f_FuelAcidDewCoeff(int fuel, int i, bool draft2013) noexcept;
void P_FuelAcidDewCoeffs(int fuel, TAcidDewCoeffs& c, bool draft2013) noexcept;
double f_FuelAcidDewCoeff(int fuel, int i);            // reads f_UseEN133842Draft
void P_FuelAcidDewCoeffs(int fuel, TAcidDewCoeffs& c); // reads f_UseEN133842Draft

// ---- Combustion quantities --------------------------------------------------

// Flue-gas mass flow in kg/s, not rounded.
double f_FlueGasMassFlowFromCO2(int category, // -    heat-generator category code
                                int fuel,     // -    fuel code
                                double CO2,   // -    CO2 content (fraction)
                                double QF);   // kW   heat input

// O2 content from CO2 content and back, fractions rounded to 4 decimals.
double f_O2FromCO2(int fuel,    // -  fuel code
                   double CO2); // -  CO2 content (fraction)
double f_CO2FromO2(int fuel,    // -  fuel code
                   double O2);  // -  O2 content (fraction)

// Mass ratio combustion air / flue gas of one heat generator (-).
double f_HeaterAirRatioFromFuel(const vx::heater_combustion_data& w);
double f_HeaterAirRatioSolid(const vx::heater_combustion_data& w);
double f_HeaterAirToFlueGasRatio(const vx::heater_combustion_data& w);

// Combustion-air mass flow in kg/s, 5 decimals.
double f_HeaterCombustionAirMass(const vx::heater_combustion_data& w,
                                 int load); // 1 minimal, 2 nominal
// The same for a given flue-gas mass flow.
double f_HeaterCombustionAirMassOf(const vx::heater_combustion_data& w,
                                   int load,  // not used
                                   double m); // kg/s  flue-gas mass flow
// Combustion-air volume flow in m3/h, 1 decimal.
double f_HeaterCombustionAirVolume(const vx::heater_combustion_data& w,
                                   int load); // 1 minimal, 2 nominal

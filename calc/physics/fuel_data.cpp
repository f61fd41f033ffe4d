#include "calc/physics/fuel_data.h"

#include "calc/predicates/norm_options.h"
#include "core/numbers/numeric.h"

#include <bit>

namespace {

constexpr double U = std::bit_cast<double>(vx::kUndefinedBits); // Undefiniert, usable in constant tables

// Combustion table: one row per fuel code (codes sharing a row share all values).
struct combustion_row {
    double fm1;    // fm1 of the combustion air
    double fm2Air; // fm2 of the combustion air
    double e;      // fm1 of the flue gas / 100
    double d;      // fm2 of the flue gas
    double Hu;     // kWh per unit of fuel
    double CO2max; // fraction
};

// Property table: f_R and f_R,dry carry the value outside series 1 first and
// the series-1 value second; has_cp = false where the coefficient record is
// left unchanged.
struct property_row {
    double fR[2];
    double fRDry[2];
    double fw;
    bool has_cp;
    TCpCoeffs cp;
};

// Row order of both tables; kOther is the "any other code" row.
enum row : int {
    k10_11, k12, k13, k14, k15, k19, k20, k21, k25, k30, k31, k40,
    k50, k60, k70, k80, k81, k85_86, k101, k102, kOther, kRowCount
};

constexpr combustion_row kCombustion[kRowCount] = {
    /* 10, 11 */ {4.94, 0.023, 0.0494, 0.046, 11.86, 0.154},
    /* 12     */ {6.14, 0.022, 0.0614, 0.052, 9.43, 0.1617},
    /* 13     */ {6.11, 0.023, 0.0611, 0.052, 9.61, 0.1615},
    /* 14     */ {6.07, 0.023, 0.0607, 0.052, 9.74, 0.1609},
    /* 15     */ {4.94, 0.023, 0.0499, 0.046, U, 0.156},
    /* 19     */ {5.09, 0.023, 0.0, 0.0, 12.09, 0.12},
    /* 20     */ {3.75, 0.032, 0.0375, 0.053, 10.03, 0.12},
    /* 21     */ {3.72, 0.03, 0.0372, 0.054, 9.03, 0.118},
    /* 25     */ {3.72, 0.03, 0.0372, 0.054, U, 0.118},
    /* 30     */ {U, U, 0.0351, 0.065, 4.31, 0.118},
    /* 31     */ {U, U, 0.0383, 0.057, 4.21, 0.121},
    /* 40     */ {4.2, 0.028, 0.042, 0.049, 26.67, 0.138},
    /* 50     */ {7.06, 0.001, 0.0706, 0.033, 8.06, 0.206},
    /* 60     */ {6.23, 0.007, 0.0623, 0.036, 9.24, 0.191},
    /* 70     */ {6.61, 0.005, 0.0661, 0.055, 5.42, 0.195},
    /* 80     */ {6.89, 0.001, 0.0689, 0.076, 3.7, 0.205},
    /* 81     */ {7.08, 0.001, 0.0708, 0.09, 3.12, 0.205},
    /* 85, 86 */ {6.66, 0.002, 0.0666, 0.06, 5.27, 0.203},
    /* 101    */ {U, U, U, U, 0.0, 0.0},
    /* 102    */ {U, U, U, U, 10.03, 0.03},
    /* other  */ {U, U, 0.0, 0.0, U, 0.12},
};

constexpr property_row kProperties[kRowCount] = {
    /* 10, 11 */ {{-0.02, -0.01}, {-0.18, -0.18}, 1.11, true, {13.0, 0.014, -1.1e-05, 0.0093}},
    /* 12     */ {{-0.12, -0.12}, {-0.24, -0.25}, 1.42, true, {10.7, 0.014, -1.2e-05, 0.0082}},
    /* 13     */ {{-0.1, -0.1}, {-0.23, -0.23}, 1.37, true, {11.0, 0.014, -1.1e-05, 0.0083}},
    /* 14     */ {{-0.09, -0.09}, {-0.22, -0.22}, 1.34, true, {11.2, 0.014, -1.1e-05, 0.0084}},
    /* 15     */ {{-0.04, -0.04}, {-0.19, -0.19}, 1.16, true, {12.5, 0.014, -1.1e-05, 0.0091}},
    /* 19     */ {{0.0, 0.0}, {0.0, 0.0}, 1.0, false, {}},
    /* 20     */ {{0.32, 0.33}, {0.02, 0.02}, 0.57, true, {23.1, 0.015, -7e-06, 0.0142}},
    /* 21     */ {{0.33, 0.34}, {0.03, 0.02}, 0.56, true, {23.5, 0.015, -7e-06, 0.0144}},
    /* 25     */ {{0.34, 0.34}, {0.02, 0.02}, 1.0, false, {}},
    /* 30     */ {{0.55, 0.55}, {0.13, 0.13}, 0.41, true, {31.1, 0.017, -5e-06, 0.0185}},
    /* 31     */ {{0.36, 0.36}, {0.04, 0.04}, 0.53, true, {24.4, 0.015, -7e-06, 0.015}},
    /* 40     */ {{0.13, 0.14}, {-0.09, -0.1}, 0.77, true, {17.6, 0.015, -9e-06, 0.0115}},
    /* 50     */ {{-0.36, -0.34}, {-0.38, -0.34}, 12.37, true, {3.3, 0.014, -1.4e-05, 0.0046}},
    /* 60     */ {{-0.28, -0.28}, {-0.33, -0.28}, 3.7, true, {5.6, 0.013, -1.4e-05, 0.0057}},
    /* 70     */ {{-0.14, -0.13}, {-0.26, -0.13}, 1.49, true, {10.3, 0.014, -1.2e-05, 0.0083}},
    /* 80     */ {{0.01, 0.01}, {-0.18, 0.01}, 0.9, true, {15.4, 0.016, -1.1e-05, 0.0111}},
    /* 81     */ {{0.1, 0.1}, {0.13, 0.13}, 0.72, true, {18.5, 0.016, -1e-05, 0.0128}},
    /* 85, 86 */ {{-0.1, -0.1}, {-0.24, -0.1}, 1.27, true, {11.6, 0.015, -1.2e-05, 0.0091}},
    /* 101    */ {{U, U}, {U, U}, U, true, {0.0, 0.0, 0.0, 0.0}},
    /* 102    */ {{0.33, 0.33}, {0.02, 0.02}, 0.57, true, {23.1, 0.015, -7e-06, 0.0142}},
    /* other  */ {{0.0, 0.0}, {0.0, 0.0}, 1.0, false, {}},
};

constexpr int row_of(int fuel) noexcept
{
    switch (fuel) {
    case 10: case 11: return k10_11;
    case 12: return k12;
    case 13: return k13;
    case 14: return k14;
    case 15: return k15;
    case 19: return k19;
    case 20: return k20;
    case 21: return k21;
    case 25: return k25;
    case 30: return k30;
    case 31: return k31;
    case 40: return k40;
    case 50: return k50;
    case 60: return k60;
    case 70: return k70;
    case 80: return k80;
    case 81: return k81;
    case 85: case 86: return k85_86;
    case 101: return k101;
    case 102: return k102;
    default: return kOther;
    }
}

// Acid dew-point coefficients; only the rows that are not 0/0.
struct acid_row {
    int fuel;
    double A;
    double B;
};
constexpr acid_row kAcidDew[] = {
    {12, 94.0, 7.0}, {13, 89.0, 7.0}, {14, 85.0, 7.0}, {50, 99.0, 7.0}, {60, 93.0, 7.0},
    {70, 80.0, 7.0}, {80, 15.0, 0.0}, {81, 15.0, 0.0}, {85, 15.0, 0.0}, {86, 15.0, 0.0},
};

const combustion_row& combustion(int fuel) noexcept { return kCombustion[row_of(fuel)]; }
const property_row& properties(int fuel) noexcept { return kProperties[row_of(fuel)]; }

// Solid fuels: 12.5 m3 of air per kg of fuel, at 1.2 kg/m3; the throughput
// is per hour, the mass flows per second.
constexpr double kAirVolumePerKgFuel = 12.5; // m3/kg
constexpr double kAirDensity = 1.2;          // kg/m3, every volume conversion of combustion air
constexpr double kSecondsPerHour = 3600.0;

double solid_fuel_air_ratio(double throughput, double mW2) // kg/h, kg/s
{
    if (f_RealLE(mW2, 0.0)) return Undefiniert;
    return (throughput * kAirVolumePerKgFuel / kSecondsPerHour * kAirDensity) / mW2;
}

bool is_solid_fuel(int fuel) noexcept
{
    switch (fuel) {
    case 50: case 60: case 70: case 80: case 81: case 85: case 86: return true;
    default: return false;
    }
}

bool typed_by_user(const TZahl& z) noexcept { return (z.State & 1) == 0; }

} // namespace

double f_FuelFm1(int fuel) noexcept { return combustion(fuel).fm1; }
double f_FuelFm2(int fuel) noexcept { return combustion(fuel).fm2Air; }
double f_FuelHeatingValue(int fuel) noexcept { return combustion(fuel).Hu; }
double f_FuelCO2Max(int fuel) noexcept { return combustion(fuel).CO2max; }
double f_FuelFlueGasE(int fuel) noexcept { return combustion(fuel).e; }
double f_FuelFlueGasD(int fuel) noexcept { return combustion(fuel).d; }
double f_FuelFw(int fuel) noexcept { return properties(fuel).fw; }

double f_FuelFR(int fuel, bool normSeries1) noexcept { return properties(fuel).fR[normSeries1 ? 1 : 0]; }
double f_FuelFRDry(int fuel, bool normSeries1) noexcept
{
    return properties(fuel).fRDry[normSeries1 ? 1 : 0];
}
double f_FuelFR(int fuel) { return f_FuelFR(fuel, f_NormSeries1()); }
double f_FuelFRDry(int fuel) { return f_FuelFRDry(fuel, f_NormSeries1()); }

void P_FuelCpCoefficients(int fuel, TCpCoeffs& c) noexcept
{
    const property_row& r = properties(fuel);
    if (r.has_cp) c = r.cp;
}

double f_FuelAcidDewCoeff(int fuel, int i, bool draft2013) noexcept
{
    for (const acid_row& r : kAcidDew) {
        if (r.fuel != fuel) continue;
        if (i == 1) {
            // The 2013 draft of EN 13384-2 drops the rise for wood and wood pellets;
            // grain (86) keeps it.
            if (draft2013 && (fuel == 80 || fuel == 81 || fuel == 85)) return 0.0;
            return r.A;
        }
        return i == 2 ? r.B : 0.0;
    }
    return 0.0;
}

void P_FuelAcidDewCoeffs(int fuel, TAcidDewCoeffs& c, bool draft2013) noexcept
{
    c.A = f_FuelAcidDewCoeff(fuel, 1, draft2013);
    c.B = f_FuelAcidDewCoeff(fuel, 2, draft2013);
}

double f_FuelAcidDewCoeff(int fuel, int i)
{
    // The option is consulted only where it can change the answer.
    const bool asks = i == 1 && (fuel == 80 || fuel == 81 || fuel == 85);
    return f_FuelAcidDewCoeff(fuel, i, asks && f_UseEN133842Draft());
}

void P_FuelAcidDewCoeffs(int fuel, TAcidDewCoeffs& c)
{
    c.A = f_FuelAcidDewCoeff(fuel, 1);
    c.B = f_FuelAcidDewCoeff(fuel, 2);
}

double f_FlueGasMassFlowFromCO2(int category, int fuel, double CO2, double QF)
{
    double e = f_FuelFlueGasE(fuel);
    double d = f_FuelFlueGasD(fuel);
    if (category == vx::kCategoryMasonryHeater) e = d = 0.0; // masonry heaters have their own mass flow
    if (f_RealLE(CO2, 0.0)) return Undefiniert;
    return (e / CO2 + d) * 0.001 * QF;
}

double f_O2FromCO2(int fuel, double CO2)
{
    const double co2max = f_FuelCO2Max(fuel);
    if (f_RealEQ(co2max, 0.0)) return Undefiniert;
    // A CO2 above CO2max gives a negative O2 on purpose: the input check reports it.
    return f_RoundDecimals(4, 0.21 * f_RealMin(1.0 - CO2 / co2max, 1.0));
}

double f_CO2FromO2(int fuel, double O2)
{
    return f_RoundDecimals(4, f_FuelCO2Max(fuel) * f_RealMin(1.0 - O2 / 0.21, 1.0));
}

double f_HeaterAirRatioFromFuel(const vx::heater_combustion_data& w)
{
    if (typed_by_user(w.Beta)) return w.Beta.Value;
    if (w.Kategorie == vx::kCategoryMasonryHeater) return solid_fuel_air_ratio(w.Brennstoffdurchsatz, w.mW[2]);
    if (w.Kategorie == vx::kCategoryOpenFireplace) return 1.0;
    if (f_RealLE(w.Co2W[2], 0.0) || f_RealLE(w.mW[2], 0.0)) return Undefiniert;
    const double fm1 = f_FuelFm1(w.Brennstoff);
    const double fm2 = f_FuelFm2(w.Brennstoff);
    return ((fm1 / (w.Co2W[2] * 100.0) + fm2) * w.QF[2]) / (w.mW[2] * 1000.0);
}

double f_HeaterAirRatioSolid(const vx::heater_combustion_data& w)
{
    if (typed_by_user(w.Beta)) return w.Beta.Value;
    if (!is_solid_fuel(w.Brennstoff)) return 0.9;
    const int last_digit = w.Kategorie % 10;
    // An open fire (open fireplace, or a stove run with its door open) draws
    // air through the opening, not by the fuel burnt: a fixed ratio.
    if (w.Kategorie == vx::kCategoryOpenFireplace ||
        ((last_digit == 2 || last_digit == 4) && w.BetriebOffen == 2))
        return 0.864;
    const double throughput = w.Kategorie == vx::kCategoryMasonryHeater
                                  ? w.Brennstoffdurchsatz
                                  : w.QF[2] / f_FuelHeatingValue(w.Brennstoff);
    return solid_fuel_air_ratio(throughput, w.mW[2]);
}

double f_HeaterAirToFlueGasRatio(const vx::heater_combustion_data& w)
{
    const double r = f_HeaterAirRatioFromFuel(w);
    if (!f_IsUndefined(r)) return r;
    return f_HeaterAirRatioSolid(w);
}

double f_HeaterCombustionAirMassOf(const vx::heater_combustion_data& w, int /*load*/, double m)
{
    const double r = f_RealGT(w.Beta.Value, 0.0) ? w.Beta.Value : f_HeaterAirToFlueGasRatio(w);
    return f_RoundDecimals(5, r * m);
}

double f_HeaterCombustionAirMass(const vx::heater_combustion_data& w, int load)
{
    return f_HeaterCombustionAirMassOf(w, load, w.mW[load]);
}

double f_HeaterCombustionAirVolume(const vx::heater_combustion_data& w, int load)
{
    return f_RoundDecimals(1, f_HeaterAirToFlueGasRatio(w) * w.mW[load] / kAirDensity * kSecondsPerHour);
}

#include "calc/physics/ambient_air.h"

#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/load_cases.h"
#include "calc/topology/installation_topology.h"
#include "core/records/working_records.h"
#include "core/numbers/numeric.h"

#include <cmath>

namespace {


// Preset rows in degC (TuD, Tuo, TuFKW1, TuFKW2, TuFKW3).
constexpr vx::ambient_preset kPresetCommon{15.0, 0.0, 0.0, 0.0, 20.0};
constexpr vx::ambient_preset kPresetCold{15.0, -15.0, -15.0, 0.0, 20.0};
constexpr vx::ambient_preset kPresetIndustrial{37.0, -24.0, -24.0, -24.0, 20.0};
constexpr vx::ambient_preset kPresetShortColdLength{15.0, 0.0, 15.0, 15.0, 20.0};

} // namespace

vx::ambient_preset vx::ambient_preset_for(int systemType, bool normSeries2, bool wetOperation,
                                          double schoLenFK) noexcept
{
    if (normSeries2) {
        switch (systemType) {
        case 1: return wetOperation ? kPresetCold : kPresetCommon;
        case 2: return kPresetIndustrial;
        case 3: return kPresetCommon;
        case 4:
            if (f_RealGT(schoLenFK, 5.0)) return wetOperation ? kPresetCold : kPresetCommon;
            return kPresetShortColdLength;
        case 5:
        case 6: return kPresetCold;
        default: return kPresetCommon;
        }
    }
    switch (systemType) {
    case 1: return kPresetCommon;
    case 2: return kPresetIndustrial;
    case 3:
    case 4:
    case 5:
    case 6: return kPresetCold;
    default: return kPresetCommon;
    }
}

double f_RefAirTemperature(int code) noexcept
{
    switch (code) {
    case 2: case 3: case 9: case 10: case 11: return vx::kCelsiusZero;
    case 6: case 7: case 13: case 14: case 15: return 258.0;
    default: return vx::kStandardAirKelvin;
    }
}

double f_CaseAirTemperature(int slot, bool multiInlet, bool wetOrNotDomestic, int NLMode, double TuD,
                            std::int32_t TuDState) noexcept
{
    // A design temperature typed by the user holds for the cases without
    // secondary air; the secondary-air cases keep the norm's cold reference.
    if (!vx::set_by_program(TuDState) && NLMode == 0) return TuD;
    const int code = 8 * (multiInlet ? 1 : 0) + 4 * (wetOrNotDomestic ? 1 : 0) + 2 * NLMode + slot;
    return f_RefAirTemperature(code);
}

double f_AirPressureAtAltitude(double z, double T, double R, bool normSeries2)
{
    // Barometric formula of the air column; an impossible column (R T <= 0)
    // has no pressure.
    if (f_RealLE(R * T, 0.0)) return Undefiniert;
    const double x = -vx::kGravity * z / (R * T);
    // The two norm series fit the column to different sea-level pressures.
    const double p = normSeries2 ? 97000.0 * std::exp(x) : 101300.0 * std::exp(x) - 4300.0;
    return f_RoundDecimals(0, p / 100.0) * 100.0;
}

double f_AirPressureAtAltitude(double z, double T, double R)
{
    return f_AirPressureAtAltitude(z, T, R, f_NormSeries2());
}

double f_AirPressureAtTemp(double T)
{
    return f_AirPressureAtAltitude(CommonData0.HGeo.Value, T, vx::kRDryAir);
}

double f_AirDensity(double p, double T) noexcept
{
    if (f_RealLE(vx::kRDryAir * T, 0.0)) return 1.2;
    return p / (vx::kRDryAir * T);
}

double f_DefaultSE(bool industrial, bool efbCalc, bool normEFB221, bool normMFB222,
                   bool positivePressure) noexcept
{
    if (industrial) return ((efbCalc && normEFB221) || (!efbCalc && normMFB222)) ? 1.1 : 1.2;
    return positivePressure ? 1.2 : 1.5;
}

double f_DefaultSE()
{
    if (f_IsIndustrial()) {
        const bool efb = f_IsEFBCalc();
        // Each norm predicate is asked only in its own method, as it holds only there.
        const bool n221 = efb && f_NormEFB221();
        const bool n222 = !efb && f_NormMFB222();
        return f_DefaultSE(true, efb, n221, n222, false);
    }
    return f_DefaultSE(false, true, false, false, f_PositivePressureOperation());
}

double f_AmbientTempLow(int systemType) noexcept { return systemType == 2 ? 249.0 : vx::kCelsiusZero; }
double f_AmbientTempHigh(int systemType) noexcept { return systemType == 2 ? 310.0 : vx::kStandardAirKelvin; }
double f_AmbientTempLow() { return f_AmbientTempLow(f_SystemType()); }
double f_AmbientTempHigh() { return f_AmbientTempHigh(f_SystemType()); }

void P_ResetCalcAirDefaults(std::span<double, 10> Kopf, double NL_T) noexcept
{
    Kopf[0] = NL_T;  // secondary-air temperature
    Kopf[1] = vx::kStandardAirKelvin; // reference temperature
    Kopf[2] = 0.0;   // CO2 content: outside air
    Kopf[3] = 0.011; // water-vapour content: the flue-gas formula's base value
    for (int i = 4; i < 10; ++i) Kopf[i] = 0.0;
}

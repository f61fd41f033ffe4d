/*
 * Computes the properties of flue gas and humid air, then the pipe friction and inner heat
 * transfer that build on such values. The water-vapour content and the gas constant of the wet gas
 * give a vapour load x, which splits the gas into a dry part and vapour. The condensing procedures
 * shrink that load and mix the two parts again. Overloads without settings read the project and
 * pass on to the ones with explicit arguments, which hold the formulas. Several functions return
 * Undefiniert when an input is undefined, so callers have to expect it as a result.
 */
#include "calc/physics/flue_gas_properties.h"

#include "calc/predicates/norm_options.h"
#include "core/records/working_records.h"
#include "calc/physics/ambient_air.h"
#include "core/numbers/numeric.h"

#include <cassert>
#include <cmath>

using vx::kRWaterVapour;
using vx::kRDryAir;

namespace {

constexpr double kRatioDryAirToVapour = 0.6233766; // 288 / 462
constexpr double kBaseVapourContent = 0.011;       // vapour of the combustion air
constexpr double kNormDensityFactor = 371.0623;    // 101300 Pa / 273 K
constexpr double kHumidAirReferenceT = 293.0;      // K, state of humid air for its gas constant

bool any_undefined(double a, double b) noexcept { return f_IsUndefined(a) || f_IsUndefined(b); }

// Load x of humid air at T from its relative humidity.
double humid_air_ratio(double T, double phi, const vx::flue_gas_settings& s)
{
    // At 293 K and phi = 0.6 the saturation pressure is about 2337 Pa and pD about 1402 Pa. With
    // 97000 Pa of site air the load becomes 0.6234 * 1402 / 95598, about 0.0091. The formula needs
    // pD to stay below pL.
    const double pD = f_SaturationPressure(T) * phi;
    const double pL = f_AirPressureAtAltitude(s.site_altitude, T, kRDryAir, s.norm_series2);
    return kRatioDryAirToVapour * pD / (pL - pD);
}

// Gas constant of the dry part from the gas constant R of the whole gas and its load x.
double dry_part(double R, double x) noexcept { return R * (x + 1.0) - kRWaterVapour * x; }

} // namespace

vx::flue_gas_settings vx::project_flue_gas_settings()
{
    // Filled by position, so the order must match the fields of the struct.
    return {f_NormSeries1(), f_NormSeries2(), CommonData0.HGeo.Value};
}

double f_GasConstantWet(int fuel, double CO2, bool normSeries1) noexcept
{
    // CO2 is a fraction, not percent; without CO2 the result is the constant of dry air.
    return kRDryAir * (1.0 + f_FuelFR(fuel, normSeries1) * CO2);
}

double f_GasConstantDry(int fuel, double CO2, bool normSeries1) noexcept
{
    return kRDryAir * (1.0 + f_FuelFRDry(fuel, normSeries1) * CO2);
}

double f_GasConstantWet(int fuel, double CO2) { return f_GasConstantWet(fuel, CO2, f_NormSeries1()); }
double f_GasConstantDry(int fuel, double CO2) { return f_GasConstantDry(fuel, CO2, f_NormSeries1()); }

double f_SaturationPressure(double T) noexcept
{
    if (f_IsUndefined(T)) return Undefiniert;
    double t = T - vx::kCelsiusZero;
    if (t < 0.0) t = 0.0; // below freezing the fit does not hold; keep the value at 0 degC
    double a, b, c, d;
    // Two fits that meet at 100 degC, where both give about 101300 Pa; changing the coefficients
    // of one side alone would open a step there.
    if (t < 100.0) {
        a = 0.07257; b = 2.937e-4; c = 9.81e-7; d = 1.901e-9;
    } else {
        a = 0.07142753; b = 2.600931e-4; c = 6.432223e-7; d = 7.410232e-10;
    }
    return 611.0 * std::exp(t * (a - t * (b - t * (c - d * t))));
}

double f_WaterVapourContent(int fuel, double CO2) noexcept
{
    // Callers must sort out air fuels first, as the ratio and gas constant functions below do; a
    // build with NDEBUG drops this check.
    assert(!vx::is_air_fuel(fuel) && "air has no flue-gas water-vapour content");
    // Also keeps the division by CO2 below away from zero.
    if (f_RealLE(CO2, 0.0)) return kBaseVapourContent;
    return f_RealMin(1.0 / (f_FuelFw(fuel) / CO2 + 1.0) + kBaseVapourContent, 1.0);
}

// For air the load comes from T and phi and CO2 is ignored; for a fuel it comes from CO2 alone and
// T and phi are ignored.
double f_WaterVapourRatio(int fuel, double CO2, double T, double phi, const vx::flue_gas_settings& s) noexcept
{
    if (vx::is_air_fuel(fuel)) return humid_air_ratio(T, phi, s);
    return f_GasConstantWet(fuel, CO2, s.norm_series1) / kRWaterVapour * f_WaterVapourContent(fuel, CO2);
}

double f_WaterVapourRatio(int fuel, double CO2, double T, double phi)
{
    return f_WaterVapourRatio(fuel, CO2, T, phi, vx::project_flue_gas_settings());
}

double f_DryGasConstant(int fuel, double CO2, const vx::flue_gas_settings& s) noexcept
{
    if (vx::is_air_fuel(fuel)) return kRDryAir;
    const double R = f_GasConstantWet(fuel, CO2, s.norm_series1);
    // Same load as f_WaterVapourRatio gives for a fuel. The two must stay in step, because the
    // condensing procedures take Rd from here and x from there; only then does mixing them without
    // condensation give R back.
    const double x = R / kRWaterVapour * f_WaterVapourContent(fuel, CO2);
    return dry_part(R, x);
}

double f_DryGasConstant(int fuel, double CO2)
{
    return f_DryGasConstant(fuel, CO2, vx::project_flue_gas_settings());
}

double f_MixGasConstant(int fuel, bool dryTable, double CO2, double phi, double share,
                        const vx::flue_gas_settings& s) noexcept
{
    if (vx::is_air_fuel(fuel)) {
        // Air ignores dryTable, CO2 and share. A load of 0.0091 gives about 289.6 J/(kg K),
        // slightly above dry air.
        const double x = humid_air_ratio(kHumidAirReferenceT, phi, s);
        return (kRDryAir + kRWaterVapour * x) / (1.0 + x);
    }
    const double R0 = dryTable ? f_GasConstantDry(fuel, CO2, s.norm_series1)
                               : f_GasConstantWet(fuel, CO2, s.norm_series1);
    const double x = R0 / kRWaterVapour * f_WaterVapourContent(fuel, CO2);
    const double Rd = dry_part(R0, x);
    // share is the part of the vapour still in the gas: 1 returns R0 unchanged, 0 returns the dry
    // part Rd.
    return (share * x * kRWaterVapour + Rd) / (share * x + 1.0);
}

double f_MixGasConstant(int fuel, bool dryTable, double CO2, double phi, double share)
{
    return f_MixGasConstant(fuel, dryTable, CO2, phi, share, vx::project_flue_gas_settings());
}

double f_SpecificHeatFromCoeffs(const TCpCoeffs& c, double CO2, double T) noexcept
{
    if (any_undefined(CO2, T)) return Undefiniert;
    const double t = T - vx::kCelsiusZero;
    const double pct = CO2 * 100.0;
    // The terms without CO2 describe air: at 100 degC and no CO2 the result is 1011 + 5 + 3 = 1019
    // J/(kg K).
    return (1011.0 + 0.05 * t + 0.0003 * t * t + (c.c0 + c.c1 * t + c.c2 * t * t) * pct) /
           (1.0 + c.c3 * pct);
}

double f_FlueGasSpecificHeat(int fuel, double CO2, double T) noexcept
{
    TCpCoeffs c{};
    P_FuelCpCoefficients(fuel, c);
    return f_SpecificHeatFromCoeffs(c, CO2, T);
}

bool f_CondensingOperation(std::span<const vx::heater_condensing_state> heaters, bool efbCalc,
                           bool wetOperation)
{
    // Outside the EFB calculation the heaters are not looked at; inside it wetOperation is ignored
    // and an empty heater list gives false.
    if (!efbCalc) return wetOperation;
    for (const vx::heater_condensing_state& h : heaters) {
        switch (h.Kategorie) {
        case 60: case 65: case 70: case 71: case 75: return true; // condensing appliances
        default: break;
        }
        // Load slots run up to and including 2, and one positive condensing degree in any of them
        // is enough.
        for (int l = h.first_load; l <= 2; ++l) {
            if (f_RealGT(h.KondensGrad[l], 0.0)) return true;
            if (h.exchanger_present && f_RealGT(h.exchanger_KondensGrad[l], 0.0)) return true;
        }
    }
    return false;
}

double f_FlueGasNormDensity(int fuel, double CO2, double phi, bool condensing,
                            const vx::flue_gas_settings& s) noexcept
{
    // In condensing operation the norm density is that of the dried gas.
    const double R = f_MixGasConstant(fuel, condensing, CO2, phi, 1.0, s);
    if (f_IsUndefined(R) || f_RealLE(R, 0.0)) return Undefiniert;
    // R = 288 gives about 1.288 kg/m3.
    return kNormDensityFactor / R;
}

double f_VolumeFlowFromMassFlow(int fuel, double CO2, double phi, double m, bool condensing,
                                const vx::flue_gas_settings& s)
{
    const double rho = f_FlueGasNormDensity(fuel, CO2, phi, condensing, s);
    if (f_IsUndefined(rho) || f_RealEQ(rho, 0.0)) return Undefiniert;
    // From kg/s to m3/h with one decimal: 0.01 kg/s at 1.3 kg/m3 gives 36 / 1.3, stored as 27.7.
    return f_RoundDecimals(1, m * 3600.0 / rho);
}

double f_MassFlowFromVolumeFlow(int fuel, double CO2, double phi, double V, bool condensing,
                                const vx::flue_gas_settings& s)
{
    const double rho = f_FlueGasNormDensity(fuel, CO2, phi, condensing, s);
    return f_RoundDecimals(5, V * rho / 3600.0);
}

double f_HeaterWaterVapourRatio(const vx::heater_condensing_data& w, const vx::flue_gas_settings& s)
{
    return f_WaterVapourRatio(w.Brennstoff, w.Co2W, w.TW, w.RelFeu, s);
}

void P_FlueGasAfterCondensing(const vx::heater_condensing_data& w, int stage,
                              const vx::flue_gas_settings& s, vx::condensing_result& out)
{
    // Without an exchanger stage 2 falls back to the state after the heater.
    if (stage == 2 && !w.exchanger_present) stage = 1;
    const double Rd = f_DryGasConstant(w.Brennstoff, w.Co2W, s);
    double x = f_HeaterWaterVapourRatio(w, s);
    double m = w.mW;
    double mw, md;
    if (stage <= 0) {
        md = m / (1.0 + x);
        mw = m - md;
    } else {
        x = (1.0 - w.KondensGrad) * x;
        // The total mass flow is kept here and only divided anew by the reduced load. With m =
        // 1.05 and x reduced from 0.1 to 0.05, mw is 0.05 and md 1.0.
        mw = x / (x + 1.0) * m;
        md = m - mw;
        if (stage >= 2) {
            // From here the dry mass is fixed and the total shrinks with the vapour: halving x =
            // 0.05 at md = 1.0 leaves m = 1.025.
            x = (1.0 - w.exchanger_KondensGrad) * x;
            mw = x * md;
            m = md + mw;
        }
    }
    out.R = (x * kRWaterVapour + Rd) / (x + 1.0);
    out.ratio = kRWaterVapour / out.R * x;
    out.x = x;
    out.m = m;
    out.mw = mw;
    out.md = md;
    out.Rd = Rd;
}

// Follows the same path as stage 2 of P_FlueGasAfterCondensing. m is read and then overwritten, so
// it must hold the mass flow on entry and a second call would condense again; R and ratio are only
// written.
void P_FlueGasAfterCondensate(int fuel, double CO2, double T, double phi, double condensedHeater,
                              double condensedExchanger, double& m, double& R, double& ratio,
                              bool condensing, const vx::flue_gas_settings& s)
{
    const double Rd = f_DryGasConstant(fuel, CO2, s);
    const double x0 = f_WaterVapourRatio(fuel, CO2, T, phi, s);
    const double x1 = (1.0 - condensedHeater) * x0;
    const double mw = x1 / (x1 + 1.0) * m;
    const double md = m - mw;
    const double x2 = (1.0 - condensedExchanger) * x1;
    m = md + x2 * md;
    R = (x2 * kRWaterVapour + Rd) / (1.0 + x2);
    // Taken before the condensing branch may replace R, so ratio always belongs to the mixed gas
    // constant.
    ratio = kRWaterVapour / R * x2;
    if (condensing) {
        // The wet gas constant scaled to the dry table; it replaces R where it
        // is not below that of the dry part.
        const double F =
            f_GasConstantDry(fuel, CO2, s.norm_series1) / f_GasConstantWet(fuel, CO2, s.norm_series1) * R;
        if (f_RealGE(F, Rd)) R = F;
    }
}

double f_AcidDewPointRise(double A, double B, std::int32_t& AcidDewPointRaised) noexcept
{
    // Sulphur oxides in the flue gas raise its dew point above that of water.
    const double rise = f_RealEQ(B, 0.0) ? A : A + B * std::log(2.0);
    // The flag is only ever set, so the caller has to clear it before the first call.
    if (f_RealGT(rise, 0.0)) AcidDewPointRaised = 1;
    return rise;
}

double f_DewPoint(const TAcidDewCoeffs& c, double pressure, double ratio, bool normSeries2,
                  std::int32_t& AcidDewPointRaised) noexcept
{
    if (any_undefined(pressure, ratio)) return Undefiniert;
    double pD = ratio * pressure;
    if (pD > 100000.0) pD = 100000.0; // the fit is used up to about 100 degC only
    double Tp;
    // The floor joins the fit almost without a step, since the formula gives about 0 degC at 612.9
    // Pa. A vapour pressure of 10000 Pa gives about 45.8 degC, or 318.8 K.
    if (f_RealLT(pD, 612.9))
        Tp = vx::kCelsiusZero; // below the vapour pressure of 0 degC
    else
        Tp = 4077.9 / (23.6448 - std::log(pD)) - 236.67 + vx::kCelsiusZero;
    // Outside series 2 the result is the water dew point and the flag stays untouched.
    if (normSeries2) return Tp + f_AcidDewPointRise(c.A, c.B, AcidDewPointRaised);
    return Tp;
}

double f_FlueGasConductivity(double T) noexcept
{
    if (f_IsUndefined(T)) return Undefiniert;
    return 0.0223 + 6.5e-5 * (T - vx::kCelsiusZero);
}

double f_FlueGasViscosity(double T) noexcept
{
    if (f_IsUndefined(T)) return Undefiniert;
    const double t = T - vx::kCelsiusZero;
    return 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
}

double f_FrictionSmooth(double Re) noexcept
{
    if (f_IsUndefined(Re)) return Undefiniert;
    if (Re < 2300.0) Re = 2300.0; // laminar flow is computed as at the start of turbulence
    double y = 0.02;
    // y stands for 1 / sqrt(psi), solved by fixed-point steps. Re = 10000 runs through 10.60,
    // 5.15, 5.78 and 5.68, which gives psi of about 0.031.
    for (int i = 0; i < 4; ++i) y = -0.8686 * std::log(2.51 * y / Re);
    return 1.0 / (y * y);
}

double f_FrictionRoughPipe(double r, double Dh) noexcept
{
    // Only asked where the friction formula reaches it: r and Dh defined
    // and positive.
    if (any_undefined(r, Dh) || f_RealLE(r, 0.0) || f_RealLE(Dh, 0.0)) return 0.0;
    // r = 0.001 and Dh = 0.2 give about 5.74, hence psi of about 0.030.
    return 1.14 - 0.86859 * std::log(r / Dh); // 1 / sqrt(psi) of the fully rough pipe
}

double f_FrictionColebrook(double Re, double r, double Dh) noexcept
{
    return f_FrictionColebrook(Re, r, Dh, f_FrictionRoughPipe(r, Dh));
}

// roughPipe depends on r and Dh alone, so a caller may work it out once and reuse it for many Re.
double f_FrictionColebrook(double Re, double r, double Dh, double roughPipe) noexcept
{
    if (f_IsUndefined(Re) || any_undefined(r, Dh)) return Undefiniert;
    // Tested before Dh and Re, so a roughness of zero gives 0 even where the fallback 0.118 would
    // apply.
    if (f_RealLE(r, 0.0)) return 0.0;
    if (f_RealLE(Dh, 0.0) || f_RealLE(Re, 0.0)) return 0.118;
    if (Re < 2300.0) Re = 2300.0;
    const double q = r / Dh;
    double y = roughPipe;
    // The rough-pipe value drops to zero or below once r exceeds about 3.7 times Dh.
    if (f_RealLE(y, 0.0)) return 0.0;
    // Above this limit friction no longer depends on Re and the rough-pipe value stands. For y =
    // 5.74 and q = 0.005 the limit is about 230000; below it y is refined from that start value.
    if (Re < 200.0 * y / q) {
        for (int i = 0; i < 4; ++i) y = -0.86859 * std::log(2.51 / Re * y + 0.26954 * q);
    }
    return 1.0 / (y * y);
}

double f_FrictionApprox(double r, double D) noexcept
{
    if (any_undefined(r, D)) return Undefiniert;
    if (f_RealLE(r, 0.0) || f_RealLE(D, 0.0)) return 0.0;
    // Needs no Re and no iteration: r = 0.001 and D = 0.2 give about 0.040.
    return 0.118 * std::pow(r, 0.25) / std::pow(D, 0.4);
}

namespace vx {

namespace {
constexpr double kTwoThirds = 0.66666667; // the exponent 0.67 of the Nusselt formula
constexpr double kTurbulentRe = 2300.0;
} // namespace

double flow_reynolds(double w, double Dh, double rho, double eta) noexcept
{
    double re = w * Dh * rho / eta;
    if (re < kTurbulentRe) re = kTurbulentRe;
    return re;
}

double nusselt_reynolds(double Re, double w, double Dh, double rho, double eta, bool normSeries2) noexcept
{
    // Only series 2 puts a floor of 0.5 under the velocity, so Re has to be formed again there;
    // otherwise the flow's own Re serves.
    if (!normSeries2) return Re;
    if (w < 0.5) w = 0.5;
    return flow_reynolds(w, Dh, rho, eta);
}

// L must not be zero. Dh = 0.2 and L = 10 give about 1.074, and long sections approach 1.
double nusselt_entry_term(double Dh, double L) noexcept { return 1.0 + std::pow(Dh / L, kTwoThirds); }

double nusselt_number(double psi, double psiSmooth, double reNu, double Pr, double entryTerm) noexcept
{
    // The bracket would reach zero at Re of about 316; the floor of 2300 in flow_reynolds keeps it
    // positive.
    return 0.0214 * std::pow(psi / psiSmooth, kTwoThirds) * (std::pow(reNu, 0.8) - 100.0) * std::pow(Pr, 0.4) *
           entryTerm;
}

TFlowNumbers flow_numbers(double lambda, double eta, double cp, double w, double Dh, double rho) noexcept
{
    // Filled by position: Pr first, then Re.
    return {eta * cp / lambda, flow_reynolds(w, Dh, rho, eta)};
}

TInnerTransfer inner_transfer(double lambda, double eta, const TFlowNumbers& flow, double psi, double psiSmooth,
                              double w, double Dh, double rho, double L, bool normSeries2, double entryTerm) noexcept
{
    // Dh divides the result below, so a section without diameter or length gets both values
    // undefined. entryTerm arrives ready-made and needs the same L.
    if (!(f_RealGT(Dh, 0.0) && f_RealGT(L, 0.0))) return {Undefiniert, Undefiniert};
    const double reNu = nusselt_reynolds(flow.Re, w, Dh, rho, eta, normSeries2);
    const double Nu = nusselt_number(psi, psiSmooth, reNu, flow.Pr, entryTerm);
    return {Nu, lambda * Nu / Dh};
}

} // namespace vx

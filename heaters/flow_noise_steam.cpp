#include "heaters/flow_noise_steam.h"

#include "calc/physics/ambient_air.h"
#include "core/numbers/numeric.h"
#include "core/units/units.h"

#include <cmath>

double f_QuadPressureTerm(double p, double rho, double w)
{
    const double r = w / 300.0;
    return p + rho * w * w / 2.0 * (1.0 + 0.25 * r * r);
}

double f_FlowNoiseLevel(double w, double A)
{
    if (!f_RealGT(w, 0.0) || !f_RealGT(A, 0.0)) return 0.0;
    // Below 10 m/s the level rises with the fifth power of the velocity,
    // above with the sixth.
    const double L = f_RealLT(w, 10.0) ? 50.0 * std::log10(w) + 5.0 + 10.0 * std::log10(A)
                                       : 60.0 * std::log10(w) - 5.0 + 10.0 * std::log10(A);
    return f_RealLE(L, 0.0) ? 0.0 : L;
}

double f_SteamEnthalpyTerm(double m, double p, double T)
{
    if (f_IsUndefined(m) || f_IsUndefined(p) || f_IsUndefined(T)) return Undefiniert;
    // Saturation temperature (degC) of steam at the gauge pressure in bar.
    const double ts = 100.0 * std::pow(p + 1.0, 0.25);
    // Enthalpy of saturated steam in kJ/kg, as kWh per kg, less the enthalpy
    // of the feed water (4.1868 kJ/(kg K) = 0.001163 kWh/(kg K)).
    const double hs = 2500.757 + 1.819057 * ts + 0.0006477733 * ts * ts - 1.243493e-5 * ts * ts * ts;
    return f_RoundDecimals(0, m * (hs / 3600.0 - (T - vx::kCelsiusZero) * 0.001163));
}

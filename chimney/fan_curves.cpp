/*
 * Evaluates the characteristic curves of both fans through two shared functions that take the fan
 * record; the SKV and VEV functions only pick the record and, for a pressure, the density of the
 * calculation case.
 */
#include "chimney/fan_curves.h"

#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "chimney/chimney_state.h"
#include "core/numbers/numeric.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vx {

double fan_curve_value(const TSKV& f, double v, double n)
{
    const double ref = f.DrehzahlBezug.Value;
    if (!f_RealGT(n, 0.0) || !f_RealGT(ref, 0.0)) return v;
    return v * n / ref;
}

double fan_pressure_at(const TSKV& f, double V, double n, bool haveDensity, double rho)
{
    const double ref = f.DrehzahlBezug.Value;
    double r = 1.0;
    if (f_RealGT(n, 0.0) && f_RealGT(ref, 0.0)) r = n / ref;
    // c_i = a_i r^(2 - i), and the polynomial runs over V / 1000.
    std::array<double, 5> c{};
    // With n / ref = 0.5 the factors for i = 0..4 are 0.25, 0.5, 1, 2 and 4. r is positive here,
    // so the division in the loop never meets zero.
    double rp = r * r; // r^(2 - i) for i = 0
    double scale = 1.0; // 10^(-3 i)
    for (int i = 0; i <= 4; ++i) {
        c[static_cast<std::size_t>(i)] = f.a[i].Value * rp * scale;
        rp /= r;
        scale *= 1e-3;
    }
    const double p0 = f_Polynomial(c, V);
    const double fac = (haveDensity && f.DichteAbhaengig.Code == 2) ? rho / 1.2 : 1.0;
    return fac * p0;
}

} // namespace vx

double f_SKVCurveValue(double v, double n) { return vx::fan_curve_value(EDaten.KonzepE.SKV, v, n); }
double f_VEVCurveValue(double v, double n) { return vx::fan_curve_value(EDaten.KonzepE.VEV, v, n); }

double f_SKVPressureAt(int k, double V, double n)
{
    // Outside 0..123 there is no case record to read, so the density factor stays 1.
    const bool have = k >= 0 && k <= 123;
    return vx::fan_pressure_at(EDaten.KonzepE.SKV, V, n, have, have ? BDaten.Ber[k].SKV.rho : 0.0);
}

double f_VEVPressureAt(int k, double V, double n)
{
    const bool have = k >= 0 && k <= 123;
    return vx::fan_pressure_at(EDaten.KonzepE.VEV, V, n, have, have ? BDaten.Ber[k].VEV.rho : 0.0);
}

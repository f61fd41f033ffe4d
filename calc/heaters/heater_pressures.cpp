#include "calc/heaters/heater_pressures.h"

#include "calc/physics/ambient_air.h"
#include "calc/physics/flue_gas_properties.h"
#include "core/records/working_records.h"

#include <cmath>
#include <numbers>

double f_HeaterOutletPressureTerm(int w, int l)
{
    if (w < 1 || w > 30 || l < 1 || l > 2) return 0.0;
    const TWerzE& we = EDaten.WerzE[w];
    if (we.Vaillant.Text != "1" || !f_RealEQ(we.PW[l].Value, 0.0)) return 0.0;
    const TWerzE& h = EDaten.WerzH[w];
    const double D = h.QS[1].QX.Value;
    const double CO2 = h.Co2W[2].Value, m = h.mW[2].Value, TW = h.TW[2].Value;
    if (f_IsUndefined(D) || f_IsUndefined(CO2) || f_IsUndefined(m) || f_IsUndefined(TW)) return 0.0;
    const double psi = f_FrictionApprox(0.001, D);
    const double R = f_MixGasConstant(h.Brennstoff.Code, false, CO2, 0.0, 1.0);
    const double pL = f_AirPressureAtTemp(288.0);
    if (f_IsUndefined(R) || f_IsUndefined(pL) || f_IsUndefined(psi) || R <= 0 || TW <= 273.0) return 0.0;
    const double A = std::numbers::pi * (D / 2) * (D / 2);
    if (A <= 0) return 0.0;
    const double rho = pL / R / TW;
    if (!(rho > 0)) return 0.0;
    const double v = m / rho / A;
    const double term = rho / 2 * v * v * (4 * psi / D + 0.6);
    if (!std::isfinite(term)) return 0.0;
    return -2.0 * std::floor(term + 0.5);
}

#include "air/air_side_services.h"

#include "calc/physics/ambient_air.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

double f_AirGasConstant() { return 288.0; }
double f_DuctAirTemperature() { return 288.0; }

double f_DuctAirDensity() { return f_AirDensityAtTemp(f_DuctAirTemperature()); }

double f_AirDensityAtTemp(double T)
{
    const double d = f_AirGasConstant() * T;
    if (!f_RealGT(d, 0.0)) return 1.2;
    return f_AirPressureAtTemp(273.0) / d;
}

double f_OeffLoadForArea(int category, bool withMinimum, double A)
{
    const double A0 = category == 2 ? 0.03 : 0.015;
    double q = (A - A0) / 0.0002 + 50.0;
    if (withMinimum && f_RealLT(q, 50.0)) q = 0.0;
    if (f_RealLT(q, 0.0)) q = 0.0;
    return q;
}

double f_ZetaFromFlow(double A, double x)
{
    // The characteristic is turned into the volume flow (m3/s) that the
    // area carries at its design load (1.6 m3/h per kW); 3 Pa at that flow,
    // growing with the square of the flow ratio.
    const double v = f_OeffLoadForArea(1, false, A) * 1.6 / 3600.0;
    if (!f_RealGT(v, 0.0)) return 999.0;
    return 3.0 * x * x / (v * v);
}

double f_LvbWayCountFactor(int a)
{
    if (a < 1 || a > 30) return 1.5;
    const TRaumE& r = EDaten.LvbE[a].RaumE[1];
    return (r.RZulArtE.Code > 0 && r.RAblArtE.Code > 0) ? 2.0 : 1.5;
}

double f_LvbHasNoN50(int n) { return f_LvbWayCountFactor(n); }

bool f_LvbPLBerActive(int n)
{
    if (n < 1 || n > 30) return false;
    if (EDaten.KonzepE.Luftversorgung.Code == 2) return false;
    const int way = EDaten.LvbE[n].RaumE[1].RZulArtE.Code % 10;
    return (way == 2 || way == 3) && EDaten.LvbE[n].MitPLBer.Code == 2;
}

double f_LvbDuctZeta(int duct, int n)
{
    if (n < 1 || n > 30 || duct < 1 || duct > 3) return 0.0;
    double a = f_QArea(EDaten.LvbE[n].LKanE(duct, 1).QS, true, true);
    return f_IsUndefined(a) ? 0.0 : a;
}

double f_LvbPressureResult(int n)
{
    if (n < 1 || n > 30) return 0.0;
    double a = f_QArea(EDaten.LvbE[n].RaumE[1].RLOeffE[1].QS, true, true);
    return f_IsUndefined(a) ? 0.0 : a;
}

#include "calc/heaters/heater_outlet_values.h"

#include "calc/heaters/heater_pressures.h"
#include "calc/predicates/system_predicates.h"
#include "core/records/working_records.h"

namespace {
bool valid_w(int w) { return w >= 1 && w <= 30; }
} // namespace

bool f_WTZeroDraughtWithDP(int w)
{
    if (!valid_w(w)) return false;
    const auto& wt = EDaten.WTE[w];
    return f_RealEQ(EDaten.WerzE[w].PW[2].Value, 0.0) && wt.Vorh.Code == 2 && f_RealGT(wt.dP[2].Value, 0.0);
}

bool f_WTDraughtCompensated(int w, int)
{
    return f_WTZeroDraughtWithDP(w) && EDaten.WTE[w].ZugBedarfKompensieren.Code == 2;
}

double f_WTPressureDrop(int w, int load)
{
    if (!valid_w(w)) return 0.0;
    const int li = f_HeaterLoadIndex(w, load);
    const auto& wt = EDaten.WTE[w];
    if (wt.Vorh.Code != 2 || f_WTDraughtCompensated(w, load)) return 0.0;
    return wt.dP[li].Value;
}

double f_WerzDraughtRequirement(int w, int load)
{
    if (!valid_w(w)) return Undefiniert;
    const int li = f_HeaterLoadIndex(w, load);
    const double pw = EDaten.WerzE[w].PW[li].Value;
    if (f_IsUndefined(pw)) return Undefiniert;
    const double dp = f_WTPressureDrop(w, load);
    if (f_IsUndefined(dp)) return Undefiniert;
    return pw + f_HeaterOutletPressureTerm(w, li) + dp;
}

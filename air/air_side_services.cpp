/*
 * Gives the engine its air-side values as thin reads of the network input; an index out of range
 * or an undefined area is answered with 0.0.
 */
#include "air/air_side_services.h"

#include "air/network_queries.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

double f_LvbHasNoN50(int n) { return f_LvbWayCountFactor(n); }

bool f_LvbPLBerActive(int n)
{
    // The && leaves LvbE[n] unread once the way check has answered false.
    return f_LvbRoom1HasAirWay(n) && EDaten.LvbE[n].MitPLBer.Code == 2;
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

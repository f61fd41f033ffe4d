#include "calc/run/compute_all.h"

#include "calc/record/calc_data.h"
#include "core/records/working_records.h"
#include "pages/result_invalidation.h"

void P_ResetCalcData()
{
    vx::clear_calc_record(BDaten);
    for (int r = 1; r <= 30; ++r) WerzResultFlags[r] = 0;
    // The stabiliser must be able to open between 10 and 20 Pa at least.
    auto& nlv = EDaten.KonzepE.NLV;
    if (nlv.PNLmin.Value > 10) nlv.PNLmin.Value = 10;
    if (nlv.PNLmax.Value < 20) nlv.PNLmax.Value = 20;
}

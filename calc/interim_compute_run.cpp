/*
 * Empties the calculation record, then widens the pressure limits in the project input itself.
 */
#include "calc/interim_compute_run.h"

#include "calc/record/calc_data.h"
#include "core/records/working_records.h"

void P_ResetCalcData()
{
    vx::clear_calc_record(BDaten);
    auto& nlv = EDaten.KonzepE.NLV;
    // Limits of 12 and 15 become 10 and 20; 5 and 30 stay.
    if (nlv.PNLmin.Value > 10) nlv.PNLmin.Value = 10;
    if (nlv.PNLmax.Value < 20) nlv.PNLmax.Value = 20;
}

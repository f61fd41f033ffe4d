#include "pages/interim_input_check.h"

#include "calc/heaters/heater_completion.h"
#include "core/notices/notices.h"
#include "core/records/working_records.h"

int f_CheckInput(bool full, bool clearNotices)
{
    if (clearNotices) P_ClearAllHinweis();
    if (!full) return 0;
    // The engine reads the completed flue-gas values of both loads of every
    // heat-generator data set.
    const int n = EDaten.E2B.WerzEN;
    for (int v = 1; v <= n && v <= 30; ++v) P_CompleteHeaterData(v);
    return 0;
}

int f_CheckInstallationRoom(bool) { return 0; }
bool f_OverpressureCheckCase() { return false; }

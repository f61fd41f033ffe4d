#include "pages/after_calculation_check.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "core/notices/notices.h"
#include "core/records/working_records.h"
#include "exchange/interim_automation.h"
#include "pages/check_list.h"
#include "texts/texts_state.h"

#include <algorithm>

namespace {

const std::string& text(int n) { return st[n]; }

// Some heat generators have a fan and others not: the warning of the
// multiple-occupancy standard in force and its notice.
void check_mixed_fans()
{
    if (!f_WerzFanMixed()) return;
    std::int32_t message = 0;
    if (f_NormMFB112()) message = 50886;
    if (f_NormMFB212()) message = 50888;
    if (message == 0) return;
    P_AddCheck(kCheckWarning, false, text(2641), text(2640), message, "", "", 61, &EDaten.WerzE[1].KategorieVorwahl,
               -1, -1, -1);
    P_AddHinweis(message + 1, {0}, {}, false, 0);
}

} // namespace

std::int32_t f_CheckAfterCalculation(bool full)
{
    const std::uint8_t automatBefore = AutomatRunning;
    struct Restore {
        std::uint8_t value;
        ~Restore() { AutomatRunning = value; }
    } restore{automatBefore};
    if (AutomatRunning) AutomatRunning = JobEngineMode ? 0 : 1;

    CheckWarningsFound = !CheckList.empty();
    if (ErrorCount > 0 || !full) return static_cast<std::int32_t>(CheckList.size());

    P_BuildPaths();
    P_BuildCalcSections();
    P_BuildSectionChains();
    check_mixed_fans();

    CheckWarningsFound = WarningCount > 0;
    return WarningCount;
}

#include "pages/result_invalidation.h"

#include "calc/calc_service.h"
#include "core/edition/edition_files.h"
#include "core/ids/action_codes.h"
#include "shell/window/actions.h"
#include "texts/languages/languages.h"
#include "ui/popups/popups.h"

#include "modules/modules_service.h"

#include <algorithm>

std::int32_t f_WerzResultFlag(std::int32_t index)
{
    return index >= 1 && index <= 30 ? WerzResultFlags[index] : 0;
}

void P_ClearResultFlags(std::int32_t index)
{
    if (index >= 1 && index <= 30) {
        WerzResultFlags[index] = 0;
        return;
    }
    for (int w = 1; w <= 30; ++w) WerzResultFlags[w] = 0;
}

namespace {

// What the pages keep of a run: the variant calculation and the search for
// the effective height are to be done again.
void clear_page_results()
{
    SimultanState = 0;
    HeightSearchState = 0;
}

} // namespace

void P_ClearModuleResults(bool withModuleState)
{
    P_ClearRunResults(withModuleState);
    clear_page_results();
}

void P_ClearIvsResults() { P_ClearIvsState(); }

void P_ResetIvs() { P_ClearIvsResults(); }

void P_InvalidateResults()
{
    P_InvalidateRunResults();
    clear_page_results();
    P_ClearResultFlags(0);
}

void P_SaveUserCfgAction() { P_AktiviereAktion(action_code::SaveUserConfigSilently, false); }

void P_CbSettingsChanged() { P_InvalidateResults(); }

void P_LanguageChanged()
{
    P_LoadLanguage(true);
    P_CopyOEMFiles();
    if (TGrafTreeView* tree = vx::gPopups.GrafTreeView.get()) f_GrafTreeRefresh(*tree);
    P_SaveUserCfgAction();
    P_InvalidateResults();
    P_CbSettingsChanged();
}

#pragma once
// The settings pages 1 to 13: the overview, language, the user's own
// settings (3 to 8, which never mark the project modified) and the shared
// settings every project carries (9 to 13: norms, limits, expert mode and
// calculation switches, which do), with their change handlers.
#include "core/values/value_records.h"

#include <cstdint>

class TvxForm;

namespace vx {
struct TSettingsPagesState {
    TString OverviewUserName{'S', 129, {}};
    // The values an administrator fixes for every user; read-only (129) for
    // the others.
    TAuswahl AdminAnwSprache{};
    TAuswahl AdminAdrSaveOrt{};
    TAuswahlCode AdminMitBenutzerliste{};
    // The settings live in one shared settings file.
    bool SettingsFileMode = false;
    std::int32_t MouseDownAction = 0;
    std::int32_t MouseDownInListAction = 0;
};
inline TSettingsPagesState gSettingsPages;
inline void reset_settings_pages_state() { gSettingsPages = TSettingsPagesState{}; }
} // namespace vx

inline TString& OverviewUserName = vx::gSettingsPages.OverviewUserName;
inline TAuswahl& AdminAnwSprache = vx::gSettingsPages.AdminAnwSprache;
inline TAuswahl& AdminAdrSaveOrt = vx::gSettingsPages.AdminAdrSaveOrt;
inline TAuswahlCode& AdminMitBenutzerliste = vx::gSettingsPages.AdminMitBenutzerliste;

// Change handlers.
void P_CbSharedSettingChanged();
void P_CbDialectChanged();
void P_CbSpeechChanged();
void P_CbColourSchemeChanged();
void P_CbHighlightChanged();
void P_CbFontChanged();
void P_CbMouseDownAction();
void P_CbMouseDownInListAction();
void P_CbPageOrderChanged();
void P_CbUserAdminChanged();
void P_CbSubFormAutoChanged();
void P_CbTessmarAlwaysChanged();
void P_CbChooseExchangeFolder();
void P_FillFontList();
void P_CbNormsChanged();
void P_CbExpertModeChanged();
void P_CbBImSchVChanged();
void P_CbDetailLevelChanged();
// Write the working copy 1, 2 or 3 into the user configuration and the project.
void P_ResetSharedSettings1();
void P_ResetSharedSettings2();
void P_ResetSharedSettings3();

void PA_SettingsOverview(TvxForm& form);
void PA_LanguageSettings(TvxForm& form);
void PA_UserSettings1(TvxForm& form);
void PA_UserSettings2(TvxForm& form);
void PA_UserSettings3(TvxForm& form);
void PA_UserSettings5(TvxForm& form);
void PA_UserSettings4(TvxForm& form);
void PA_UserSettings6(TvxForm& form);
void PA_NormSettings(TvxForm& form);
void PA_LimitSettings1(TvxForm& form);
void PA_LimitSettings2(TvxForm& form);
void PA_CalcSwitches1(TvxForm& form);
void PA_CalcSwitches2(TvxForm& form);
// Registers the builders of pages 1 to 13.
void P_RegisterSettingsPages();

#include "pages/settings_pages.h"

#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/records/settings_copy.h"
#include "core/numbers/number_text.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "modules/modules_service.h"
#include "pages/result_invalidation.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/widgets/application.h"
#include "platform/widgets/backend.h"
#include "shell/editions/default_program_settings.h"
#include "shell/editions/editions.h"
#include "shell/window/main_buttons.h"
#include "shell/window/main_menu.h"
#include "shell/window/main_window.h"
#include "shell/shell_service.h"
#include "shell/project/start_project.h"
#include "shell/users/users.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/mode_texts.h"
#include "texts/info/help_texts.h"
#include "texts/languages/languages.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/navigation.h"
#include "ui/page_history.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <string>

namespace {

constexpr std::int32_t kColumn = 20;
constexpr std::int32_t kWidth = 58;
constexpr std::int32_t kLocked = 129;

void geometry(TvxForm& form, bool wide)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, wide ? kWidth : -1, -1, band, false);
}

// The user's pages never mark the project modified. Built as the parent of
// a shared settings page (page 1 under page 9) they leave the flag to the
// page shown.
void user_page()
{
    if (vx::gPageSwitch.BuildingParent) return;
    vx::gPageSwitch.PageMarksModified = false;
    ProjectPageActive = false;
}

void step(std::int32_t n) { vx::gNavigation.SettingsPageGroupPos = n; }

void nav_buttons(TvxForm& form, std::int32_t y)
{
    std::int32_t x = 0;
    P_NavButtonsAt(&form, y, x, true);
}

// The head of a wide settings page with the step buttons: its place, its
// step; the first row's y.
std::int32_t stepped_page(TvxForm& form, std::int32_t n)
{
    geometry(form, true);
    step(n);
    nav_buttons(form, 12);
    return 12;
}

bool on(const TAuswahlCode& c) { return c.Code == 2; }

using vx::text1;
using vx::text2;

std::string list_text(const TAuswahl& a, std::int32_t list) { return f_AuswahlText(a, {list}); }

// German and the languages whose messages and printout exist as their own.
bool language_has_own_texts(std::int32_t code)
{
    switch (code) {
    case 1: case 2: case 3: case 4: case 5: case 8: case 11: case 12: case 13: case 14: case 15:
    case 17: case 18: case 20: case 21: return true;
    default: return false;
    }
}

void speech_info(TDatSB&) { f_MeldOK(mkAttention, text1(2277), 19998); }

void speech_rows(TvxForm& form, std::int32_t& y)
{
    if (!f_SpeechAvailable() || UserCfg.Sprache.Code != 1) return;
    P_SeparatorRow(&form, y, kColumn);
    const std::int32_t rowY = y;
    P_RowCheck(&form, y, kColumn,
               {.Layout = "N.X3", .Caption = st[2277], .Value = &UserCfg.MeldungSprachausgabe, .InfoIds = {1170},
                .OnCommit = P_CbSpeechChanged},
               {.Text = st[1589]});
    P_SpeedButton(&form, {.Top = rowY - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Speech",
                          .Hint = st[2277], .OnClick = speech_info});
}

// The reset button at the bottom of a shared settings page.
void reset_row(TvxForm& form, std::int32_t& y, std::int32_t columns, int record)
{
    y = f_FreeHeight(form, y, 4);
    P_SeparatorRow(&form, y, kColumn);
    P_QuarterRow(y);
    std::int32_t labelY = y;
    P_LabelRight(&form, labelY, columns + 3, f_MeldText(40140));
    y -= 8;
    TRowProc reset = record == 1 ? P_ResetSharedSettings1 : record == 2 ? P_ResetSharedSettings2
                   : record == 3 ? P_ResetSharedSettings3 : NoCallback;
    P_RowButton(&form, y, kColumn,
                {.Layout = "0.P26", .Caption = st[2298], .InfoIds = {1990}},
                {.Height = 27, .OnExecute = reset, .Glyph = "SB_Reset"});
}

void pressure_rows(TvxForm& form, std::int32_t& y)
{
    TCommonData1& c = CommonData1;
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[1568], .Value = &c.GutachterMaxBetriebsdruckAuswahl, .InfoIds = {1265},
                 .OnCommit = P_CbSettingsChanged},
                {.LowestCode = -1, .HighestCode = 99999, .ListIds = {1265},
                 .FillRecs = {&c.GutachterMaxBetriebsdruck}});
    const std::int32_t choice = c.GutachterMaxBetriebsdruckAuswahl.Code;
    if (choice == 0) c.GutachterMaxBetriebsdruck.State = 0;
    if (choice < 0) c.GutachterMaxBetriebsdruck.State |= kLocked;
    P_RowReal(&form, y, kColumn,
              {.Layout = "N.R.E", .Caption = st[1567], .Value = &c.GutachterMaxBetriebsdruck, .InfoIds = {1266},
               .OnCommit = P_CbSettingsChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = 0, .MaxValue = 10000, .ListIds = {1266}});
}

void check(TvxForm& form, std::int32_t& y, std::int32_t column, TAuswahlCode& value, const std::string& caption,
           const std::string& text, std::int32_t topic, const std::string& layout = "N.X1",
           TRowProc commit = P_CbSharedSettingChanged)
{
    P_RowCheck(&form, y, column,
               {.Layout = layout, .Caption = caption, .Value = &value, .InfoIds = {topic}, .OnCommit = commit},
               {.Text = text.empty() ? caption : text});
}

void select(TvxForm& form, std::int32_t& y, TAuswahl& value, int caption, std::int32_t topic, std::int32_t list,
            TRowProc commit = NoCallback, std::int32_t lowest = 1)
{
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[caption], .Value = &value, .InfoIds = {topic}, .OnCommit = commit},
                {.LowestCode = lowest, .HighestCode = 99999, .ListIds = {list}});
}

void choose_exchange_folder()
{
    std::string folder = UserCfg.AdrUeNaPfad.Text;
    UserCfg.AdrUeNaPfad.Text.clear();
    f_BrowseForFolder(text1(1898), text1(1899), "", folder, vx::place_below_main_window);
    UserCfg.AdrUeNaPfad.Text = folder;
    P_RefreshPage(false, nullptr);
}

} // namespace

// ---- change handlers --------------------------------------------------------------------

void P_CbSharedSettingChanged() { P_CbSettingsChanged(); }

void P_CbDialectChanged()
{
    P_LoadLanguage(true);
    P_SaveUserCfgAction();
    P_CbSettingsChanged();
}

void P_CbSpeechChanged()
{
    if (UserCfg.MeldungSprachausgabe.Code != 2 || f_SpeechAvailable()) return;
    if (f_MeldOK(mkAttention, text1(2277), 19999)) {
        P_ShowInfoText(703, text1(1469) + " " + text1(2277));
        RefreshAfterCommit = false;
    }
}

void P_CbColourSchemeChanged()
{
    P_InitColours();
    P_SaveUserCfgAction();
}

void P_CbHighlightChanged()
{
    P_InitColours();
    P_SaveUserCfgAction();
}

void P_CbFontChanged()
{
    P_SetMeldById(0, text1(2188), 20202,
                  TMeldArgs{UserCfg.BSchrift.Text + " " + f_FmtValueRecUnit(UserCfg.BSchriftgrad)});
    P_SaveUserCfgAction();
}

void P_CbMouseDownAction() { vx::gSettingsPages.MouseDownAction = UserCfg.AktionMouseDown.Code; }
void P_CbMouseDownInListAction() { vx::gSettingsPages.MouseDownInListAction = UserCfg.AktionMouseDownInListe.Code; }
void P_CbPageOrderChanged() { P_ResetPageVisits(); }

void P_CbUserAdminChanged()
{
    UserCfg.AdrSaveOrt = AdminAdrSaveOrt;
    P_FillPageTable(false);
    P_SaveUserCfgAction();
    P_CbSettingsChanged();
}

void P_CbSubFormAutoChanged()
{
    UserCfg.CloseSubFOnFirstMV.Code = UserCfg.OpenSubFAuto.Code;
    UserCfg.CloseSubFOnLastMV.Code = UserCfg.OpenSubFAuto.Code;
}

void P_CbTessmarAlwaysChanged()
{
    P_CbSharedSettingChanged();
    P_InitPagesAndMenus(false);
}

void P_CbChooseExchangeFolder() { choose_exchange_folder(); }

void P_FillFontList()
{
    AwWorkList.clear();
    vx::widgets::TBackend* b = vx::widgets::backend();
    int n = 0;
    for (const std::string& family : b ? b->font_families() : std::vector<std::string>{})
        AwWorkList.push_back(std::to_string(++n) + ";;00;;;;" + family + ";;;;;");
    if (n == 0) AwWorkList.push_back("-10;;00;;;;" + text1(1331) + ";;;;");
    P_SortWorkingList();
}

void P_CbNormsChanged()
{
    vx::take_industrial_single_inlet_norm(CommonData2);
    P_FillPageTable(false);
    P_CbSharedSettingChanged();
    P_UpdateHauptButtons(3);
    P_RefreshMainMenu();
}

void P_CbExpertModeChanged()
{
    TAuswahlCode& mode = CommonData1.GutachterModus;
    if (mode.Code == -2) {
        if (f_MeldOKCancel(mkWarning, text1(1143), 10500)) {
            P_LoadStartProject();
            InterfaceMode = 0;
        } else {
            mode.Code = 2;
        }
    }
    P_CbSharedSettingChanged();
}

void P_CbBImSchVChanged()
{
    TAuswahl& project = EDaten.KonzepE.BImSchVE.BImSchV_2010;
    project = UserCfg.BImSchV_Neu;
    project.Code = UserCfg.BImSchV_Neu.Code == 2 ? 1 : 2;
    P_CbSettingsChanged();
}

void P_CbDetailLevelChanged() { P_ClearModuleResults(true); }

void P_ResetSharedSettings1()
{
    P_CommonDataApply(1);
    P_RefreshPage(false, nullptr);
}

void P_ResetSharedSettings2()
{
    P_CommonDataApply(2);
    P_RefreshPage(false, nullptr);
}

void P_ResetSharedSettings3()
{
    P_CommonDataApply(3);
    P_RefreshPage(false, nullptr);
}

// ---- pages 1 and 2 ----------------------------------------------------------------------

void PA_SettingsOverview(TvxForm& form)
{
    geometry(form, false);
    user_page();
    const std::string name = vx::trim_blanks(UserName);
    PageCaptionOverride = vx::replace_all_exact(text2(549), "%%", name);
    OverviewUserName.Text = name.empty() ? text1(2464) : name;
    OverviewUserName.State = kLocked;
    std::int32_t y = 12;
    P_RowString(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[384], .Value = &OverviewUserName, .InfoIds = {1090}});
    P_SeparatorRow(&form, y, kColumn);
    P_HalfRow(y);

    auto window = [&form, &y](int caption, std::int32_t topic, std::uint8_t page, const std::string& text) {
        P_RowWindow(&form, y, kColumn,
                    {.Layout = "N.X1", .Caption = st[caption], .InfoIds = {topic}},
                    {.LinkedPage = page, .WindowText = text});
    };
    if (f_Feature2() || f_Feature3() || f_Feature5() || f_Feature4()) {
        P_HeadingLeft(&form, y, kColumn, text1(1020));
        if (f_Feature2()) {
            std::string t = list_text(UserCfg.Sprache, 1110);
            if (UserCfg.Sprache.Code == 1) t += ", " + list_text(UserCfg.Dialekt, 1120);
            window(2278, 1100, 2, t);
        }
        if (f_Feature3()) {
            const bool sound = on(UserCfg.StartSound) || on(UserCfg.KlickSound) || on(UserCfg.EndSound);
            window(590, 1130, 3, list_text(UserCfg.Farbsatz, 1140) + ", " + text1(sound ? 1637 : 1884));
        }
        if (f_Feature5())
            window(1965, 1600, 5, text1(729) + ": " + list_text(UserCfg.Eingabetaste, 1610));
        if (f_Feature6()) window(2243, 1624, 6, f_AddressLine());
        if (f_Feature4()) window(1900, 1400, 4, text1(on(UserCfg.ForceDatSubDirs) ? 347 : 1765));
        P_NextRow(y);
    }
    if (!(f_Feature9() || f_Feature10() || f_Feature12() || f_Feature13())) return;
    P_HeadingLeft(&form, y, kColumn, text1(1509));
    if (f_Feature9()) {
        std::string t;
        if (f_IsDomestic())
            t = list_text(CommonData2.NormEFB[1], 1311) + ", " + list_text(CommonData2.NormMFB[1], 1312);
        else
            t = list_text(CommonData2.NormEFB[2], 1321) + ", " + list_text(CommonData2.NormMFB[2], 1322);
        window(1785, 1300, 9, t);
    }
    if (f_Feature10()) window(727, 1200, 10, text1(726) + ": " + list_text(CommonData1.Grenzen, 1210));
    if (f_Feature12())
        window(408, 1500, 12,
               f_Text1(f_CapFlueVertical(3)) + ": " + text1(on(CommonData3.WdwGruppenWert[2]) ? 1137 : 2161));
    P_RowWindow(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = text2(468), .InfoIds = {17045}},
                {.LinkedPage = page_id::CalculationSwitches,
                 .WindowText = text2(UserCfg.BImSchV_Neu.Code == 1 ? 470 : 469)});
    if (f_Feature13()) {
        std::string t = text1(on(CommonData3.BerAuchMinLast) ? 266 : 1810);
        if (f_IsEFBCalc()) {
            std::string more;
            if (on(CommonData3.BerAuchOhneNL)) more = text1(268);
            else if (on(CommonData3.BerAuchVorhS)) more = text1(267);
            if (!more.empty()) {
                more[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(more[0])));
                t += ", " + more;
            }
        }
        window(786, 1540, 13, t);
    }
}

void PA_LanguageSettings(TvxForm& form)
{
    user_page();
    std::int32_t y = stepped_page(form, 1);
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[2278], .Value = &UserCfg.Sprache, .InfoIds = {1110},
                 .OnCommit = P_LanguageChanged},
                {.LowestCode = 1, .HighestCode = 23, .ListIds = {1110}});
    const std::int32_t language = UserCfg.Sprache.Code;
    if (language == 1) {
        P_SeparatorRow(&form, y, kColumn);
        P_HalfRow(y);
        P_RowSelect(&form, y, kColumn,
                    {.Layout = "N.X1", .Caption = st[608], .Value = &UserCfg.Dialekt, .InfoIds = {1120},
                     .OnCommit = P_CbDialectChanged},
                    {.LowestCode = 1, .HighestCode = 3, .ListIds = {1120}});
    } else if (!language_has_own_texts(language)) {
        P_NextRow(y);
        P_LabelRight(&form, y, kColumn, text1(113));
        P_LabelRight(&form, y, kColumn,
                     vx::replace_all_exact(f_MeldText(40050), "%%", list_text(UserCfg.Sprache, 1110)));
    }
    P_NextRow(y);
    speech_rows(form, y);
}

// ---- pages 3 to 8 -----------------------------------------------------------------------

void PA_UserSettings1(TvxForm& form)
{
    user_page();
    std::int32_t y = stepped_page(form, 2);
    select(form, y, UserCfg.Farbsatz, 813, 1140, 1140, P_CbColourSchemeChanged);
    P_SeparatorRow(&form, y, kColumn);
    P_HalfRow(y);
    select(form, y, UserCfg.HighlightFeld, 1241, 1142, 1142, P_CbHighlightChanged, -1);
    select(form, y, UserCfg.HighlightMaus, 1564, 1144, 1142, P_CbHighlightChanged, -1);
    P_HalfRow(y);
    // Until a font is chosen the row names the one the pages are drawn with.
    if (UserCfg.BSchrift.Code <= 0) {
        vx::widgets::TFont font;
        P_SetFont(font, -1);
        UserCfg.BSchrift.Text = font.Name;
    }
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[2188], .Value = &UserCfg.BSchrift, .InfoIds = {1146},
                 .OnCommit = P_CbFontChanged, .OnList = P_FillFontList},
                {.LowestCode = 1, .HighestCode = 99999, .ListIds = {1}});
    P_RowReal(&form, y, kColumn,
              {.Layout = "N.R.E", .Caption = st[2190], .Value = &UserCfg.BSchriftgrad, .InfoIds = {1148},
               .OnCommit = P_CbFontChanged},
              {.RangeLow = 0, .RangeHigh = 24, .MinValue = 0, .MaxValue = 48, .ListIds = {9120}});
    P_SeparatorRow(&form, y, kColumn);
    P_HalfRow(y);
    std::int32_t headingY = y;
    P_HeadingLeft(&form, headingY, kColumn, text1(2266));
    check(form, y, kColumn, UserCfg.StartSound, st[2308], st[2308], 1160, "0.X1", NoCallback);
    check(form, y, kColumn, UserCfg.KlickSound, st[1367], st[1367], 1164, "0.X1", NoCallback);
    check(form, y, kColumn, UserCfg.EndSound, st[759], st[759], 1162, "0.X1", NoCallback);
    speech_rows(form, y);
}

void PA_UserSettings2(TvxForm& form)
{
    user_page();
    std::int32_t y = stepped_page(form, 3);
    check(form, y, kColumn, UserCfg.ForceDatSubDirs, st[579], st[347], 1420, "N.X2", NoCallback);
    P_NextRow(y);
    check(form, y, kColumn, UserCfg.ProDateiBezIdProBez, st[1969], st[1217], 1514, "N.X1", NoCallback);
    P_SeparatorRow(&form, y, kColumn);
    if (f_LanguageGerman()) {
        P_HeadingLeft(&form, y, kColumn, text1(1229));
        select(form, y, UserCfg.AdrUeNaArt, 145, 1430, 1430);
        if (f_ExchangeKind4or6()) {
            UserCfg.AdrUeNaFile.Code = 0;
            select(form, y, UserCfg.AdrUeNaFile, 138, 1432, 1432, NoCallback, 0);
            std::string& folder = UserCfg.AdrUeNaPfad.Text;
            if (!folder.empty() && folder.back() == '\\') folder.pop_back();
            P_RowSelectDialog(&form, y, kColumn,
                              {.Layout = "N.X", .Caption = st[1897], .Value = &UserCfg.AdrUeNaPfad, .InfoIds = {1434}},
                              {.DialogFlag = 1, .OnExtra = P_CbChooseExchangeFolder});
        }
    }
    P_HeadingLeft(&form, y, kColumn, text1(804));
    check(form, y, kColumn, UserCfg.DoExport, st[578], "", 1440, "N.X1", NoCallback);
    UserCfg.DoExportFormatiert.State = on(UserCfg.DoExport) ? 0 : kLocked;
    check(form, y, kColumn, UserCfg.DoExportFormatiert, st[893], "", 1442, "N.X1", NoCallback);
    P_SeparatorRow(&form, y, kColumn);
    AdminAdrSaveOrt = UserCfg.AdrSaveOrt;
    AdminAdrSaveOrt.State = AdminLoggedIn ? 0 : kLocked;
    select(form, y, AdminAdrSaveOrt, 148, 1431, 1431, P_CbUserAdminChanged);
}

void PA_UserSettings3(TvxForm& form)
{
    user_page();
    std::int32_t y = stepped_page(form, 4);
    select(form, y, UserCfg.AnzahlLetzteSitzungen, 245, 1630, 1630);
    P_SeparatorRow(&form, y, kColumn);
    P_HalfRow(y);
    select(form, y, UserCfg.Eingabetaste, 729, 1610, 1610);
    P_HalfRow(y);
    select(form, y, UserCfg.AktionMouseDown, 1562, 1612, 1612, P_CbMouseDownAction);
    select(form, y, UserCfg.AktionMouseDownInListe, 1563, 1614, 1614, P_CbMouseDownInListAction);
    P_SeparatorRow(&form, y, kColumn);
    select(form, y, UserCfg.StartAbla, 2307, 1620, 1620);
    select(form, y, UserCfg.AblaBlaetterFolge, 898, 1622, 1622, P_CbPageOrderChanged);
    P_SeparatorRow(&form, y, kColumn);
    const bool locked = vx::gSettingsPages.SettingsFileMode && !AdminLoggedIn;
    UserCfg.LiveUpdateAbstand.State = locked ? kLocked : 0;
    select(form, y, UserCfg.LiveUpdateAbstand, 1466, 1634, 1634);
    check(form, y, kColumn, UserCfg.MeldungenAutoClose, st[1589], text1(349), 1638, "N.X3", NoCallback);
    P_HalfRow(y);
    std::string sub;
    if (on(UserCfg.OpenSubFAuto)) sub = text1(348);
    if (on(UserCfg.CloseSubFOnFirstMV)) sub += (sub.empty() ? "" : " - ") + text1(349);
    if (sub.empty()) sub = text1(1328);
    P_RowWindow(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[2481], .InfoIds = {1624}}, {.LinkedPage = page_id::SubWindowSettings,
                                                                             .WindowText = sub});
    P_RowWindow(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[672], .InfoIds = {1624}},
                {.LinkedPage = page_id::PrintSettings, .WindowText = text1(on(UserCfg.DispPrintDialog) ? 2660 : 2659)});
    P_SeparatorRow(&form, y, kColumn);
    check(form, y, kColumn, UserCfg.AuswahlHerAuchOhneTypen, st[1167], text1(2546), 1680, "N.X3", NoCallback);
    if (f_TessmarOffered())
        check(form, y, kColumn, UserCfg.TessmarImmerAnwenden, st[502], st[503], 1570, "N.X2",
              P_CbTessmarAlwaysChanged);
    if (f_Feature6())
        P_RowWindow(&form, y, kColumn,
                    {.Layout = "N.X1", .Caption = st[2243], .InfoIds = {1624}},
                    {.LinkedPage = page_id::LogoSettings, .WindowText = f_AddressLine()});
}

void PA_UserSettings5(TvxForm& form)
{
    user_page();
    // Its parent is page 5: the step stays there, so that "next" reaches page 9.
    std::int32_t y = stepped_page(form, 4);
    P_HeadingLeft(&form, y, kColumn, text1(239));
    const std::int32_t state = AdminLoggedIn ? 0 : kLocked;
    AdminAnwSprache.State = state;
    AdminAdrSaveOrt.State = state;
    AdminMitBenutzerliste.State = state;
    P_QuarterRow(y);
    select(form, y, AdminAnwSprache, 2280, 1110, 1110, P_CbUserAdminChanged);
    P_QuarterRow(y);
    P_SeparatorRow(&form, y, kColumn);
    select(form, y, AdminAdrSaveOrt, 149, 1431, 1431, P_CbUserAdminChanged);
    P_QuarterRow(y);
    P_SeparatorRow(&form, y, kColumn);
    check(form, y, kColumn, AdminMitBenutzerliste, st[385], st[1616], 1433, "N.X2", P_CbUserAdminChanged);
}

void PA_UserSettings4(TvxForm& form)
{
    geometry(form, false);
    user_page();
    std::int32_t y = 12;
    check(form, y, kColumn, UserCfg.OpenSubFAuto, st[2481], st[348], 1660, "N.X1", P_CbSubFormAutoChanged);
    if (on(UserCfg.OpenSubFAuto)) {
        for (auto [value, caption, topic] : {std::tuple{&UserCfg.OpenSubFAutoDelay, 2543, 1662},
                                             std::tuple{&UserCfg.OpenSubFAutoDauer, 583, 1664}}) {
            std::int32_t noteY = y;
            P_RowSelect(&form, y, kColumn,
                        {.Layout = "N.2", .Caption = st[caption], .Value = value, .InfoIds = {topic}},
                        {.LowestCode = 0, .HighestCode = 99999, .ListIds = {1662}});
            P_LabelRight(&form, noteY, 23 + kColumn - 20, text1(2684));
        }
    }
    UserCfg.CloseSubFOnFirstMV.State = 0;
    check(form, y, kColumn, UserCfg.CloseSubFOnFirstMV, st[2481], st[349], 1650, "N.X1", NoCallback);
    UserCfg.CloseSubFOnLastMV.Code = UserCfg.CloseSubFOnFirstMV.Code;
}

void PA_UserSettings6(TvxForm& form)
{
    geometry(form, false);
    user_page();
    std::int32_t y = 12;
    check(form, y, kColumn, UserCfg.DispPrintDialog, st[672], st[2660], 1670, "N.X", NoCallback);
    check(form, y, kColumn, UserCfg.DispPrintSeiten, "", st[243], 1672, "0.X", NoCallback);
    check(form, y, kColumn, UserCfg.DispPrintEnde, "", st[1591], 1674, "0.X", NoCallback);
}

// ---- pages 9 to 13 ----------------------------------------------------------------------

void PA_NormSettings(TvxForm& form)
{
    geometry(form, true);
    step(5);
    TCommonData2& c = CommonData2;
    c.NormVbrLvb.State = kLocked;
    c.NormVbrOeff.State = kLocked;
    c.NormVbrKan.State = kLocked;
    std::int32_t y = 12;
    nav_buttons(form, y);
    P_HeadingLeft(&form, y, kColumn, text1(1151));
    c.NormMFB[1].State = 0;
    select(form, y, c.NormEFB[1], 722, 1311, 1311, P_CbNormsChanged);
    select(form, y, c.NormMFB[1], 1582, 1312, 1312, P_CbNormsChanged);
    if (c.NormMFB[1].Code == 212 || c.NormEFB[1].Code == 211)
        check(form, y, kColumn, c.UseEN133842Entwurf2013, st[2539], "", 1313, "N.X3", P_CbNormsChanged);
    check(form, y, kColumn, c.UseAnlagenNorm[1], f_NormNameEN15287(), "", 1342, "N.X1", P_CbNormsChanged);
    P_SeparatorRow(&form, y, kColumn);
    P_HeadingLeft(&form, y, kColumn, text1(1248));
    vx::take_industrial_single_inlet_norm(c);
    select(form, y, c.NormEFB[2], 722, 1321, 1321, P_CbNormsChanged);
    select(form, y, c.NormMFB[2], 1582, 1322, 1322, P_CbNormsChanged);
    check(form, y, kColumn, c.UseAnlagenNorm[2], f_NormNameEN15287(), "", 1344, "N.X1", P_CbNormsChanged);
    reset_row(form, y, kColumn, 2);
}

void PA_LimitSettings1(TvxForm& form)
{
    std::int32_t y = stepped_page(form, 6);
    TCommonData1& c = CommonData1;
    select(form, y, c.Grenzen, 726, 1210, 1210, P_CbSharedSettingChanged);
    P_SeparatorRow(&form, y, kColumn);
    P_HeadingLeft(&form, y, kColumn, text1(2644));
    check(form, y, kColumn, c.DispQNZulassen, st[1748], st[2592], 1230);
    P_HalfRow(y);
    select(form, y, c.AlterQFEta, 198, 1240, 1240, P_CbSharedSettingChanged);
    select(form, y, c.AlterCo2O2, 198, 1242, 1242, P_CbSharedSettingChanged);
    select(form, y, c.AltermV, 198, 1246, 1246, P_CbSharedSettingChanged);
    select(form, y, c.AltermLV, 198, 1248, 1248, P_CbSharedSettingChanged);
    if (f_StandardNotVariant()) {
        y = f_FreeHeight(form, y, 6);
        P_SeparatorRow(&form, y, kColumn);
        P_RowWindow(&form, y, kColumn,
                    {.Layout = "N.X1", .Caption = st[1143], .InfoIds = {1262}},
                    {.LinkedPage = page_id::FurtherLimitSettings, .WindowText = f_YesNoText(c.GutachterModus.Code)});
    }
    reset_row(form, y, kColumn, 1);
}

void PA_LimitSettings2(TvxForm& form)
{
    geometry(form, false);
    TCommonData1& c = CommonData1;
    c.GutachterModus.State = 0;
    std::int32_t y = 12;
    check(form, y, kColumn, c.GutachterModus, st[1143], st[739], 1261, "N.X1", P_CbExpertModeChanged);
    P_SeparatorRow(&form, y, kColumn);
    if (on(c.GutachterModus)) {
        pressure_rows(form, y);
        P_SeparatorRow(&form, y, kColumn);
        check(form, y, kColumn, c.GutachterWerzFreieKategorie, st[2632], st[902], 1268);
        check(form, y, kColumn, c.GutachterWerzKonstMass, st[49], st[1384], 6494);
        P_SeparatorRow(&form, y, kColumn);
        const std::string caption = f_Text1(st[2492]) + " (" + f_Text1(st[2209]) + ")";
        check(form, y, kColumn, c.GutachterZuluftFensterOeffnungenAddierbar, caption, st[2757], 1290);
        check(form, y, kColumn, c.GutachterZuluftFensterAuchUeber35kW, caption,
              vx::replace_all_exact(st[2756], "%%", "35 kW"), 1292);
        check(form, y, kColumn, c.GutachterZuluftMindestQuerschnitte, caption, st[2763], 1294);
        P_SeparatorRow(&form, y, kColumn);
    }
    reset_row(form, y, kColumn, 1);
}

void PA_CalcSwitches1(TvxForm& form)
{
    std::int32_t y = stepped_page(form, 7);
    TCommonData3& c = CommonData3;
    P_HeadingLeft(&form, y, kColumn, text1(2574));
    for (int n = 1; n <= 2; ++n) {
        TAuswahlCode& group = c.WdwGruppenWert[n];
        P_SpeedButton(&form, {.Top = y, .Left = 10, .Glyph = f_WdwModePicName(n),
                              .Hint = text1(1137) + ": " + f_YesNoText(group.Code)});
        check(form, y, kColumn, group, n == 1 ? f_CapConnector() : f_CapFlueVertical(3), st[1137],
              n == 1 ? 1510 : 1512);
    }
    P_SeparatorRow(&form, y, kColumn);
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[2297], .Value = &c.StdWidUebergang, .InfoIds = {1530},
                 .OnCommit = P_CbSharedSettingChanged},
                {.LowestCode = -1, .HighestCode = 99999, .ListIds = {f_AwlId8634B()}});
    select(form, y, c.StdWidHosenstueck, 2295, 1532, 8681, P_CbSharedSettingChanged, -1);
    if ((TestFlags & 1) != 0) {
        P_SeparatorRow(&form, y, kColumn);
        P_LabelLeftRight(&form, y, kColumn, text1(930), text1(2497));
        check(form, y, kColumn, c.MindestQuerschnitteSZ2FuerKKK, st[1849], st[1599], 1534);
        check(form, y, kColumn, c.FensterZuluftAddierbarFuerKKK, st[832], st[2758], 1536);
    } else {
        c.MindestQuerschnitteSZ2FuerKKK.Code = 1;
        c.FensterZuluftAddierbarFuerKKK.Code = 2;
    }
    P_SeparatorRow(&form, y, kColumn);
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = text2(468), .Value = &UserCfg.BImSchV_Neu, .InfoIds = {17045},
                 .OnCommit = P_CbBImSchVChanged},
                {.LowestCode = 1, .HighestCode = 2, .ListIds = {17045}});
    reset_row(form, y, kColumn, 3);
}

void PA_CalcSwitches2(TvxForm& form)
{
    std::int32_t y = stepped_page(form, 8);
    TCommonData3& c = CommonData3;
    std::int32_t labelY = y;
    // The labels left of the check rows wrap within the label column
    // (pixels).
    const std::int32_t wrap = 12 * kColumn - 36;
    P_LabelLeft(&form, labelY, kColumn, text1(786) + " " + text1(722), true, f_LabelWrapFor(text1(786) + " " + text1(722), wrap));
    check(form, y, kColumn, c.BerAuchMinLast, st[266], "", 1550, "0.X2");
    check(form, y, kColumn, c.BerAuchOhneNL, st[268], "", 1552, "0.X2");
    check(form, y, kColumn, c.BerAuchVorhS, st[267], "", 1554, "0.X2");
    P_SeparatorRow(&form, y, kColumn);
    labelY = y;
    P_LabelLeft(&form, labelY, kColumn, text1(786) + " " + text1(1582), true, f_LabelWrapFor(text1(786) + " " + text1(1582), wrap));
    check(form, y, kColumn, c.BerAuchMinLast, st[266], "", 1550, "0.X2");
    P_SeparatorRow(&form, y, kColumn);
    if (!f_OemEdition()) {
        check(form, y, kColumn, c.UseWminNachDIN4705A1, st[1603], st[1676], 1556, "N.X2");
        check(form, y, kColumn, c.UseWminNachSVA, st[1603], st[1684], 1558, "0.X2");
        P_SeparatorRow(&form, y, kColumn);
        pressure_rows(form, y);
        P_SeparatorRow(&form, y, kColumn);
    }
    labelY = y;
    P_LabelLeft(&form, labelY, kColumn, text1(2783), true, f_LabelWrapFor(text1(2783), wrap));
    check(form, y, kColumn, c.DispErgStroemungsrauschen, st[2326], "", 1560, "0.X1");
    const std::string results = text1(2644) + " - " + text1(2354) + " - ";
    // The caption stands beside the box: in front it would run off the page.
    check(form, y, kColumn, c.DispErgWerzTatWerteEFB, results + text1(722), "", 1565, "0.X1", P_CbSettingsChanged);
    check(form, y, kColumn, c.DispErgWerzTatWerteMFB, results + text1(1582), "", 1566, "0.X1", P_CbSettingsChanged);
    P_HalfRow(y);
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[598], .Value = &UserCfg.DetailStufe, .InfoIds = {1640},
                 .OnCommit = P_CbDetailLevelChanged},
                {.LowestCode = 0, .HighestCode = 99999, .ListIds = {1640}});
    reset_row(form, y, kColumn, 3);
}

void P_RegisterSettingsPages()
{
    P_RegisterPageBuilder(page_id::SettingsOverview, PA_SettingsOverview);
    P_RegisterPageBuilder(page_id::LanguageSettings, PA_LanguageSettings);
    P_RegisterPageBuilder(page_id::UserDataSettings, PA_UserSettings1);
    P_RegisterPageBuilder(page_id::ProgramOptions, PA_UserSettings2);
    P_RegisterPageBuilder(page_id::UserAddressSettings, PA_UserSettings3);
    P_RegisterPageBuilder(page_id::LogoSettings, PA_UserSettings5);
    P_RegisterPageBuilder(page_id::SubWindowSettings, PA_UserSettings4);
    P_RegisterPageBuilder(page_id::PrintSettings, PA_UserSettings6);
    P_RegisterPageBuilder(page_id::NormSettings, PA_NormSettings);
    P_RegisterPageBuilder(page_id::LimitSettings, PA_LimitSettings1);
    P_RegisterPageBuilder(page_id::FurtherLimitSettings, PA_LimitSettings2);
    P_RegisterPageBuilder(page_id::CalculationSwitches, PA_CalcSwitches1);
    P_RegisterPageBuilder(page_id::CalculationOptions, PA_CalcSwitches2);
}

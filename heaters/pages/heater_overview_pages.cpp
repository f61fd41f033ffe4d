#include "heaters/pages/heater_overview_pages.h"

#include "core/environment/folders.h"
#include "core/files/project_state.h"
#include "core/ids/list_numbers.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/masonry_block.h"
#include "heaters/pages/heater_pages_state.h"
#include "shell/project/current_items.h"
#include "shell/editions/editions.h"
#include "texts/captions/heater_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/form_base.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"
#include "ui/user_lists.h"

#include <algorithm>

namespace {

constexpr const char* kUserListFile = "User_WRZ.csv";

void copy_to_user_list()
{
    TvxForm* form = CurrentForm;
    if (!form) return;
    TMV* source = nullptr;
    TMV* target = nullptr;
    for (int i = 1; i <= form->Rows.Used; ++i) {
        if (form->Rows[i].ValueRec == TValueRec(&CatalogueListSel)) source = &form->Rows[i];
        if (form->Rows[i].ValueRec == TValueRec(&FavouritesListSel)) target = &form->Rows[i];
    }
    P_CopyToUserList(source, target, user_list::Heaters, kUserListFile);
}

} // namespace

void P_TakeSelectedWerz()
{
    if (SelectedElement < 0) return;
    const char letter = f_DigitChar(SelectedElement);
    const int n = std::clamp(EDaten.E2B.WerzEN, 0, 30);
    for (int i = 1; i <= n; ++i)
        if (EDaten.E2B.WerzES[i].Text.find(letter) != std::string::npos) {
            CurrentWerz = i;
            return;
        }
}

void P_WerzInfoText(int w, std::string& text)
{
    w = std::clamp(w, 1, 30);
    const TWerzE& e = EDaten.WerzE[w];
    const std::string category =
        e.KategorieVorwahl.Code != 0 ? f_AuswahlText(e.KategorieVorwahl, {f_FuelListId()}) : e.KategorieVorwahl.Text;
    std::string size = f_WerzSizeText(w);
    if (EDaten.WTE[w].Vorh.Code == 2) size = f_JoinTexts({size, " - ", f_Text1(st[2587])});
    // A stored "?" is no name.
    auto named = [](const TAuswahl& a) { return a.Text == "?" ? std::string() : a.Text; };
    text = f_JoinTexts({f_JoinTexts({category, " - ", named(e.Brennstoff)}), "\r\n",
                        f_JoinTexts({named(e.Hersteller), " - ", named(e.Typ)}), "\r\n", size});
}

void PA_WerzAssignment(TvxForm& form)
{
    constexpr std::int32_t column = 3;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_Text2(st[2641]) + " " + f_Text2(st[2439]);
    P_HeadingWithRule(&form, y, f_Text2(st[2641]), " ");
    const int n = std::clamp(EDaten.E2B.WerzEN, 0, 30);
    for (int i = 1; i <= n; ++i) {
        const std::int32_t top = y;
        TMV* row = P_RowTextWin(&form, y, column,
                                {.Layout = "3.8", .Caption = st[1801], .Value = &EDaten.E2B.WerzES[i],
                                 .InfoIds = {2810}, .OnCommit = P_NormalizeWerzAndRefresh, .LinkId = i},
                                {.LinkedPage = page_id::Heater});
        // The window opens the data page of this set: its first letter is
        // the element chosen.
        if (row && !EDaten.E2B.WerzES[i].Text.empty())
            row->PageArg1 = f_DigitValue(EDaten.E2B.WerzES[i].Text.front());
        std::string info;
        P_WerzInfoText(i, info);
        std::int32_t labelY = top;
        P_LabelRightTag(&form, labelY, 14, info, i);
        y = std::max({y, labelY, top + 4 * f_LineHeight()});
    }
}

void PA_WerzFilter(TvxForm& form)
{
    constexpr std::int32_t column = 12;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, 17, band, true);
    // The filter and the list belong to the user, not to the project.
    vx::gPageSwitch.PageMarksModified = false;
    ProjectPageActive = false;
    TFilter& filter = UserCfg.WerzFilter;
    const bool off = filter.Art.Code == -1 && filter.NurLieferbare.Code == 1;
    P_SpeedButton(&form, {.Top = 12, .Left = 10, .Glyph = off ? "SB_F5FilterAus" : "SB_F5FilterEin",
                          .Hint = off ? f_Text1(st[868]) + " (" + f_Text1(st[287]) + ")" : st[868],
                          .Width = 23, .Height = 23});
    std::string note = f_MeldText(off ? 40061 : 40060);
    vx::replace_first(note, "%%", EDaten.WerzE[f_CurrentWerzNo()].Hersteller.Text);
    std::int32_t y = 12;
    P_LabelRight(&form, y, column, note);
    y = 4 * f_LineHeight() + f_RowHeight();
    P_SeparatorRow(&form, y, column);
    P_RowCheck(&form, y, column,
               {.Layout = "N.C", .Caption = st[1817], .Value = &filter.NurLieferbare, .InfoIds = {6034}});
    P_HalfRow(y);
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[336], .Value = &filter.Art, .InfoIds = {6032}},
                {.LowestCode = -1, .HighestCode = 2147483647, .ListIds = {6032}, .OnExtra = NoCallback,
                 .ExtraHint = st[868], .ExtraGlyph = "SB_F5Filter", .FillRecs = {&filter.RWert, &filter.AWert}});
}

void PA_WerzUserList(TvxForm& form)
{
    constexpr std::int32_t column = 12;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    // The filter and the list belong to the user, not to the project.
    vx::gPageSwitch.PageMarksModified = false;
    ProjectPageActive = false;
    vx::gPageSwitch.UserListFile = f_UserPath(kUserListFile);
    CatalogueListSel.State = 129;
    UserCfg.WerzHerListe.State = 0;
    std::int32_t y = 12;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[2538], .Value = &UserCfg.WerzHerListe, .InfoIds = {6040}},
                {.LowestCode = 1, .HighestCode = 2147483647, .ListIds = {6040}});
    P_NextRow(y);
    const bool own = UserCfg.WerzHerListe.Code == 3;
    std::int32_t height = 100;
    if (own) {
        P_LabelRight(&form, y, column, f_MeldText(40032));
        P_SeparatorRow(&form, y, column);
    } else {
        P_SeparatorRow(&form, y, column);
        height = std::max(17, f_WerzRowsAboveBottom(form, 1.5) - y);
    }
    ListCommitOnLeave = true;
    ListRefillRequest = true;
    P_RowList(&form, y, column,
              {.Layout = "N.X1", .Caption = st[1902], .Value = &CatalogueListSel, .InfoIds = {6041},
               .OnList = P_FillProductWorkingList},
              {.Height = height, .ListIds = {1}});
    if (!own) return;
    P_RowButton(&form, y, column,
                {.Layout = "N.P26", .Caption = st[1188], .InfoIds = {6042}},
                {.OnExecute = copy_to_user_list, .Glyph = "SB_UeNaUnten"});
    ListCommitOnLeave = true;
    ListRefillRequest = true;
    P_RowList(&form, y, column,
              {.Layout = "N.X1", .Caption = st[818], .Value = &FavouritesListSel, .InfoIds = {6043},
               .OnList = P_LoadWerzFavouritesQuiet},
              {.Height = std::max(17, f_WerzRowsAboveBottom(form, 1.5) - y), .ListIds = {1}});
}

#include "heaters/pages/heater_overview_pages.h"

#include "calc/calc_service.h"
#include "core/environment/folders.h"
#include "core/files/project_state.h"
#include "core/ids/list_numbers.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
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

// The texts of the heat-generator overview pages, by their number in the text table.
namespace overview_text {
constexpr int Off = 287;                    // off
constexpr int CalculationMethod = 336;      // Calculation method
constexpr int UserList = 818;               // User list
constexpr int HeaterFilter = 868;           // Filter | Heat-generator filter
constexpr int AddToList = 1188;             // Add to the list
constexpr int Value = 1801;                 // Value
constexpr int AvailableHeatersOnly = 1817;  // Available heat generators only
constexpr int Catalogue = 1902;             // Catalogue
constexpr int Overview = 2439;              // Overview
constexpr int ListToChooseFrom = 2538;      // List to choose from
constexpr int HeatExchanger = 2587;         // Heat exchanger | Heat exchangers
constexpr int HeatGenerators = 2641;        // Heat generators
} // namespace overview_text

// The help topics (F1) of the rows.
namespace overview_help {
constexpr std::int32_t HeaterSet = 2810;
constexpr std::int32_t FilterKind = 6032;
constexpr std::int32_t AvailableHeatersOnly = 6034;
constexpr std::int32_t MakerList = 6040;
constexpr std::int32_t Catalogue = 6041;
constexpr std::int32_t AddToList = 6042;
constexpr std::int32_t UserList = 6043;
} // namespace overview_help

// The selection lists of the rows.
namespace overview_list {
// list 1: the lines the row's list routine loads
constexpr std::int32_t LoadedProducts = 1;
constexpr std::int32_t FilterKinds = 6032;
constexpr std::int32_t MakerLists = 6040;
constexpr std::int32_t Fuels = 6050;
} // namespace overview_list

// The messages the heat-generator overview pages show.
namespace overview_message {
constexpr std::int64_t OnlyChosenMakers = 40032;  // "Only the products of the chosen manufacturers are offered."
constexpr std::int64_t FilterOn = 40060;          // "The filter is on: the type list of the manufacturer %% ..."
constexpr std::int64_t FilterOff = 40061;         // "The filter is off: the type list of the manufacturer %% ..."
} // namespace overview_message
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
    // An output not given yet is no "0 kW".
    std::string size = f_WerzSizedByQN(w) && !f_RealGT(e.QN[2].Value, 0.0) ? std::string() : f_WerzSizeText(w);
    if (EDaten.WTE[w].Vorh.Code == 2) size = f_JoinTexts({size, " - ", f_Text1(st[overview_text::HeatExchanger])});
    // A stored "?" is no name.
    auto named = [](const TAuswahl& a) { return a.Text == "?" ? std::string() : a.Text; };
    // The fuel in the user's language, as the data page's list names it: the
    // stored text is in the language the project was made in.
    const std::string fuel =
        e.Brennstoff.Code > 0 ? f_AuswahlText(e.Brennstoff, {overview_list::Fuels}) : named(e.Brennstoff);
    text = f_JoinTexts({f_JoinTexts({category, " - ", fuel == "?" ? named(e.Brennstoff) : fuel}), "\r\n",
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
    PageCaptionOverride = f_Text2(st[overview_text::HeatGenerators]) + " " + f_Text2(st[overview_text::Overview]);
    P_HeadingWithRule(&form, y, f_Text2(st[overview_text::HeatGenerators]), " ");
    const int n = std::clamp(EDaten.E2B.WerzEN, 0, 30);
    for (int i = 1; i <= n; ++i) {
        const std::int32_t top = y;
        TMV* row = P_RowTextWin(&form, y, column,
                                {.Layout = "3.8", .Caption = st[overview_text::Value], .Value = &EDaten.E2B.WerzES[i],
                                 .InfoIds = {overview_help::HeaterSet}, .OnCommit = P_NormalizeWerzAndRefresh,
                                 .LinkId = i},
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
    const std::string filterText = st[overview_text::HeaterFilter];
    const std::string hint = off ? f_Text1(filterText) + " (" + f_Text1(st[overview_text::Off]) + ")" : filterText;
    P_SpeedButton(&form, {.Top = 12, .Left = 10, .Glyph = off ? "SB_F5FilterAus" : "SB_F5FilterEin", .Hint = hint,
                          .Width = 23, .Height = 23});
    std::string note = f_MeldText(off ? overview_message::FilterOff : overview_message::FilterOn);
    vx::replace_first(note, "%%", EDaten.WerzE[f_CurrentWerzNo()].Hersteller.Text);
    std::int32_t y = 12;
    P_LabelRight(&form, y, column, note);
    y = 4 * f_LineHeight() + f_RowHeight();
    P_SeparatorRow(&form, y, column);
    P_RowCheck(&form, y, column,
               {.Layout = "N.C", .Caption = st[overview_text::AvailableHeatersOnly], .Value = &filter.NurLieferbare,
                .InfoIds = {overview_help::AvailableHeatersOnly}});
    P_HalfRow(y);
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[overview_text::CalculationMethod], .Value = &filter.Art,
                 .InfoIds = {overview_help::FilterKind}},
                {.LowestCode = -1, .HighestCode = 2147483647, .ListIds = {overview_list::FilterKinds},
                 .OnExtra = NoCallback,
                 .ExtraHint = st[overview_text::HeaterFilter], .ExtraGlyph = "SB_F5Filter",
                 .FillRecs = {&filter.RWert, &filter.AWert}});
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
                {.Layout = "N.X1", .Caption = st[overview_text::ListToChooseFrom], .Value = &UserCfg.WerzHerListe,
                 .InfoIds = {overview_help::MakerList}},
                {.LowestCode = 1, .HighestCode = 2147483647, .ListIds = {overview_list::MakerLists}});
    P_NextRow(y);
    const bool own = UserCfg.WerzHerListe.Code == 3;
    std::int32_t height = 100;
    if (own) {
        P_LabelRight(&form, y, column, f_MeldText(overview_message::OnlyChosenMakers));
        P_SeparatorRow(&form, y, column);
    } else {
        P_SeparatorRow(&form, y, column);
        height = std::max(17, f_WerzRowsAboveBottom(form, 1.5) - y);
    }
    ListCommitOnLeave = true;
    ListRefillRequest = true;
    P_RowList(&form, y, column,
              {.Layout = "N.X1", .Caption = st[overview_text::Catalogue], .Value = &CatalogueListSel,
               .InfoIds = {overview_help::Catalogue},
               .OnList = P_FillProductWorkingList},
              {.Height = height, .ListIds = {overview_list::LoadedProducts}});
    if (!own) return;
    P_RowButton(&form, y, column,
                {.Layout = "N.P26", .Caption = st[overview_text::AddToList], .InfoIds = {overview_help::AddToList}},
                {.OnExecute = copy_to_user_list, .Glyph = "SB_UeNaUnten"});
    ListCommitOnLeave = true;
    ListRefillRequest = true;
    P_RowList(&form, y, column,
              {.Layout = "N.X1", .Caption = st[overview_text::UserList], .Value = &FavouritesListSel,
               .InfoIds = {overview_help::UserList},
               .OnList = P_LoadWerzFavouritesQuiet},
              {.Height = std::max(17, f_WerzRowsAboveBottom(form, 1.5) - y),
               .ListIds = {overview_list::LoadedProducts}});
}

// The list setting of the chimney product rows with the user's own list
// (page 104) and the filter of the product list (page 105).
#include "chimney/pages/product_pages.h"
#include "core/ids/list_numbers.h"

#include "chimney/pages/page_services.h"
#include "chimney/pages/page_helpers.h"
#include "core/environment/folders.h"
#include "core/records/working_records.h"
#include "heaters/pages/flue_product_rows.h"
#include "shell/project/current_items.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/user_lists.h"

#include <algorithm>

namespace {

// The texts of the product-list pages, by their number in the text table.
namespace chimney_list_text {
constexpr int UserList = 818;          // User list
constexpr int AddToTheList = 1188;     // Add to the list
constexpr int Catalogue = 1902;        // Catalogue
constexpr int ListToChooseFrom = 2538; // List to choose from
} // namespace chimney_list_text

// The help topics (F1) of the rows.
namespace chimney_list_help {
constexpr std::int32_t ListToChooseFrom = 8040;
constexpr std::int32_t Catalogue = 8041;
constexpr std::int32_t AddToTheList = 8042;
constexpr std::int32_t UserList = 8043;
} // namespace chimney_list_help

// The selection lists of the rows.
namespace chimney_list_list {
// list 1: the lines the row's list routine loads
constexpr std::int32_t LoadedProducts = 1;
constexpr std::int32_t MakerLists = 8040;
} // namespace chimney_list_list

// The messages the product-list pages show.
namespace chimney_list_message {
// "Only the chimneys of the chosen manufacturers are offered."
constexpr std::int64_t OnlyChosenMakersChimneys = 40026;
} // namespace chimney_list_message

using vx::chimney_pages::kHighestCode;

// What is left of the form below y less one and a half rows, at least 10 px.
std::int32_t rest_height(const TvxForm& form, std::int32_t y)
{
    return std::max(form.TargetClientHeight - y - 3 * f_LineHeight() / 2, 10);
}

} // namespace

void P_CopySchToUserList()
{
    P_CopyToUserList(f_FindElement(&CatalogueListSel), f_FindElement(&FavouritesListSel), user_list::Chimneys,
                     "User_SCH.csv");
}

void PA_SchoUserList(TvxForm& form)
{
    std::int32_t y = f_LineHeight();
    const std::int32_t x = 12;
    std::int32_t band = 25;
    P_PageGeometry(form, -1, -1, 60, 25, band, true);
    vx::gPageSwitch.UserListFile = f_UserPath("User_SCH.csv");
    CatalogueListSel.State = 129;
    UserCfg.SchoHerListe.State = 0;
    P_RowSelect(&form, y, x,
                {.Layout = "N.X1", .Caption = st[chimney_list_text::ListToChooseFrom], .Value = &UserCfg.SchoHerListe,
                 .InfoIds = {chimney_list_help::ListToChooseFrom}},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {chimney_list_list::MakerLists}});
    P_NextRow(y);
    const bool own = UserCfg.SchoHerListe.Code == 3;
    std::int32_t height = 100;
    if (own) {
        P_LabelRight(&form, y, x, f_MeldText(chimney_list_message::OnlyChosenMakersChimneys));
        P_SeparatorRow(&form, y, x);
    } else {
        P_SeparatorRow(&form, y, x);
        height = rest_height(form, y);
    }
    ListCommitOnLeave = true;
    P_RowList(&form, y, x,
              {.Layout = "N.X1", .Caption = st[chimney_list_text::Catalogue], .Value = &CatalogueListSel,
               .InfoIds = {chimney_list_help::Catalogue},
               .OnList = P_ListType100000},
              {.Height = height, .ListIds = {chimney_list_list::LoadedProducts}, .ListFilter = "+STUABCIJ"});
    if (!own) return;
    P_RowButton(&form, y, x,
                {.Layout = "N.P26", .Caption = st[chimney_list_text::AddToTheList],
                 .InfoIds = {chimney_list_help::AddToTheList}},
                {.Height = 26, .OnExecute = P_CopySchToUserList, .Glyph = "SB_UeNaUnten"});
    ListCommitOnLeave = true;
    P_RowList(&form, y, x,
              {.Layout = "N.X1", .Caption = st[chimney_list_text::UserList], .Value = &FavouritesListSel,
               .InfoIds = {chimney_list_help::UserList},
               .OnList = P_LoadUserSchListPlain},
              {.Height = rest_height(form, y), .ListIds = {chimney_list_list::LoadedProducts}});
}

void PA_SchoProductFilter(TvxForm& form)
{
    CurrentAKItem = f_SchoManItemOfSelection();
    P_AddProductFilterRows(form, 2);
}

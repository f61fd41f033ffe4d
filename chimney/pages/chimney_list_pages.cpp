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
                {.Layout = "N.X1", .Caption = st[2538], .Value = &UserCfg.SchoHerListe, .InfoIds = {8040}},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {8040}});
    P_NextRow(y);
    const bool own = UserCfg.SchoHerListe.Code == 3;
    std::int32_t height = 100;
    if (own) {
        P_LabelRight(&form, y, x, f_MeldText(40026));
        P_SeparatorRow(&form, y, x);
    } else {
        P_SeparatorRow(&form, y, x);
        height = rest_height(form, y);
    }
    ListCommitOnLeave = true;
    P_RowList(&form, y, x,
              {.Layout = "N.X1", .Caption = st[1902], .Value = &CatalogueListSel, .InfoIds = {8041},
               .OnList = P_ListType100000},
              {.Height = height, .ListIds = {1}, .ListFilter = "+STUABCIJ"});
    if (!own) return;
    P_RowButton(&form, y, x,
                {.Layout = "N.P26", .Caption = st[1188], .InfoIds = {8042}},
                {.Height = 26, .OnExecute = P_CopySchToUserList, .Glyph = "SB_UeNaUnten"});
    ListCommitOnLeave = true;
    P_RowList(&form, y, x,
              {.Layout = "N.X1", .Caption = st[818], .Value = &FavouritesListSel, .InfoIds = {8043},
               .OnList = P_LoadUserSchListPlain},
              {.Height = rest_height(form, y), .ListIds = {1}});
}

void PA_SchoProductFilter(TvxForm& form)
{
    CurrentAKItem = f_SchoManItemOfSelection();
    P_AddProductFilterRows(form, 2);
}

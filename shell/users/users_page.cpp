#include "shell/users/users_page.h"
#include "core/ids/page_ids.h"
#include "shell/users/users.h"

#include "core/environment/environment_state.h"
#include "core/text/text_helpers.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/page_switch.h"

#include <algorithm>
#include "ui/page_table.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// The texts used here, by their number in the text table.
namespace users_text {
constexpr int UserList = 1170; // User list
constexpr int User = 1966;     // User
} // namespace users_text

// The help topics (F1) of the rows.
namespace users_help {
constexpr std::int32_t UserChoice = 2150;
constexpr std::int32_t UserName = 2152;
constexpr std::int32_t RenameUser = 2154;
} // namespace users_help

constexpr std::int32_t kColumn = 10;

// The number of the chosen user: the first field of its line.
std::string chosen_user_number()
{
    const std::int32_t i = UserPageChoice.Code;
    if (i < 0 || static_cast<std::size_t>(i) >= UserList.size()) return {};
    return f_SemiField(UserList[static_cast<std::size_t>(i)], 1);
}

void rename_clicked()
{
    P_RenameUser();
    P_RefreshPage(false, nullptr);
}

} // namespace

void PA_Users(TvxForm& form)
{
    std::int32_t band = 0;
    // A column wider than 16, so that the right heading ("Benutzerliste")
    // ends inside the page.
    P_PageGeometry(form, -1, -1, 17, 8, band, false);
    std::int32_t y = 12;
    std::int32_t left = y, right = y;
    P_HeadingLeft(&form, left, kColumn, st[users_text::User] + " " + chosen_user_number());
    P_HeadingRight(&form, right, kColumn, st[users_text::UserList]);
    // Below the headings, which take two lines where the page is narrow.
    if (std::max(left, right) > y + f_LineHeight())
        y = std::max(left, right);
    else
        P_NextRow(y);
    const bool allowed = !f_LoginRequired() || AdminLoggedIn;
    const std::int32_t last = UserList.empty() ? 0 : static_cast<std::int32_t>(UserList.size()) - 1;
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Value = &UserPageChoice, .InfoIds = {users_help::UserChoice},
                 .OnCommit = P_UserPageChoose,
                 .OnList = P_FillUserChoice, .Visible = allowed},
                {.LowestCode = 0, .HighestCode = last});
    P_HalfRow(y);
    P_RowString(&form, y, kColumn,
                {.Layout = "N.X1", .Value = &UserPageName, .InfoIds = {users_help::UserName},
                 .OnCommit = P_UserPageName,
                 .Visible = allowed});
    P_NextRow(y);
    y -= 4;
    P_RowButton(&form, y, kColumn,
                {.Layout = "N.P26", .InfoIds = {users_help::RenameUser}, .Visible = allowed},
                {.Height = 27, .OnExecute = rename_clicked, .Glyph = "SB_Rename"});
}

void P_RegisterUserPages() { P_RegisterPageBuilder(page_id::Users, PA_Users); }

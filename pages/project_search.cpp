#include "pages/project_search.h"

#include "core/ids/action_codes.h"
#include "ui/editor/pane_helpers.h"
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/regional/regional.h"
#include "shell/window/actions.h"
#include "shell/window/main_window.h"
#include "shell/project/project_index.h"
#include "texts/info/help_texts.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/widgets/choice_list.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"
#include "ui/popups/popups.h"
#include "pages/product_search_pages.h"

namespace {
// The texts of the page, by their number in the text table.
namespace project_search_text {
constexpr int Search = 701;                            // Search
constexpr int Help = 1385;                             // Help|Help
constexpr int NothingFound = 1770;                     // (nothing found)
constexpr int OpenFoundProject = 1975;                 // Open the found project
constexpr int ProjectsFound = 1976;                    // Projects found
constexpr int SearchFolder = 1977;                     // Search folder
constexpr int ChooseSearchFolder = 1978;               // Choose the search folder
constexpr int PleaseChooseFolderSearchProjects = 1979; // Please choose the folder to search for projects.
constexpr int SaveProject = 1983;                      // Save project
constexpr int SearchTerm = 2333;                       // Search term
} // namespace project_search_text

// The help topics (F1) of the rows.
namespace project_search_help {
constexpr std::int32_t SearchFolder = 9200;
constexpr std::int32_t SearchTerm = 9220;
constexpr std::int32_t ProjectsFound = 9240;
} // namespace project_search_help

// The selection lists of the rows.
namespace project_search_list {
constexpr std::int32_t ProjectsFound = 1;
constexpr std::int32_t SearchTerm = 9220;
} // namespace project_search_list

// The messages of the page.
namespace project_search_message {
constexpr std::int64_t ProjectNotOpened = 20087;  // The project %% was not opened: its name in the project index is...
constexpr std::int64_t DoubleClickToOpen = 42300; // Double-click a project found to open it.
constexpr std::int64_t OpenFoundProject = 10022;  // Open the project found, %%? The current project will be closed.
constexpr std::int64_t SaveFirst = 10020;         // The project has been changed. Save it first?
} // namespace project_search_message
} // namespace

namespace vx {
TProjectSearchState gProjectSearch;
void reset_project_search_state() { gProjectSearch = TProjectSearchState{}; }

std::array<std::string, 4> project_search_terms(const std::string& text)
{
    std::string t = text;
    for (char& c : t)
        if (c == '+' || c == ',') c = ';';
    std::array<std::string, 4> terms;
    for (std::string& term : terms) term = f_SearchKey(f_CutToken(t, ";"));
    return terms;
}
} // namespace vx

namespace {

constexpr std::int32_t kColumn = 12;

std::string without_trailing_separators(std::string folder)
{
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return folder;
}

// The file date of the index (packed DOS date in the high word) in the
// short date format.
std::string index_date(std::int32_t packed)
{
    const auto date = static_cast<std::uint32_t>(packed) >> 16;
    const int day = static_cast<int>(date & 31), month = static_cast<int>((date >> 5) & 15);
    const int year = 1980 + static_cast<int>(date >> 9);
    if (day < 1 || month < 1 || month > 12) return {};
    return vx::format_date(year, month, day, vx::short_date_format());
}

// A name the index gives is opened only as a file of the folder itself.
bool plain_file_name(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

void start_search(TDatSB&)
{
    ListCommitOnLeave = true;
    P_CommitActiveElement(false);
    P_RefreshPage(false, {});
}

void search_help(TDatSB&) { P_ShowContextHelp(true, true); }

} // namespace

void P_CbProjectTermsChanged() { ListCommitOnLeave = true; }

void P_CbChooseProjectFolder()
{
    std::string folder = UserCfg.ProjektSuchOrdner.Text;
    if (f_BrowseForFolder(f_Text1(st[project_search_text::ChooseSearchFolder]),
        f_Text1(st[project_search_text::PleaseChooseFolderSearchProjects]), "", folder, vx::place_below_main_window))
        UserCfg.ProjektSuchOrdner.Text = folder;
    P_RefreshPage(false, {});
}

void PA_ProjectSearch(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, 50, 28, band, false);
    // Folder and terms are the user's settings, not project data.
    ProjectPageActive = false;
    std::int32_t y = 12;
    TAuswahl& folder = UserCfg.ProjektSuchOrdner;
    folder.Text = without_trailing_separators(folder.Text);
    P_RowSelectDialog(&form, y, kColumn,
                      {.Layout = "N.X", .Caption = st[project_search_text::SearchFolder], .Value = &folder,
                       .InfoIds = {project_search_help::SearchFolder},
                       .OnList = P_CbChooseProjectFolder},
                      {.DialogFlag = 1});
    P_NextRow(y);
    P_LabelRight(&form, y, kColumn, f_MeldText(project_search_message::DoubleClickToOpen));

    UserCfg.ProjektSuchBegriff.Code = 0;
    const std::int32_t termsY = y;
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.22", .Caption = st[project_search_text::SearchTerm],
                 .Value = &UserCfg.ProjektSuchBegriff, .InfoIds = {project_search_help::SearchTerm},
                 .OnCommit = P_CbProjectTermsChanged},
                {.LowestCode = 0, .HighestCode = 999999, .ListIds = {project_search_list::SearchTerm}});
    P_SpeedButton(&form, {.Top = termsY - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_F1Hilfe",
                          .Hint = f_Text1(st[project_search_text::Help]) + " (F1)", .OnClick = search_help});
    P_SpeedButton(&form, {.Top = termsY - 4, .Left = form.TargetInnerWidth - 54, .Glyph = "SB_Search",
                          .Hint = st[project_search_text::Search], .OnClick = start_search});

    P_HalfRow(y);
    P_SeparatorRow(&form, y, 1);
    ListRefillRequest = true;
    TMV* list = P_RowList(&form, y, kColumn,
              {.Layout = "N.X", .Caption = st[project_search_text::ProjectsFound], .Value = &ProjectSearchList,
               .InfoIds = {project_search_help::ProjectsFound},
               .OnCommit = P_CbOpenFoundProject, .OnList = P_FillProjectSearchList},
                          {.Height = f_FreeHeightBelow(form, y, 1.5), .ListIds = {project_search_list::ProjectsFound}});
    // The file name, its second text and the file date.
    vx::search_list_columns(list, 300, 420);
}

void P_FillProjectSearchList()
{
    std::vector<std::string> lines;
    P_UpdateProjectIndex(lines, UserCfg.ProjektSuchOrdner.Text, true, nullptr);
    const std::array<std::string, 4> terms = vx::project_search_terms(UserCfg.ProjektSuchBegriff.Text);
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
        if (line.empty() || line.front() != ';') continue;
        std::string rest = line.substr(1);
        std::array<std::string, 13> f{};
        for (int i = 1; i <= 12; ++i) f[static_cast<std::size_t>(i)] = f_CutToken(rest, ";");
        const std::string key = f_SearchKey(rest);
        bool match = true;
        for (const std::string& t : terms)
            if (!t.empty() && f_PosNoCase(t, key) == 0) match = false;
        if (!match) continue;
        const std::int32_t stamp = f_StrToIntDef(f[12], 0);
        rows.push_back(f[1] + ";;00;Aw_Logo;;;" + f[7] + ";" + f[8] + ";" + index_date(stamp) + ";;" + f[11] + ";" +
                       f[12] + ";" + rest);
    }
    if (rows.empty()) rows.push_back("-1;;00;Aw_Loe;;;" + f_Text1(st[project_search_text::NothingFound]) + ";;;");
    AwWorkList = std::move(rows);
}

void P_CbOpenFoundProject()
{
    if (ProjectSearchList.Code == -1) return;
    const std::string name = ChosenRowColumns[0].empty() ? ProjectSearchList.Text : ChosenRowColumns[0];
    if (!plain_file_name(name)) {
        P_SetMeldById(mkError, f_Text1(st[project_search_text::OpenFoundProject]),
                      project_search_message::ProjectNotOpened, {name});
        return;
    }
    if (!f_MeldOKCancel(mkAttention, f_Text1(st[project_search_text::OpenFoundProject]),
                        project_search_message::OpenFoundProject, {name}))
        return;
    const std::string path = f_JoinPath(UserCfg.ProjektSuchOrdner.Text, name);
    if (ProjectModified &&
        f_MeldOKCancel(mkAttention, f_Text1(st[project_search_text::SaveProject]), project_search_message::SaveFirst)) {
        P_AktiviereAktion(action_code::SaveProject);
        // The project the user wanted to keep is not replaced when it could
        // not be written.
        if (!vx::gActions.LastSaveOk) return;
    }
    f_LoadFile(path, '-', true);
}

#include "pages/check_pages.h"

#include "core/ids/page_ids.h"
#include "pages/check_list.h"
#include "pages/check_page.h"
#include "pages/variant_calculation.h"
#include "platform/widgets/application.h"
#include "texts/info/help_texts.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/widgets/page_widgets.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The texts of the page, by their number in the text table.
namespace check_pages_text {
constexpr int Chimney = 33;               // Chimney|Chimneys
constexpr int Check = 542;                // Check|Input check
constexpr int ShowInputCheck = 824;       // Show the input check
constexpr int Help = 1385;                // Help|Help
constexpr int Optimisation = 1896;        // Optimisation
constexpr int CombustionAirSupply = 2492; // Combustion-air supply
constexpr int ShowWarnings = 2602;        // Show warnings
} // namespace check_pages_text

// The help topics (F1) of the rows.
namespace check_pages_help {
constexpr std::int32_t LinesOfTheList = 9270;
constexpr std::int32_t ShowInputCheck = 9272;
constexpr std::int32_t ShowWarnings = 9274;
} // namespace check_pages_help

// The selection lists of the rows.
namespace check_pages_list {
constexpr std::int32_t LoadedLines = 1;
} // namespace check_pages_list

// The messages of the page.
namespace check_pages_message {
constexpr std::int64_t ChooseFindingToGo = 40150; // Choose a finding to go to the page where its value is entered.
constexpr std::int64_t DoubleClickToTake = 40220; // Double-click a line to take its cross-section into the project.
} // namespace check_pages_message

std::string field_of(const std::string& line, int n)
{
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = line.find(';', at);
        if (at == std::string::npos) return {};
        ++at;
    }
    const std::size_t end = line.find(';', at);
    return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The finding's text starts after the widest place it names ("Feuerstaette",
// "Connecting piece 2"), so that no place is cut; a text longer than the
// list is wide goes on in lines below.
void fit_location_column(TMV& row)
{
    constexpr int kLocationField = 6, kGap = 8;
    int widest = 0;
    for (const std::string& line : AwWorkList) {
        std::string place = field_of(line, kLocationField);
        std::erase(place, '\xAB');
        // In the font of any state a line may be drawn in (bold when
        // chosen).
        for (int state = -4; state <= 4; ++state)
            widest = std::max(widest, vx::widgets::text_width(row.f_StateFont(state), place));
    }
    row.P_SetColumnX(1, row.f_ColumnX(0) + widest + kGap);
}

void fill_check_list()
{
    P_FillCheckPageList();
    AwWorkList = vx::gCheck.CheckPageLines;
    const std::int32_t chosen = vx::gCheck.CheckPageChosen;
    if (chosen >= 0 && chosen < static_cast<std::int32_t>(AwWorkList.size())) {
        try {
            CheckPageSelection.Code = std::stoi(field_of(AwWorkList[static_cast<std::size_t>(chosen)], 0));
        } catch (...) {
            CheckPageSelection.Code = 0;
        }
    }
    // The list's row read its value before this fill: the line chosen here
    // is its current line. Left stale, Return or Tab on the list would take
    // the old value over as a choice of nothing and empty the findings.
    if (TMV* row = f_FindElement(&CheckPageSelection)) {
        row->Value = CheckPageSelection.Code;
        fit_location_column(*row);
    }
}

// The list published fields 10 to 19 of the chosen line: the entry whose
// code and fields are those is the one chosen (the findings of one check
// share their code, so the code alone names only the first of them).
void check_entry_chosen()
{
    const auto& lines = vx::gCheck.CheckPageLines;
    const auto& target = vx::gCheckPages.CheckTarget;
    std::int32_t found = -1, firstOfCode = -1;
    for (std::size_t i = 0; i < lines.size() && found < 0; ++i) {
        if (field_of(lines[i], 0) != std::to_string(CheckPageSelection.Code)) continue;
        if (firstOfCode < 0) firstOfCode = static_cast<std::int32_t>(i);
        bool same = true;
        for (int f = 10; f <= 19 && same; ++f) same = field_of(lines[i], f) == target[f].Text;
        if (same) found = static_cast<std::int32_t>(i);
    }
    if (found < 0) found = firstOfCode;
    if (CheckPageSelection.Code == 0) {
        CheckList.clear();
        return;
    }
    P_CheckEntryChosen(found);
}

void errors_toggled()
{
    P_CheckErrorsToggled();
    P_RefreshPage(false, nullptr);
}

void warnings_toggled()
{
    P_CheckWarningsToggled();
    P_RefreshPage(false, nullptr);
}

void check_page_help(TDatSB&) { P_ShowContextHelp(false, true); }

} // namespace

void PA_CheckPageForm(TvxForm& form, std::int32_t variant, std::int32_t flag)
{
    (void)variant;
    (void)flag;
    constexpr std::int32_t column = 16;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 12;
    P_RowCheck(&form, y, column,
               {.Layout = "N.C", .Caption = st[check_pages_text::ShowInputCheck], .Value = &CheckShowErrors,
                .InfoIds = {check_pages_help::ShowInputCheck},
                .OnCommit = errors_toggled});
    const std::int32_t helpTop = y;
    P_RowCheck(&form, y, column,
               {.Layout = "N.C", .Caption = st[check_pages_text::ShowWarnings], .Value = &CheckShowWarnings,
                .InfoIds = {check_pages_help::ShowWarnings},
                .OnCommit = warnings_toggled});
    P_SpeedButton(&form, {.Top = helpTop, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_F1Hilfe",
                          .Hint = f_Text1(st[check_pages_text::Help]) + " (F1)", .OnClick = check_page_help});
    P_HalfRow(y);
    std::vector<TValueRec> targets;
    for (int f = 10; f <= 19; ++f) targets.emplace_back(&vx::gCheckPages.CheckTarget[f]);
    ListCommitOnLeave = true;
    ListRefillRequest = true;
    // The list takes what the note below it (of one line or more) and the
    // row the scroll range keeps below the content leave of the page.
    const std::string note = f_MeldText(check_pages_message::ChooseFindingToGo);
    const std::int32_t height = std::max(3 * f_LineHeight(), form.TargetClientHeight - y -
                                                                  f_LabelRightAdvance(form, column, note) -
                                                                  3 * f_LineHeight() / 2);
    TMV* findings = P_RowList(&form, y, 0,
                              {.Layout = "0.X", .Value = &CheckPageSelection,
                               .InfoIds = {check_pages_help::LinesOfTheList},
                               .OnCommit = check_entry_chosen, .OnList = fill_check_list},
                              {.Height = height, .ListIds = {check_pages_list::LoadedLines}, .FillRecs = targets,
                               .WrapLastColumn = true});
    // Every finding leads to its field by one click, the one chosen when
    // the page opened as well; of the findings of one check (one code) the
    // list marks the first, the line the fill chose, and Return takes it.
    if (findings) findings->ClickChooses = true;
    P_LabelRight(&form, y, column, note);
}

void PA_CheckPage(TvxForm& form)
{
    PageCaptionOverride = f_JoinTexts({f_Text2(st[check_pages_text::Chimney]), " - ",
                                      f_Text2(st[check_pages_text::Check])});
    PA_CheckPageForm(form, 1, 0);
}

void PA_CheckPage2(TvxForm& form)
{
    PageCaptionOverride = f_JoinTexts({f_Text2(st[check_pages_text::CombustionAirSupply]), " - ",
                                      f_Text2(st[check_pages_text::Check])});
    PA_CheckPageForm(form, 2, 0);
}

void P_SimultanFillList()
{
    AwWorkList = SimultanLines;
}

void PA_Simultan(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, 16, band, true);
    PageCaptionOverride = f_JoinTexts({f_Text1(st[check_pages_text::Chimney]), " - ",
                                      f_Text1(st[check_pages_text::Optimisation])});
    std::int32_t y = 12;
    P_HalfRow(y);
    ListCommitOnLeave = true;
    ListRefillRequest = true;
    const std::int32_t height = std::max(3 * f_LineHeight(), form.TargetClientHeight - y - 3 * f_LineHeight());
    P_RowList(&form, y, 0,
              {.Layout = "0.X", .Value = &SimultanChoice, .InfoIds = {check_pages_help::LinesOfTheList},
               .OnCommit = P_SimultanTakeOver,
               .OnList = P_SimultanFillList},
              {.Height = height, .ListIds = {check_pages_list::LoadedLines}});
    // A series that found no variant, or none with valid results, says why.
    if (vx::gVariants.NothingFound != 0) P_LabelRight(&form, y, 2, f_MeldText(vx::gVariants.NothingFound));
    if (!vx::gVariants.WidestWhy.empty()) P_LabelRight(&form, y, 2, vx::gVariants.WidestWhy);
    P_LabelRight(&form, y, 2, f_MeldText(check_pages_message::DoubleClickToTake));
}

void P_RegisterCheckPages()
{
    P_RegisterPageBuilder(page_id::Check, PA_CheckPage);
    P_RegisterPageBuilder(page_id::Optimisation, PA_Simultan);
    P_RegisterPageBuilder(page_id::NetworkCheck, PA_CheckPage2);
}

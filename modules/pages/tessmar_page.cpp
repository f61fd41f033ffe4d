/*
 * Builds the result page of the ceramic-liner design and handles its buttons. PA_TessmarResults
 * draws a common head and then one of three bodies: the choice between applying the expert opinion
 * and going on without it, the calculated results, or the error text with a jump to the faulty
 * field. The handlers don't redraw the page: the two choices and a change of operating mode write
 * TessmarState (1 apply, 2 skip) and then start the Calculate action. The next build of the page
 * picks its body from TessmarState, f_TessmarSelected and the sign of TessmarObject.ResultCode.
 */
#include "modules/pages/tessmar_page.h"

#include "calc/results/result_rows.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/ceramic_liner/tessmar.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "pages/check_list.h"
#include "pages/result_invalidation.h"
#include "platform/system/system.h"
#include "shell/window/actions.h"
#include "texts/messages/meld_types.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/result_page_lines.h"

#include <cstdlib>
#include <string>

namespace {

// Counted in layout columns, not pixels; where a pixel position is needed it is multiplied by 12,
// so column 16 lies at 192.
constexpr std::int32_t kColumn = 16;
constexpr std::int32_t kWrap = 65;
// Equals the 27 subtracted from the inner width for the rightmost button, so the buttons of the
// row are evenly spaced.
constexpr std::int32_t kButtonStep = 27;

// The texts of the ceramic-liner pages, by their number in the text table.
namespace tessmar_text {
constexpr int Remarks = 380;                            // Remarks | Remarks on the project
constexpr int OperatingMode = 444;                      // Operating mode
constexpr int DesignPerExpertOpinion = 499;             // Design per the expert opinion
constexpr int ContinueWithoutExpertOpinion = 500;       // Continue without the expert opinion
constexpr int CeramicLinerPerExpertOpinion = 502;       // Ceramic liner per the expert opinion
constexpr int AlwaysApply = 503;                        // Always apply
constexpr int SizeCrossSectionsPerExpertOpinion = 504;  // Size the cross-sections per the expert opinion
constexpr int ContinueCalculationWithoutIt = 505;       // Continue the calculation without it
constexpr int PleaseChoose = 506;                       // Please choose:
constexpr int Print = 663;                              // Print | Creating the printout
constexpr int Support = 753;                            // Support
constexpr int Error = 827;                              // Error
constexpr int GoToTheError = 977;                       // Go to the error
constexpr int Information = 1253;                       // Information
constexpr int Warnings = 2603;                          // Warnings
} // namespace tessmar_text

// The help topics (F1) of the rows.
namespace tessmar_help {
constexpr std::int32_t CeramicLinerAlwaysApply = 1570;
constexpr std::int32_t ExpertOpinionChoice = 1990;
constexpr std::int32_t OperatingMode = 4032;
} // namespace tessmar_help

// The selection lists of the rows.
namespace tessmar_list {
// The same number as the help topic of this row, but it selects a list; the two constants must be
// changed independently.
constexpr std::int32_t OperatingModes = 4032;
} // namespace tessmar_list

// The messages the ceramic-liner pages show.
namespace tessmar_message {
// "Limits of the flue-gas mass flow for chimneys with a ceramic liner"
constexpr std::int64_t MassFlowLimitsOfCeramicLiners = 92224;
constexpr std::int64_t ModuleChecksScope = 92225;        // "The module checks whether the chimney lies within the ..."
} // namespace tessmar_message
// The mail button of the page sends the project to its first address.
void mail_project(TDatSB&) { P_MailProject(); }

// Body shown while no decision for the expert opinion is in force. Each choice is a button with
// its explanation three columns to the right, and the checkbox for always applying it follows
// below a separator.
void offer(TvxForm& form, std::int32_t& y)
{
    const std::int32_t c = kColumn;
    P_LabelRight(&form, y, c, f_MeldText(tessmar_message::ModuleChecksScope));
    P_NextRow(y);
    // Both copies are taken before the explanation is drawn, so the label and the button keep the
    // height of this row whatever the calls do to y.
    std::int32_t applyY = y, left = y;
    P_LabelLeft(&form, left, c, st[tessmar_text::PleaseChoose]);
    P_LabelRight(&form, y, c + 3, st[tessmar_text::SizeCrossSectionsPerExpertOpinion]);
    // The button is 27 high and starts 8 above the text line, which brings its caption level with
    // the explanation beside it.
    applyY -= 8;
    P_RowButton(&form, applyY, c,
                {.Layout = "0.P26", .Caption = st[tessmar_text::DesignPerExpertOpinion],
                 .InfoIds = {tessmar_help::ExpertOpinionChoice}},
                {.Height = 27, .OnExecute = P_TessmarChooseApply, .Glyph = "SB_Tessmar1"});
    P_NextRow(y);
    std::int32_t skipY = y - 8;
    P_LabelRight(&form, y, c + 3, st[tessmar_text::ContinueCalculationWithoutIt]);
    P_RowButton(&form, skipY, c,
                {.Layout = "0.P26", .Caption = st[tessmar_text::ContinueWithoutExpertOpinion],
                 .InfoIds = {tessmar_help::ExpertOpinionChoice}},
                {.Height = 27, .OnExecute = P_TessmarChooseSkip, .Glyph = "SB_Tessmar0"});
    y = f_FreeHeight(form, y, 4);
    P_SeparatorRow(&form, y, 1);
    P_QuarterRow(y);
    P_RowCheck(&form, y, c,
               {.Layout = "0.X3", .Caption = st[tessmar_text::CeramicLinerPerExpertOpinion],
                .Value = &UserCfg.TessmarImmerAnwenden, .InfoIds = {tessmar_help::CeramicLinerAlwaysApply},
                .OnCommit = P_TessmarOptionChanged},
               {.Text = st[tessmar_text::AlwaysApply]});
}

void results(TvxForm& form, std::int32_t& y)
{
    const std::int32_t c = kColumn;
    // A reference into the project data, so the row edits the stored operating mode itself and not
    // a copy.
    TAuswahl& mode = EDaten.KonzepE.BetriebsweiseW;
    P_SetBits(mode.State, 2);
    P_RowSelect(&form, y, c,
                {.Layout = "N.X3", .Caption = st[tessmar_text::OperatingMode], .Value = &mode,
                 .InfoIds = {tessmar_help::OperatingMode},
                 .OnCommit = P_TessmarModeChanged},
                {.LowestCode = 1, .HighestCode = 99, .ListIds = {tessmar_list::OperatingModes}});
    P_NextRow(y);
    P_TessmarResultLines();
    // The tab positions are shared state, so they have to be set before P_ShowResultLines puts the
    // list into the grid.
    P_TessmarGridColumns(c, 0);
    // Grids counts from 1 here, so index 1 needs a size of at least 1. On a form without a grid
    // the list is skipped and the buttons still follow.
    if (form.Grids.Size >= 1) {
        // Only raises the count; a form that already uses more grids keeps its number.
        if (form.Grids.Used < 1) form.Grids.Used = 1;
        TDGrid& grid = form.Grids[1];
        grid.P_Clear();
        grid.SetLeft(c * 12);
        P_ShowResultLines(&form, TessmarResultList, y, 1);
        grid.SetVisible(true);
    }
    y = f_FreeHeight(form, y, 3);
    P_SeparatorRow(&form, y, 1);

    const std::int32_t top = y - 4;
    // The buttons are placed from right to left. With an inner width of 800 they stand at 773,
    // 746, 719 and 692.
    std::int32_t x = form.TargetInnerWidth - 27;
    P_SpeedButton(&form,
                  {.Top = top, .Left = x, .Glyph = "SB_Print", .Hint = st[tessmar_text::Print],
                   .Page = page_id::Print});
    x -= kButtonStep;
    // x moves on only when the mail button is created, so a project without a valid address leaves
    // no gap: remarks then takes 746 and warnings 719.
    if (f_IsMailAddress(EDaten.AdrE.SubAdresse[1].Item[15].Text)) {
        P_SpeedButton(&form,
                      {.Top = top, .Left = x, .Glyph = "SB_Mail", .Hint = st[tessmar_text::Support],
                       .OnClick = mail_project});
        x -= kButtonStep;
    }
    P_SpeedButton(&form,
                  {.Top = top, .Left = x, .Glyph = "SB_Bem", .Hint = st[tessmar_text::Remarks],
                   .Action = action_code::RemarksPane});
    x -= kButtonStep;
    // Created in every case and merely hidden when there are neither warnings nor notes. It blinks
    // only if CheckWarningsFound is set.
    P_SpeedButton(&form, {.Top = top,
                          .Left = x,
                          .Glyph = "Warnung",
                          .Hint = st[tessmar_text::Warnings],
                          .Action = action_code::CheckAndCompute,
                          .Visible = WarningCount > 0 || RluNoteCount > 0,
                          .Blink = static_cast<std::uint8_t>(CheckWarningsFound ? 1 : 0)});
}

void error(TvxForm& form, std::int32_t& y)
{
    const std::int32_t c = kColumn;
    const std::int32_t code = TessmarObject.ResultCode;
    std::int32_t left = y;
    P_LabelLeft(&form, left, c, st[tessmar_text::Error]);
    // The heading shows the code without its sign, so -12 reads as 12, while the text lookups
    // below get the signed code.
    P_HeadingRight(&form, y, c, f_Text1(st[tessmar_text::Error]) + " " + std::to_string(std::abs(code)));
    std::string text;
    // The first argument picks the part of the message; the same string is filled twice, so part 1
    // must be drawn before part 2 is fetched.
    P_TessmarErrorText(1, code, text);
    P_LabelRight(&form, y, c, text, true, kWrap);
    P_TessmarErrorText(2, code, text);
    P_LabelRight(&form, y, c, text, true, kWrap);
    P_HalfRow(y);
    // Without a stored page the button would lead nowhere.
    if (TessmarErrorPage > 0) {
        P_SpeedButton(&form,
                      {.Top = y - 2, .Left = c * 12, .Glyph = "SB_GoToError", .Hint = st[tessmar_text::Information],
                              .OnClick = P_TessmarGoToError});
        P_LabelLeft(&form, y, c, st[tessmar_text::GoToTheError]);
    }
}

} // namespace

void P_TessmarChooseApply()
{
    // Must be set before the action starts, because the page shows results or an error for state 1
    // and otherwise depends on f_TessmarSelected.
    TessmarState = 1;
    P_AktiviereAktion(action_code::Calculate);
}

void P_TessmarChooseSkip()
{
    // State 2 doesn't suppress the page: if it is built again without a selected liner, the choice
    // is offered anew and can still be changed.
    TessmarState = 2;
    P_AktiviereAktion(action_code::Calculate);
}

// The old results belong to the previous mode, so they are invalidated before the recalculation.
// State 1 is set after that, so the calculation starts with it whatever the invalidation resets.
void P_TessmarModeChanged()
{
    P_InvalidateResults();
    TessmarState = 1;
    P_AktiviereAktion(action_code::Calculate);
}

// Deliberately without effect on the results: ticking the box neither invalidates them nor starts
// a calculation.
void P_TessmarOptionChanged() {}

void P_TessmarGoToError(TDatSB&)
{
    P_SetMeldById(mkError, TessmarErrorText, TessmarErrorHelpId);
    const TTessmarFieldTarget target = f_TessmarFieldTarget(TessmarErrorField);
    TValueRec rec;
    // A numeric field takes precedence over a selection. If the target names neither, rec stays
    // default-constructed and the page is still opened.
    if (target.Number) rec = target.Number;
    else if (target.Selection) rec = target.Selection;
    // Straight to the data page of the element, not through its assignment
    // page, so that the faulty field itself has the focus.
    P_GotoPage(TessmarErrorPage, false, true, rec, 0, TessmarErrorLetter);
    RefreshAfterCommit = false;
}

void P_OpenTessmarInfo(TDatSB&)
{
    // The file name is fixed, so the same document opens whatever language the texts are shown in.
    f_OpenInternetDocument(f_MakerBaseUrl() + "/d_downdoc/info_modul_tessmar_deu.pdf", false);
}

// Sets the first eight tab positions and zeroes the others. The first lies at x, the second and
// third both at x + dx, and the rest follow in steps of 6.5. For x = 16 and dx = 0 this gives 16,
// 16, 16, 22.5, 29, 35.5, 42 and 48.5.
void P_TessmarGridColumns(double x, double dx)
{
    ResultTabs.fill(0);
    const double at[8] = {x, x + dx, x + dx, x + 6.5 + dx, x + 13 + dx, x + 19.5 + dx, x + 26 + dx, x + 32.5 + dx};
    for (int i = 0; i < 8; ++i) ResultTabs[i] = at[i];
}

void PA_TessmarResults(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = f_RowHeight();
    P_SpeedButton(&form,
                  {.Top = y - 2, .Glyph = "SB_Info", .Hint = st[tessmar_text::Information],
                   .OnClick = P_OpenTessmarInfo});
    P_LabelLeftRight(&form, y, kColumn, "[@F+]" + st[tessmar_text::CeramicLinerPerExpertOpinion],
                     f_MeldText(tessmar_message::MassFlowLimitsOfCeramicLiners), true, kWrap);
    P_SeparatorRow(&form, y, 1);
    // State 1 or an already selected liner leads past the offer; state 0 or 2 without a selection
    // ends here, before the caption is overridden.
    if (TessmarState != 1 && !f_TessmarSelected()) {
        offer(form, y);
        return;
    }
    PageCaptionOverride = f_Text1(st[tessmar_text::DesignPerExpertOpinion]);
    // Only a positive code counts as success; 0 goes to the error body just like a negative one.
    if (TessmarObject.ResultCode > 0)
        results(form, y);
    else
        error(form, y);
}

// Ties the builder to its page id, which is how the page table finds it.
void P_RegisterTessmarPages() { P_RegisterPageBuilder(page_id::CeramicLinerResults, PA_TessmarResults); }

#include "ui/result_page.h"

#include "calc/detail/detail_protocol.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_types.h"
#include "calc/run/compute_all.h"
#include "calc/run/run_reasons.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/notices/notices.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "modules/modules_service.h"
#include "pages/pages_service.h"
#include "shell/shell_service.h"
#include "texts/captions/mode_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/result_not_met.h"
#include "ui/result_page_lines.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kButtonStep = 27;
// The result selection of the table of result type 5 (1000 + the type),
// whose page keeps its width whatever the heat-generator count.
constexpr std::int32_t kSelectionType5 = 1005;
// The hint of the not-met button: a click says why.
constexpr std::int64_t kMeldWhyNotMet = 96320;
// The help of the two regime rows: what negative/positive pressure and
// dry/wet operation change (topics named after the rows' lists, which have
// the same ids).
constexpr std::int32_t kTopicPressureRegime = 4030;
constexpr std::int32_t kTopicWetRegime = 4032;
// The help of the key that opens the input check of invalid results.
constexpr std::int32_t kTopicInputCheckButton = 13320;
// The lists of the page: where to go next ("Gehe zu") and the result views.
constexpr std::int32_t kListGotoTargets = 9270;
constexpr std::int32_t kListResultTypes = 12000;
// The method's name after the operating mode, and the notice of results
// that are not valid.
constexpr std::int64_t kMeldSingleOccupancy = 50101;
constexpr std::int64_t kMeldMultipleOccupancy = 50103;
constexpr std::int64_t kMeldResultsNotValid = 10200;
// Beneath the overpressure notice: why nothing is computed (the chimney is
// set to positive pressure, no heat generator brings any) and the two ways on.
constexpr std::int64_t kMeldPositivePressureWithoutFan = 98380;
// The captions of the two regime rows, each naming what it chooses: negative
// or positive pressure, dry or wet.
constexpr std::int64_t kMeldPressureRegimeCaption = 98300;
constexpr std::int64_t kMeldWetRegimeCaption = 98301;

// The texts of the page, by their number in the text table.
namespace result_text {
constexpr int Results = 787;            // Results
constexpr int ResultsOfMethod = 784;    // Results (%%)
constexpr int CrossSection = 2020;      // Cross-section
constexpr int OperatingMode = 444;      // Operating mode
constexpr int Error = 827;              // Error
constexpr int List = 1462;              // List
constexpr int CombustionAir = 2607;     // Combustion air
constexpr int Print = 663;              // Print
constexpr int Support = 753;            // Support
constexpr int Remarks = 380;            // Remarks
constexpr int Details = 598;            // Details
constexpr int Warnings = 2603;          // Warnings
constexpr int Met = 1886;               // OK | Please check the inputs
constexpr int NotMet = 1772;            // Not met
constexpr int Information = 1253;       // Information
constexpr int Display = 778;            // Display
constexpr int ShowInputCheck = 824;     // Show the input check
} // namespace result_text

vx::TResultPageState& page() { return vx::gResultPage; }

std::int32_t selected_type() { return ResultSelection % 1000; }

bool separator_row(const std::string& row) { return !row.empty() && row.front() == '-'; }

// The entry as the list shows it: text 1, and text 2 after it when that
// begins with "<" (with a small first letter).
std::string entry_text(const std::string& row)
{
    std::string rest = row;
    for (int field = 1; field <= 6; ++field) f_CutToken(rest, ";");
    std::string text = f_CutToken(rest, ";");
    const std::string second = f_CutToken(rest, ";");
    if (!second.empty() && second.front() == '<') text += f_LowerFirst(second.substr(1));
    return f_Text1(text);
}

// Fills the result-type list and takes the chosen entry's text from it (the
// first entry when the chosen one is missing); returns the number of
// entries.
std::int32_t fill_type_list(std::string& display)
{
    P_FillResultTypeList();
    std::int32_t entries = 0;
    const std::string* first = nullptr;
    const std::string* chosen = nullptr;
    const std::string code = std::to_string(ResultSelection);
    for (const std::string& row : AwWorkList) {
        if (separator_row(row)) continue;
        ++entries;
        if (!first) first = &row;
        if (!chosen && row.compare(0, row.find(';'), code) == 0) chosen = &row;
    }
    const std::string* shown = chosen ? chosen : first;
    display = shown ? entry_text(*shown) : std::string();
    return entries;
}

// A section is named once it has its size; a new project's chimney without
// a diameter would read "round 0 mm".
bool section_sized(const TQuerschnittE& q)
{
    const double size = q.AlterXY.Code == 1 ? q.QX.Value : q.QA.Value;
    return !f_IsUndefined(size) && size > 0;
}

std::string page_heading()
{
    std::string hints;
    P_CollectModeHints(hints);
    std::string heading;
    if (!hints.empty()) {
        heading = f_TextPart(st[result_text::Results], 2, true);
    } else {
        heading = f_TextPart(st[result_text::ResultsOfMethod], 2, true);
        vx::replace_first(heading, "%%", f_ModeSelectionText());
    }
    if (f_IsSingleWerz() && f_SchoSectionCount() == 1) {
        const std::int32_t set = std::max(1, f_SManSetOfLetter(1));
        if (section_sized(EDaten.AKManE[set].QS[1]))
            heading += " - " + st[result_text::CrossSection] + " " + f_ProductSectionText(0, 1, set);
    }
    return heading;
}

// The main case of the selected type: its nominal-load case in single
// occupancy, case 0 in multiple occupancy.
int main_case()
{
    if (!f_IsEFBCalc()) return 0;
    return f_CaseFromTypeLoad(selected_type(), 0);
}

// A regime change is a change of the project, also when a page that edits
// no project data (the start page behind) was rebuilt since this one.
void mark_project_changed()
{
    ProjectPageActive = true;
    P_SetModified(true);
}
void pressure_regime_chosen()
{
    mark_project_changed();
    P_CbToggleBetriebsweise();
}
void wet_regime_chosen()
{
    mark_project_changed();
    P_CbToggleBetriebsweiseW();
}

void regime_rows(TvxForm& form, std::int32_t& y, std::int32_t label)
{
    auto& k = EDaten.KonzepE;
    k.Betriebsweise.State = f_AllWerzC10BW() ? 129 : 2;
    P_BetriebsweiseFixAuto();
    P_RowSelect(&form, y, label,
                {.Layout = "N.X3", .Caption = f_MeldText(kMeldPressureRegimeCaption), .Value = &k.Betriebsweise, .InfoIds = {kTopicPressureRegime},
                 .OnCommit = pressure_regime_chosen},
                {.LowestCode = 1, .HighestCode = 99, .ListIds = {kTopicPressureRegime}});
    // Marked as shown, but left on automatic: the regime is recomputed for the
    // main case here, and a later run of the saved project recomputes it too,
    // whatever code the last computed case left behind.
    P_SetBits(k.BetriebsweiseW.State, 2);
    f_WetOperation(main_case());
    P_RowSelect(&form, y, label,
                {.Layout = "N.X3", .Caption = f_MeldText(kMeldWetRegimeCaption), .Value = &k.BetriebsweiseW, .InfoIds = {kTopicWetRegime},
                 .OnCommit = wet_regime_chosen},
                {.LowestCode = 1, .HighestCode = 99, .ListIds = {kTopicWetRegime}});
    P_SeparatorRow(&form, y, 1);
}

// A bold caption on the left and a text on the right of one row.
void notice_row(TvxForm& form, std::int32_t& y, std::int32_t label, const std::string& right)
{
    std::int32_t left = y;
    P_HeadingLeft(&form, left, label, st[result_text::Error]);
    P_LabelRight(&form, y, label, right);
    y = std::max(y, left);
}

// The reasons a row each, shown as many as the page holds: the sentence,
// and before it a button that leads to the input to change, as a finding of
// the check page does; the check page lists them all.
constexpr std::size_t kReasonRowsShown = 8;

void follow_reason(TDatSB& button)
{
    const std::vector<vx::TRunReason> reasons = vx::invalid_run_reasons();
    if (button.Tag < 0 || static_cast<std::size_t>(button.Tag) >= reasons.size()) return;
    const vx::TRunReason& r = reasons[static_cast<std::size_t>(button.Tag)];
    if (r.Page == 0) {
        P_GotoPage(page_id::Check);
        return;
    }
    P_GotoPage(r.Page, false, true, {}, 0, r.Element);
    TvxForm* f = f_PageHostForm(r.Page);
    if (!f || f->PageNo != r.Page || !r.Record) return;
    for (int i = 1; i <= f->Rows.Used; ++i)
        if (f->Rows[i].RowVisible && f->Rows[i].ValueRec.address() == r.Record) {
            P_ActivateElement(f, &f->Rows[i]);
            return;
        }
}

void reason_rows(TvxForm& form, std::int32_t& y, std::int32_t label)
{
    const std::vector<vx::TRunReason> reasons = vx::invalid_run_reasons();
    for (std::size_t i = 0; i < reasons.size() && i < kReasonRowsShown; ++i) {
        const vx::TRunReason& r = reasons[i];
        P_HalfRow(y);
        if (r.Page != 0)
            P_SpeedButton(&form, {.Top = y - 4, .Left = label * 12 - kButtonStep, .Glyph = "SB_GoTo",
                                  .Hint = f_MeldTextFilled(vx::kMsgToTheInput, {r.Place}), .OnClick = follow_reason,
                                  .Tag = static_cast<std::int32_t>(i)});
        P_LabelRight(&form, y, label, vx::run_reason_text(r));
    }
    if (reasons.size() > kReasonRowsShown) {
        P_HalfRow(y);
        P_LabelRight(&form, y, label,
                     f_MeldTextFilled(vx::kMsgFurtherCases, {std::to_string(reasons.size() - kReasonRowsShown)}));
    }
    P_HalfRow(y);
}

// The grid of the form that the next table takes, emptied and placed at the
// label width; its number in the pool, 0 when the pool is used up.
int next_grid(TvxForm& form, std::int32_t label)
{
    TDGrid* grid = form.Grids.take();
    if (!grid) return 0;
    grid->P_Clear();
    grid->SetBounds(label * 12, grid->Top(), 0, 0);
    return form.Grids.Used;
}

void show_table(TvxForm& form, std::int32_t& y, std::int32_t label, const std::vector<std::string>& lines)
{
    const int grid = next_grid(form, label);
    P_ShowResultLines(&form, lines, y, grid);
    if (grid > 0) form.Grids[grid].Show();
}

void result_table(TvxForm& form, std::int32_t& y, std::int32_t label, int p)
{
    const int t = selected_type();
    if (t < ResultLists.lo || t > ResultLists.hi) return;
    if (f_IsEFBCalc()) {
        P_ResultTabStops(label);
        show_table(form, y, label, ResultLists[t][std::clamp(p, 0, 1)]);
        return;
    }
    if (p != 0) return;
    P_ResultTabStopsByType(label, t, ResultColumnCount);
    if (t == result_type::Overview) P_WidenOverviewColumns(form, label, ResultColumnCount);
    if (t != 0) {
        show_table(form, y, label, ResultLists[t][0]);
        return;
    }
    // The overview comes in two parts, split at its "-" lines.
    std::vector<std::string> parts[2];
    int part = 0;
    for (const std::string& line : ResultLists[result_type::Overview][0]) {
        if (line == "-") {
            part = 1;
            continue;
        }
        parts[part].push_back(line);
    }
    show_table(form, y, label, parts[0]);
    show_table(form, y, label, parts[1]);
}

void mail_project(TDatSB&) { P_MailProject(); }
void show_detail_values(TDatSB&) { P_CbShowDetailValues(); }
void show_info(TDatSB&) { P_CbResultInfo(); }
void show_not_met(TDatSB&) { P_ShowNotMetHelp(); }

void lower_block(TvxForm& form, std::int32_t& y, std::int32_t label)
{
    auto& s = page();
    P_HalfRow(y);
    y = std::max(y, form.TargetClientHeight - 3 * f_LineHeight());
    P_SeparatorRow(&form, y, 1);
    const std::int32_t rowY = y;
    s.GotoChoice.Code = 0;
    s.GotoChoice.State = 0;
    s.GotoChoice.Text = f_Text1(st[result_text::List]) + " ...";
    std::vector<TValueRec> targets;
    for (int i = ListTarget.lo; i <= ListTarget.hi; ++i) targets.emplace_back(&ListTarget[i]);
    if (TMV* row = P_RowSelect(&form, y, label,
                               {.Layout = "N.X3", .Caption = st[result_text::CombustionAir], .Value = &s.GotoChoice,
                                .OnCommit = P_CbResultGoto},
                               {.LowestCode = 1, .HighestCode = 99, .ListIds = {kListGotoTargets}, .OnExtra = P_CbAirNetworkHint,
                                .FillRecs = targets}))
        row->Text = s.GotoChoice.Text;

    std::int32_t x = form.TargetInnerWidth - kButtonStep;
    const std::int32_t top = rowY;
    const auto next = [&x] {
        const std::int32_t left = x;
        x -= kButtonStep;
        return left;
    };
    P_SpeedButton(&form, {.Top = top, .Left = next(), .Glyph = "SB_Print", .Hint = st[result_text::Print], .Page = page_id::Print});
    if (f_IsMailAddress(EDaten.AdrE.SubAdresse[1].Item[15].Text))
        P_SpeedButton(&form, {.Top = top, .Left = next(), .Glyph = "SB_Mail", .Hint = st[result_text::Support], .OnClick = mail_project});
    P_SpeedButton(&form,
                  {.Top = top, .Left = next(), .Glyph = "SB_Bem", .Hint = st[result_text::Remarks], .Action = action_code::RemarksPane});
    if (f_IsEFBCalc() || (selected_type() != 0 && !f_TessmarApplicable())) {
        if (TDatSB* b = P_SpeedButton(&form, {.Top = top,
                                              .Left = next(),
                                              .Glyph = "SB_Detailwerte",
                                              .Hint = f_Text2(st[result_text::Details]) + " " + s.DisplayText,
                                              .OnClick = show_detail_values}))
            b->Down = f_DetailValuesOn();
    }
    if (TDatSB* b = P_SpeedButton(&form, {.Top = top,
                                          .Left = next(),
                                          .Glyph = "Warnung",
                                          .Hint = st[result_text::Warnings],
                                          .Action = action_code::CheckAndCompute})) {
        b->Down = s.WarningFlag;
        b->SetEnabled(f_CheckWarningCount() > 0);
    }
}

// The selected list entry as the page shows it: its type, its grade (0
// none, above 0 met, below 0 not met) and what decides which keys stand.
struct TShownResult {
    int Type = 0;
    int Grade = 0;
    bool Valid = false;
    bool Single = false;  // one inlet's calculation
    bool Tessmar = false; // the ceramic-liner module applies: no detail or info key
};

// The entries of the result-type list, the current one chosen, also for
// the step keys of the navigation.
void offer_type_list(vx::TResultPageState& s)
{
    s.ListEntries = fill_type_list(s.DisplayText);
    s.ResultChoice.Code = ResultSelection;
    s.ResultChoice.Text = s.DisplayText;
    s.ResultChoice.State = 0;
    s.ShownSelection = ResultSelection;
    vx::gNavigation.PageListValue = &s.ResultChoice;
    vx::gNavigation.PageListValues.clear();
    for (int i = ResultTypeIds.lo; i <= ResultTypeIds.hi && ResultTypeIds[i] != 0; ++i)
        vx::gNavigation.PageListValues.push_back(ResultTypeIds[i]);
}

// The keys at the selection row's right end, from the right edge
// leftwards: the step keys, the grade, the details and the info key.
void selection_row_buttons(TvxForm& form, std::int32_t selectY, const TShownResult& shown, int p)
{
    auto& s = page();
    const int type = shown.Type, grade = shown.Grade;
    const bool valid = shown.Valid, single = shown.Single, tessmar = shown.Tessmar;
    std::int32_t x = form.TargetInnerWidth - kButtonStep;
    if (valid && type < 900) {
        P_NavButtonsAt(&form, selectY - 4, x, s.ListEntries > 1);
        if (grade > 0) {
            const std::string hint = f_Text1(st[result_text::Results]) + ": " + st[result_text::Met];
            std::int32_t px = x;
            P_AddPicture(&form, px, selectY - 4, 25, 25, "ErgOK", hint, false, vx::gForms.Colours.Page);
            x -= kButtonStep;
        } else if (grade < 0) {
            // Not met: the picture is a button that says why in words.
            P_SpeedButton(&form, {.Top = selectY - 4, .Left = x, .Glyph = "ErgNOK",
                                  .Hint = f_Text1(st[result_text::Results]) + ": " + st[result_text::NotMet] + " - " + f_MeldText(kMeldWhyNotMet),
                                  .OnClick = show_not_met});
            x -= kButtonStep;
        }
    }
    if (valid && single && !tessmar) {
        P_SpeedButton(&form, {.Top = selectY - 4,
                              .Left = x,
                              .Glyph = p == 0 ? "SB_Details" : "SB_DetailsAus",
                              .Hint = st[p == 0 ? result_text::Details : result_text::Results],
                              .Page = static_cast<std::uint8_t>(p == 0 ? page_id::ResultDimensions : page_id::Results)});
        x -= kButtonStep;
    }
    if (valid && s.InfoFlag && !tessmar) {
        if (TDatSB* b = P_SpeedButton(&form, {.Top = selectY - 4, .Left = x, .Glyph = "SB_Info", .Hint = st[result_text::Information],
                                              .OnClick = show_info})) {
            b->Down = s.InfoFlag && !s.WarningFlag;
            s.InfoFlag = b->Down;
        }
        x -= kButtonStep;
    }
}

} // namespace

namespace vx {

void result_page_widths(std::int32_t& labelWidth, std::int32_t& fieldWidth)
{
    labelWidth = f_IsEFBCalc() ? (UserCfg.Sprache.Code == 14 ? 18 : 16) : 19;
    // The field columns are what the result form leaves beside the labels.
    const std::int32_t fieldColumns = gForms.Metrics.ResultWidth - labelWidth - 1;
    fieldWidth = fieldColumns + 1;
    // Tables with a column per heat generator widen the page with their
    // count; so does the overview, whose columns of one heat generator each
    // would otherwise stand a single 12-pixel step apart from 16 heat
    // generators on (the count widens nothing up to 10).
    const std::int32_t n = f_WerzCount();
    if (n > 1 && ResultSelection != kSelectionType5)
        fieldWidth = std::max(fieldColumns + 1, n + fieldColumns - 9);
}

} // namespace vx

void PA_ResultPage(TvxForm& form, int p)
{
    auto& s = page();
    // A choice made in the selection row or by the step buttons since the
    // last build becomes the selection; otherwise the run's choice holds.
    if (s.ResultChoice.Code != s.ShownSelection) ResultSelection = s.ResultChoice.Code;
    if (f_OverpressureCheckCase()) ResultsValid = 0;
    // The regime rows edit the project: their changes count even when a
    // start page, which edits no project data, was built after this page.
    ProjectPageActive = true;
    const bool valid = ResultsValid != 0;
    const bool single = f_IsEFBCalc();

    std::int32_t label = 0, field = 0;
    vx::result_page_widths(label, field);
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, label + field, -1, band, false);

    s.Heading = page_heading();
    PageCaptionOverride = s.Heading;

    const int type = selected_type();
    s.InfoFlag = type < 900 && f_HinweisListUsed(type);

    offer_type_list(s);

    std::int32_t y = 12;
    const std::int32_t selectY = y;
    const bool infoOnRow = valid && s.InfoFlag;
    // The field ends before the buttons placed below at the row's right end
    // (the step buttons' place, the grade, the details and the info
    // button), at least three of them.
    const int grade = valid && type < 900 && type <= ResultGrades.hi ? ResultGrades[type] : 0;
    const bool tessmar = f_TessmarApplicable();
    const int buttons = (valid && type < 900 ? 1 : 0) + (grade != 0 ? 1 : 0) + (valid && single && !tessmar ? 1 : 0) +
                        (valid && s.InfoFlag && !tessmar ? 1 : 0);
    P_RowSelect(&form, y, label,
                {.Layout = "N.X" + std::to_string(std::clamp(buttons, 3, 9)), .Caption = st[result_text::Display],
                 .Value = &s.ResultChoice, .OnList = P_FillResultTypeList},
                {.LowestCode = 0, .HighestCode = 99999, .ListIds = {kListResultTypes},
                 .OnExtra = infoOnRow ? P_CbResultInfo : NoCallback,
                 .ExtraHint = infoOnRow ? f_Text2(st[result_text::Information]) : std::string(), .ExtraGlyph = infoOnRow ? "SB_Info" : ""});

    selection_row_buttons(form, selectY, {type, grade, valid, single, tessmar}, p);

    regime_rows(form, y, label);

    if (f_OverpressureCheckCase()) {
        P_NextRow(y);
        P_NextRow(y);
        notice_row(form, y, label, st[result_text::OperatingMode] + ": " + f_MeldText(single ? kMeldSingleOccupancy : kMeldMultipleOccupancy));
        P_HalfRow(y);
        P_LabelRight(&form, y, label, f_MeldText(kMeldPositivePressureWithoutFan));
        return;
    }
    if (!valid) {
        P_NextRow(y);
        P_NextRow(y);
        notice_row(form, y, label, f_MeldText(kMeldResultsNotValid));
        reason_rows(form, y, label);
        // A 26-pixel button: its picture says what it does, the name label
        // and the hint say it in words.
        P_RowButton(&form, y, label,
                    {.Layout = "N.P26", .Caption = st[result_text::ShowInputCheck], .InfoIds = {kTopicInputCheckButton}},
                    {.LinkedPage = page_id::Check, .Glyph = "SB_CheckErr"});
        return;
    }
    if (type >= 900) {
        PA_ResultSummary(form, y, label, type, p);
    } else {
        result_table(form, y, label, p);
        if (p == 0 && grade < 0) P_NotMetRows(form, y, type);
    }
    if (p == 0) lower_block(form, y, label);
}

void PA_ResultPage0(TvxForm& form) { PA_ResultPage(form, 0); }
void PA_ResultPage1(TvxForm& form) { PA_ResultPage(form, 1); }

void P_RegisterResultPages()
{
    P_RegisterPageBuilder(page_id::Results, PA_ResultPage0);
    P_RegisterPageBuilder(page_id::ResultDimensions, PA_ResultPage1);
}

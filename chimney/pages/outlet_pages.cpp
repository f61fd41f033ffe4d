/*
 * Builds the page that proves the outlet position, under the rules until 2021 or those from 2022.
 * The head settles the rule version, the fuel group and the heat output and input in the shared
 * record; the part for the chosen version then reads them to decide which checks to show. That
 * order matters, because the pictures and the checks depend on values the head may just have
 * replaced. The rest serves both this page and the calculation pages: pictures, hints, info texts,
 * the line for a verdict and the change between rule versions.
 */
#include "chimney/pages/outlet_pages.h"

#include "calc/predicates/heater_predicates.h"
#include "chimney/outlet_2021.h"
#include "chimney/outlet_rules.h"
#include "chimney/roof_geometry.h"
#include "chimney/pages/page_helpers.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/values/value_ranges.h"
#include "texts/format/value_format.h"
#include "texts/info/help_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <cmath>

namespace {

// The texts of the outlet pages, by their number in the text table.
namespace outlet_top_text {
constexpr int DistanceRoofSurface = 104;         // Distance to the roof surface
constexpr int DistanceToTheRidge = 107;          // Distance to the ridge
constexpr int OutletAboveRoofFirst = 97;         // Outlet above the roof (1st BImSchV)
constexpr int OutletAboveRoofFortyFourth = 98;   // Outlet above the roof (44th BImSchV)
constexpr int CalculationMethod = 336;           // Calculation method
constexpr int RoofGeometry = 404;                // Roof geometry
constexpr int OutletHeight = 409;                // Outlet height
constexpr int VersionOfTheRules = 465;           // Version of the rules
constexpr int ProofTitle = 468;                  // Outlet conditions (1st BImSchV)
constexpr int FromYear2022 = 469;                // (from 2022)
constexpr int UntilYear2021 = 470;               // (until 2021)
constexpr int RuleVersion = 472;                 // Rule version | Version of the outlet conditions
constexpr int FuelGroup = 517;                   // Fuel group
constexpr int RoofPitch = 553;                   // Roof pitch
constexpr int RoofPitchBelow20 = 554;            // Roof pitch below 20 degrees
constexpr int PrintTheDetails = 592;             // Print the details
constexpr int Print = 663;                       // Print | Creating the printout
constexpr int Windows = 748;                     // Windows
constexpr int NominalHeatInput = 852;            // Nominal heat input
constexpr int OutletAtLeast40cm = 863;             // Outlet at least 40 cm above the roof surface
constexpr int OutletNearTheRidge = 885;          // Outlet near the ridge
constexpr int HeightAboveWindows = 1195;         // Height above windows
constexpr int HeightAboveRidge = 1198;           // Height above the ridge
constexpr int HeightAboveRoof = 1199;            // Height above the roof surface
constexpr int HeightAboveTheGround = 1201;       // Height above the ground
constexpr int Proof = 1226;                      // Proof | Outlet position proof
constexpr int VentilationOpeningsNearby = 1228;  // Ventilation openings nearby
constexpr int WithReferenceHeatGenerator = 1617; // With reference heat generator
constexpr int ChangeTheRuleVersion = 1650;       // Change the rule version
constexpr int NominalHeatOutput = 1748;          // Nominal heat output
constexpr int NotMet = 1772;                     // Not met
constexpr int Met = 1886;                        // OK | Please check the inputs
constexpr int Result = 2184;                     // Result
} // namespace outlet_top_text

// The help topics (F1) of the rows.
// The topics of the rows the rules until 2021 (Old) and from 2022 (New) both show.
namespace outlet_top_help {
constexpr std::int32_t FuelGroupOld = 17002;
constexpr std::int32_t HeatOutputOld = 17003;
constexpr std::int32_t NominalHeatInput = 17004;
constexpr std::int32_t DistanceRoofSurface = 17008;
constexpr std::int32_t DistanceRoofSurfaceSteep = 17010;
constexpr std::int32_t HeightAboveTheGround = 17012;
constexpr std::int32_t HeightAboveWindows = 17014;
constexpr std::int32_t HeightAboveWindowsNew = 17015;
constexpr std::int32_t RoofPitchOld = 17023;
constexpr std::int32_t RoofPitchNew = 17025;
constexpr std::int32_t ReferenceHeaterNew = 17031;
constexpr std::int32_t ReferenceHeaterOld = 17032;
constexpr std::int32_t NearRidge = 17035;
constexpr std::int32_t NearRidgeSteep = 17036;
constexpr std::int32_t RoofPitchBelow20 = 17046;
constexpr std::int32_t FuelGroupNew = 17062;
constexpr std::int32_t HeatOutputNew = 17063;
constexpr std::int32_t GableWidth = 17024;
constexpr std::int32_t RuleVersion = 17040;
constexpr std::int32_t PrintTheDetails = 17046;
constexpr std::int32_t CalculationMethod = 17050;
} // namespace outlet_top_help

// The selection lists of the rows.
namespace outlet_top_list {
constexpr std::int32_t LoadedGableWidths = 1;
constexpr std::int32_t HeatOutputs = 6211;
constexpr std::int32_t FuelGroups = 17002;
} // namespace outlet_top_list

// The messages the outlet pages show.
namespace outlet_top_message {
// "The rules for the discharge conditions will be switched. ... Do you want to continue?"
constexpr std::int64_t SwitchRuleVersion = 1000080;
// "The nominal heat output is missing. Without it the requirements cannot be checked."
constexpr std::int64_t NominalHeatOutputMissing = 42999;
// 98181: the same, with where the output comes from while the heat
// generators could give it: typed above, or taken by the tick.
constexpr std::int64_t NominalHeatOutputMissingTickTakesIt = 98181;
constexpr std::int64_t PreviousRules = 43010; // "Previous rules for the position of the outlet"
// "The outlet must stand at least 1 m above windows and ventilation openings within %%."
constexpr std::int64_t AboveWindowsWithin = 43020;
} // namespace outlet_top_message

using vx::chimney_pages::rec;

// Label column of the rows; at 12 pixels a column it also gives 216 as the leftmost place of the
// verdict picture.
constexpr std::int32_t kColumn = 18;
// Characters per line of the left headings and of the verdict.
constexpr std::int32_t kHeadingChars = 24, kVerdictChars = 40;
constexpr double kQnUsualMax = 10000000, kQnMax = 100000000; // kW

// Code 2 means the rules until 2021; any other code is handled as the rules from 2022.
bool old_rules() { return rec().BImSchV_2010.Code == 2; }
double round1(double x) { return f_RoundDecimals(1, x); }

// The nominal outputs of the solid-fuel heat generators (solid) and of the
// others (other), kW.
struct OutputSums {
    // In kW, summed per fuel group: group 1 goes into solid, group 2 into other.
    double solid = 0, other = 0;
    // These tell which heat generators there are and not what they deliver, so anySolid can be
    // true while solid is still 0.
    bool anySolid = false, allSolid = false;
};

OutputSums output_sums()
{
    // The values are assigned by position. Both sums are doubles and both flags are bools, so a
    // changed order in the struct would swap them without an error.
    return {f_SumWerzQN(1), f_SumWerzQN(2), f_AnyWerzSolidFuel(), f_AllWerzSolidFuel()};
}

// The fuel group the old rules take from the heat generators.
std::int32_t fuel_group_of_heat_generators(const OutputSums& s)
{
    // With solid fuel among the heat generators, group 2 results only when the others alone have
    // an output: 0 kW solid and 20 kW other give 2, while 8 and 20 give 1, and so does a mix
    // without any output. Without solid fuel, an output above zero gives 2 and none gives 1.
    if (s.anySolid) {
        if (s.allSolid) return 1;
        if (f_RealGT(s.solid, 0) && !f_RealGT(s.other, 0)) return 1;
        if (!f_RealGT(s.solid, 0) && f_RealGT(s.other, 0)) return 2;
        return 1;
    }
    return f_RealGT(s.other, 0) ? 2 : 1;
}

// QN and QF of the heat generators of one fuel group (1 solid fuel).
void take_outputs_of_group(std::int32_t group)
{
    TBImschV& b = rec();
    b.QNGesamt.Value = round1(f_SumWerzQN(group));
    // State 3 marks the heat input as set by the program. If the tick is removed later,
    // page_head() recognises this and derives the input from the output until the user types one.
    b.QFGesamt.State = 3;
    b.QFGesamt.Value = round1(f_SumWerzQF(group));
}

// The line where the nominal heat output is missing. While the tick "With
// reference heat generator" is free and not set although a solid-fuel heat
// generator has an output, the line says that the tick takes it: the heat
// generator's own output is not read without it.
std::string missing_output_text()
{
    const TBImschV& b = rec();
    // Reads the lock bit that page_head() sets or clears, so the head has to be built before this
    // text is asked for.
    const bool tickTakesIt = b.MitBezugsWerz.Code != 2 && !f_HasBits(b.MitBezugsWerz.State, 1) &&
                             f_RealGT(f_SumWerzQN(1), 0);
    return f_MeldText(tickTakesIt ? outlet_top_message::NominalHeatOutputMissingTickTakesIt
                                  : outlet_top_message::NominalHeatOutputMissing);
}

// A bold heading from the left edge of the page; it wraps before the input
// column so that long wordings stay readable (the wrap counts characters).
void left_heading(TvxForm& form, std::int32_t& y, const std::string& text)
{
    P_Label(&form, y, 8, text, -1, vx::gForms.Colours.LeftHeadingText, static_cast<std::uint8_t>(vx::widgets::TFontStyle::Bold),
            'R', true, kHeadingChars);
}

std::string hint_of(const std::string& text)
{
    // The references are expanded first, so a "//" in the inserted text becomes a line break too.
    // The loop ends because the replacement contains no slash; of three slashes in a row, one
    // remains after the break.
    std::string out;
    f_ExpandTextRefs(text, false, out);
    for (std::size_t i; (i = out.find("//")) != std::string::npos;) out.replace(i, 2, "\r\n");
    return out;
}

// The three click functions only adapt to the button's handler type; the button passed in is not
// needed.
void click_rule_version_info(TDatSB&) { P_ShowRuleVersionInfo(); }
void click_near_ridge_info(TDatSB&) { P_ShowNearRidgeInfo(); }
void click_print(TDatSB&) { P_PrintOutletProof(); }

std::int32_t bottom_rows(const TvxForm& form, int rows)
{
    // The y that leaves the given number of text lines free above the foot: a height of 600 with
    // lines of 20 and 3 rows gives 540.
    return form.TargetClientHeight - rows * f_LineHeight();
}

// Expects the y from before its row was built, since the row builder moves y on and the button
// belongs beside that row.
void info_button(TvxForm& form, std::int32_t y, const std::string& hint, TButtonProc click)
{
    P_SpeedButton(&form, {.Top = y - 4, .Glyph = "SB_Info", .Hint = hint, .OnClick = click});
}

void pitch_row(TvxForm& form, std::int32_t& y, std::int32_t listId, TRowProc onCommit)
{
    TBImschV& b = rec();
    // Code 1000 is the value a change of the rule version sets; with it the caption goes without
    // the symbol (a).
    const std::string caption = b.Dachneigung.Code == 1000 ? vx::text(outlet_top_text::RoofPitch) : vx::text(outlet_top_text::RoofPitch) + " (a)";
    // One number serves as help topic and as list, so the caller picks both with the rule version.
    // The list is also filtered by that version.
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.12", .Caption = caption, .Value = &b.Dachneigung, .InfoIds = {listId},
                 .OnCommit = onCommit},
                {.LowestCode = 1, .HighestCode = 2147483647, .ListIds = {listId}, .ListFilter = f_RuleVersionFilter()});
}

void print_button(TvxForm& form, std::int32_t y)
{
    P_SpeedButton(&form, {.Top = y, .Glyph = "SB_Print", .Hint = st[outlet_top_text::Print], .OnClick = click_print});
}

// The head of both versions: rule version, where the outputs come from,
// fuel group and outputs.
void page_head(TvxForm& form, std::int32_t& y)
{
    TBImschV& b = rec();
    // Read once for the whole head, so the help topics, handlers and rules for the fuel group
    // belong to the same version.
    const bool old = old_rules();
    PageCaptionOverride = f_JoinTexts({vx::text2(outlet_top_text::ProofTitle), " - ",
                                       vx::text1(outlet_top_text::Proof)});
    // The heading, the choice and the info button start at the same height. headY stays unchanged
    // for the button, labelY and y move on separately, and the lower one counts afterwards.
    const std::int32_t headY = y;
    std::int32_t labelY = y;
    left_heading(form, labelY, vx::text2(outlet_top_text::ProofTitle));
    // The wordings joined by "~" have to stand in the order of the alternatives: code 1 from 2022,
    // code 2 until 2021, as old_rules() reads it.
    P_RowAlternative(&form, y, kColumn,
                     {.Caption = "", .Value = &b.BImSchV_2010, .InfoIds = {outlet_top_help::RuleVersion},
                      .OnCommit = P_ToggleRuleVersion},
                     {.Alternative1 = 1, .Alternative2 = 2,
                      .Text = vx::text2(outlet_top_text::FromYear2022) + "~" + vx::text2(outlet_top_text::UntilYear2021)});
    info_button(form, headY, f_RuleVersionHint(), click_rule_version_info);
    y = std::max(y, labelY);
    P_SeparatorRow(&form, y, 1);

    // Values taken from the heat generators fix the fuel group; typed ones
    // keep the user's choice.
    const OutputSums sums = output_sums();
    // Purely solid-fuel installations may take their values even without an output yet; in a mix,
    // the solid-fuel part needs an output above zero.
    const bool mayTake = sums.anySolid && (sums.allSolid || f_RealGT(sums.solid, 0));
    if (mayTake) {
        P_ClearBits(b.MitBezugsWerz.State, 1);
    } else {
        // Without usable heat generators the tick is removed as well as locked. Otherwise the
        // branch for code 2 below would replace typed values with sums that do not fit.
        b.MitBezugsWerz.Code = 1;
        P_SetBits(b.MitBezugsWerz.State, 1);
    }
    P_RowCheck(&form, y, kColumn,
               {.Layout = "N.C", .Caption = "[@F+]" + vx::text(outlet_top_text::WithReferenceHeatGenerator),
                .Value = &b.MitBezugsWerz,
                .InfoIds = {old ? outlet_top_help::ReferenceHeaterOld : outlet_top_help::ReferenceHeaterNew}, .OnCommit = old ? P_MarkOutletDetailStale : NoCallback});

    if (b.MitBezugsWerz.Code == 2) {
        // The old rules know two fuel groups and pick one from the installation; under the rules
        // from 2022 the values taken are those of solid fuel, group 1.
        b.Brennstoffgruppe.Code = old ? fuel_group_of_heat_generators(sums) : 1;
        // The bits 129 set here are cleared again in the other branch, which gives the fuel group
        // back to the user when the tick goes.
        P_SetBits(b.Brennstoffgruppe.State, 129);
        // Needs the fuel group set just before, because it sums the outputs of that group alone.
        take_outputs_of_group(b.Brennstoffgruppe.Code);
        const std::string kw = "         kW";
        // The values taken are shown as text with a link to the heat generator page, because that
        // is where they can be changed.
        P_RowWindowValue(&form, y, kColumn,
                         {.Layout = "N.12", .Caption = vx::text(outlet_top_text::FuelGroup),
                          .InfoIds = {old ? outlet_top_help::FuelGroupOld : outlet_top_help::FuelGroupNew}},
                         {.LinkedPage = page_id::Heater, .PageArg1 = -1, .PageArg2 = -1, .PageArg3 = 1,
                          .DisplayText = f_AuswahlText(b.Brennstoffgruppe, {outlet_top_list::FuelGroups})});
        P_RowWindowValue(&form, y, kColumn,
                         {.Layout = "N.12", .Caption = vx::text(outlet_top_text::NominalHeatOutput),
                          .InfoIds = {old ? outlet_top_help::HeatOutputOld : outlet_top_help::HeatOutputNew},
                          .OnCommit = old ? NoCallback : P_ResetWindowCheck},
                         {.LinkedPage = page_id::Heater, .PageArg1 = -1, .PageArg2 = -1, .PageArg3 = 1,
                          .DisplayText = f_FmtFloat(b.QNGesamt.Value) + kw});
        P_RowWindowValue(&form, y, kColumn,
                         {.Layout = "N.12", .Caption = vx::text(outlet_top_text::NominalHeatInput),
                          .InfoIds = old ? std::vector<std::int32_t>{outlet_top_help::NominalHeatInput} : std::vector<std::int32_t>{}},
                         {.LinkedPage = page_id::Heater, .PageArg1 = -1, .PageArg2 = -1, .PageArg3 = 1,
                          .DisplayText = f_FmtFloat(b.QFGesamt.Value) + kw});
    } else {
        P_ClearBits(b.Brennstoffgruppe.State, 129);
        P_RowSelect(&form, y, kColumn,
                    {.Layout = "N.12", .Caption = vx::text(outlet_top_text::FuelGroup), .Value = &b.Brennstoffgruppe,
                     .InfoIds = {old ? outlet_top_help::FuelGroupOld : outlet_top_help::FuelGroupNew}, .OnCommit = P_MarkOutletDetailStale},
                    {.LowestCode = 1, .HighestCode = 2, .ListIds = {outlet_top_list::FuelGroups},
                     .ListFilter = f_FuelListFilter()});
        // A heat input not typed by the user follows the output, divided by 0.7 for solid fuel and
        // by 0.95 otherwise: 8 kW gives 11.4 kW in group 1, and 19 kW gives 20 kW in group 2. A
        // missing output leaves the input undefined instead of turning it into a number. This has
        // to be done before the row below shows the value.
        if (b.QFGesamt.State == 3) {
            const double qn = b.QNGesamt.Value;
            b.QFGesamt.Value = f_IsUndefined(qn) ? Undefiniert : round1(qn / (b.Brennstoffgruppe.Code == 1 ? 0.7 : 0.95));
        }
        // An input of the output has different effects: the old rules mark the detail as stale,
        // the rules from 2022 reset the window check.
        P_RowReal(&form, y, kColumn,
                  {.Layout = "N.R.E", .Caption = vx::text(outlet_top_text::NominalHeatOutput), .Value = &b.QNGesamt,
                   .InfoIds = {old ? outlet_top_help::HeatOutputOld : outlet_top_help::HeatOutputNew},
                   .OnCommit = old ? P_MarkOutletDetailStale : P_ResetWindowCheck},
                  {.RangeLow = 0, .RangeHigh = kQnUsualMax, .MinValue = 0, .MaxValue = kQnMax,
                   .ListIds = {outlet_top_list::HeatOutputs},
                   .ListFilter = f_RuleVersionFilter2()});
        P_RowReal(&form, y, kColumn,
                  {.Layout = "N.R.E", .Caption = vx::text(outlet_top_text::NominalHeatInput), .Value = &b.QFGesamt,
                   .InfoIds = {outlet_top_help::NominalHeatInput},
                   .OnCommit = P_MarkOutletDetailStale},
                  {.RangeLow = 0, .RangeHigh = kQnUsualMax, .MinValue = 0, .MaxValue = kQnMax,
                   .ListIds = {outlet_top_list::HeatOutputs},
                   .ListFilter = f_RuleVersionFilter2()});
    }
    P_SeparatorRow(&form, y, 1);
    // Comes last because the picture name and its text depend on the rule version, the fuel group
    // and the heat input, which are final only now.
    P_SetOutletPagePictures(form.PageNo);
}

// The heading of the rules with the result column beside it.
void rules_heading(TvxForm& form, std::int32_t& y)
{
    // Both headings start at the same y; the left one can wrap, so the lower end decides where the
    // checks begin.
    std::int32_t leftY = y, rightY = y;
    left_heading(form, leftY, f_MeldText(outlet_top_message::PreviousRules));
    P_LabelRight(&form, rightY, kColumn, "[@F+]" + vx::text(outlet_top_text::Result));
    y = std::max(leftY, rightY);
}

// The row keeps the address of value, so it has to be a field of the working record and not a
// local copy.
void check_row(TvxForm& form, std::int32_t& y, const std::string& layout, TAuswahlCode& value,
               const std::string& caption, std::int32_t topic, const std::string& statement, TRowProc onCommit)
{
    P_RowCheck(&form, y, kColumn,
               {.Layout = layout, .Caption = caption, .Value = &value, .InfoIds = {topic}, .OnCommit = onCommit},
               {.Text = statement});
}

void result_row(TvxForm& form, std::int32_t& y, bool ok, const std::string& text)
{
    P_SeparatorRow(&form, y, 1);
    vx::outlet_result_line(form, y, text, ok);
}

void old_check_list(TvxForm& form, std::int32_t& y)
{
    TBImschV& b = rec();
    // The conditions of the four blocks are independent of each other, so any combination of rows
    // can appear. Each shown row brings its own gap, and the result follows after whatever is
    // there.
    if (f_OutletCaseA()) {
        check_row(form, y, "N.X1", b.H_UeFirstOK, P_RoofClassText2() + " (h)", f_TopicRoofHeight(),
                  P_OutletHeightText(), P_MarkOutletDetailStale);
        P_QuarterRow(y);
    }
    if (f_OutletCaseD()) {
        // Roof class 3 changes symbol, help topic and statement together; all three have to
        // describe the same distance.
        const bool steep = f_RoofClass() == 3;
        check_row(form, y, "N.X1", b.D_ZuDachOk,
                  vx::text(outlet_top_text::DistanceRoofSurface) + (steep ? " (d)" : " (s)"),
                  steep ? outlet_top_help::DistanceRoofSurfaceSteep : outlet_top_help::DistanceRoofSurface,
                  steep ? P_Text230m() : P_Text1mB(), P_MarkOutletDetailStale);
        P_QuarterRow(y);
    }
    if (f_OutletCaseF()) {
        check_row(form, y, "N.X1", b.H_UeGelaendeOk, vx::text(outlet_top_text::HeightAboveTheGround) + " (H)",
                  outlet_top_help::HeightAboveTheGround, P_Text10m(),
                  P_MarkOutletDetailStale);
        P_QuarterRow(y);
    }
    if (f_IsFuelGroup1()) {
        check_row(form, y, "N.X1", b.H_UeFensterOk, vx::text(outlet_top_text::HeightAboveWindows) + " (hF)",
                  outlet_top_help::HeightAboveWindows, P_Text1m(),
                  P_MarkOutletDetailStale);
        P_QuarterRow(y);
        // The text holds %% where the radius belongs. It is shown below the tick, because the
        // statement of the tick itself gives only the height.
        std::string radius = f_MeldText(outlet_top_message::AboveWindowsWithin);
        vx::replace_first(radius, "%%", P_DistanceValueText());
        P_LabelRight(&form, y, kColumn, radius);
    }
    result_row(form, y, f_OldOutletRulesMet(), P_OldRulesResultText());
}

void old_rules_part(TvxForm& form, std::int32_t& y)
{
    TBImschV& b = rec();
    // Where none of the old cases applies there is nothing to prove: the page shows a single text
    // for the heat input and ends without a print button.
    if (!f_AnyOldOutletCase()) {
        P_LabelRight(&form, y, 1, P_FormatHeight(b.QFGesamt.Value));
        return;
    }
    // The output is tested after the case, so its absence is reported only where a proof is
    // required. The print button still follows.
    if (!f_RealGT(b.QNGesamt.Value, 0)) {
        P_LabelRight(&form, y, 1, missing_output_text());
    } else {
        // Kept for the roof geometry button, which is placed after the row has moved y on.
        const std::int32_t pitchY = y;
        pitch_row(form, y, outlet_top_help::RoofPitchOld, P_MarkOutletDetailStale);
        P_SpeedButton(&form,
                      {.Top = pitchY - 4, .Glyph = "SchornVerlauf", .Hint = st[outlet_top_text::RoofGeometry],
                       .Page = page_id::RoofPitch});
        if (f_OutletCaseE()) {
            P_RowReal(&form, y, kColumn,
                      {.Layout = "N.R.E", .Caption = P_RoofClassText() + " (B)", .Value = &b.Giebelbreite,
                       .InfoIds = {outlet_top_help::GableWidth}, .OnCommit = P_MarkOutletDetailStale, .OnList = P_FillGableList},
                      {.RangeLow = 0, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::GableWidth),
                       .MaxValue = vx::range_max(vx::TRange::GableWidth),
                       .ListIds = {outlet_top_list::LoadedGableWidths}});
        }
        // Reserves the room of the gable width row, so that the list of rules begins at the same
        // height with or without it, as long as the head is short enough.
        y = std::max(y, 10 * f_LineHeight());
        P_SeparatorRow(&form, y, 1);
        rules_heading(form, y);
        P_HalfRow(y);
        old_check_list(form, y);
    }
    // Keeps the print button at the foot of a short page and lets it follow the rows on a long
    // one.
    y = std::max(y, bottom_rows(form, 3));
    P_SeparatorRow(&form, y, 1);
    print_button(form, y);
}

void rules_2021_check_list(TvxForm& form, std::int32_t& y)
{
    TBImschV& b = rec();
    // The info button goes beside this first check, so its y is kept before check_row moves on.
    const std::int32_t nearY = y;
    check_row(form, y, "N.X2", b.AF_FirstnahOK, vx::text(outlet_top_text::DistanceToTheRidge) + " (Af)",
              f_TopicNearRidge(), vx::text(outlet_top_text::OutletNearTheRidge),
              P_MarkOutletDetailStale);
    info_button(form, nearY, f_NearRidgeHint(), click_near_ridge_info);
    P_QuarterRow(y);
    // Class 2 measures h1 from the roof surface, the other classes from the ridge.
    check_row(form, y, "N.X1", b.H_UeFirstOK, vx::text(f_RoofClassAtLeast2() == 2 ? outlet_top_text::HeightAboveRoof
                                                                                  : outlet_top_text::HeightAboveRidge) + " (h1)",
              f_TopicRidgeHeight2021(), P_OutletHeightTextCm(), P_MarkOutletDetailStale);
    P_QuarterRow(y);
    if (f_OutletCaseC())
        check_row(form, y, "N.X1", b.a_DachKleiner20, vx::text(outlet_top_text::RoofPitchBelow20) + " (a)",
                  outlet_top_help::RoofPitchBelow20, vx::text(outlet_top_text::OutletAtLeast40cm),
                  P_MarkOutletDetailStale);
    P_SeparatorRow(&form, y, 1);
    P_HeadingRight(&form, y, kColumn, f_JoinTexts({vx::text(outlet_top_text::Windows), " / ",
                                                   vx::text(outlet_top_text::VentilationOpeningsNearby)}));
    // One text carries two parts, split at the first semicolon: "A;B" shows A as a label and B as
    // the statement of the tick. Without a semicolon the whole text is the label and the tick has
    // no statement.
    const std::string rule = P_RadiusRule2021();
    const std::size_t cut = rule.find(';');
    const std::string message = cut == std::string::npos ? rule : rule.substr(0, cut);
    const std::string statement = cut == std::string::npos ? std::string() : rule.substr(cut + 1);
    // If both parts are blank there is no window rule to confirm, and the tick would have nothing
    // to say.
    if (!vx::trim_blanks(message).empty() || !vx::trim_blanks(statement).empty()) {
        check_row(form, y, "N.X1", b.H_UeFensterOk, vx::text(outlet_top_text::HeightAboveWindows) + " (hF)",
                  outlet_top_help::HeightAboveWindowsNew, statement, NoCallback);
        P_LabelRight(&form, y, kColumn, message);
        y -= 4;
    }
    result_row(form, y, f_OutletRules2021Met(), P_Rules2021ResultText());
}

void rules_2021_part(TvxForm& form, std::int32_t& y)
{
    TBImschV& b = rec();
    // Three ways lead on from here: no proof needed, output missing, or the full list. None of
    // them returns early, so the print button and the setting for printing the details are handled
    // in each case.
    if (!f_OutletCaseB()) {
        P_LabelRight(&form, y, 1, P_FormatHeight(b.QFGesamt.Value));
    } else if (!f_RealGT(b.QNGesamt.Value, 0)) {
        P_LabelRight(&form, y, 1, missing_output_text());
    } else {
        const std::int32_t pitchY = y;
        pitch_row(form, y, outlet_top_help::RoofPitchNew, P_ResetBImSchV2021Checks);
        // Case G spreads the heading with half a row before and after it; otherwise the heading
        // stays close to its neighbours.
        if (f_OutletCaseG()) P_HalfRow(y);
        rules_heading(form, y);
        if (f_OutletCaseG()) P_HalfRow(y);
        // Built after the heading but placed by pitchY, so it still stands beside the pitch row.
        P_SpeedButton(&form,
                      {.Top = pitchY - 4, .Glyph = "SchornVerlauf", .Hint = st[outlet_top_text::OutletHeight],
                       .Page = page_id::OutletHeight});
        rules_2021_check_list(form, y);
    }
    // From 500 pixels on the page counts as full, and the print button follows the result without
    // a further separator.
    if (y < 500) {
        y = std::max(y, bottom_rows(form, 3));
        P_SeparatorRow(&form, y, 1);
    }
    print_button(form, y);
    // Printing the details is offered only when DeteilUber has code 2 and the inputs are complete.
    // In the other two cases the choice is set back to 1, so an earlier tick does not stay active
    // while its row is hidden.
    if (b.DeteilUber.Code != 2) {
        b.MitDeteilDrucken.Code = 1;
    } else if (f_BImSchV2021InputsComplete()) {
        P_RowCheck(&form, y, kColumn,
                   {.Layout = "N.X2", .Caption = "", .Value = &b.MitDeteilDrucken,
                    .InfoIds = {outlet_top_help::PrintTheDetails}},
                   {.Text = vx::text(outlet_top_text::PrintTheDetails)});
    } else {
        b.MitDeteilDrucken.Code = 1;
    }
}

} // namespace

// Slot 1 gives the picture for the height above the roof, any other slot the second picture. The
// name is built from the rule version and the roof class, so both have to be current.
void P_BImSchVPicture(std::int32_t slot, std::string& name)
{
    const bool old = old_rules();
    const std::int32_t roof = f_RoofClass();
    if (slot == 1) {
        // The old pictures are numbered by heat input and roof class. Classes 1 to 3 give biv_10
        // to biv_12 below 1 MW and biv_13 to biv_15 otherwise; class 3 above the border is 3 + 3 -
        // 1 = 5.
        if (old)
            name = "biv_1" + std::to_string((f_HeatInputBelow1MW() ? 0 : 3) + roof - 1);
        else
            name = f_RoofClassAtLeast2() == 2 ? "biv2021_11" : "biv2021_12";
        return;
    }
    if (old)
        name = roof == 1 ? "biv_20" : "biv_21";
    else
        name = roof == 1 ? "biv2021_20" : "biv2021_21";
}

void P_SetOutletPagePictures(std::int32_t page)
{
    // Page numbers outside 0 to 179 are ignored, because the number is used directly as an index
    // into Abla.
    if (page < 0 || page > 179) return;
    TAblaRec& a = Abla[page];
    std::string first, second;
    P_BImSchVPicture(1, first);
    P_BImSchVPicture(2, second);
    // The index equals the slot passed to P_BImSchVPicture; entry 0 is not touched here.
    a.Pictures[1] = TAblaGrafImage{first, 283, 142, false};
    a.Pictures[2] = TAblaGrafImage{second, 371, 340, false};
    const TBImschV& b = rec();
    const double qf = b.QFGesamt.Value;
    // The title of the 44th BImSchV needs both a heat input from 1000 to 50000 kW, borders
    // included, and fuel group 2. 1000 kW in group 2 gets it, the same input in group 1 keeps the
    // title of the 1st BImSchV.
    const bool large = f_RealGE(qf, 1000) && f_RealLE(qf, 50000) && b.Brennstoffgruppe.Code == 2;
    a.PictureText = st[large ? outlet_top_text::OutletAboveRoofFortyFourth : outlet_top_text::OutletAboveRoofFirst];
}

void P_ToggleRuleVersion()
{
    TBImschV& b = rec();
    // The row has already stored the new version when this runs, so the question comes after the
    // change and a refusal has to undo it.
    if (f_MeldOKCancel(mkAttention, vx::text(outlet_top_text::ChangeTheRuleVersion),
                       outlet_top_message::SwitchRuleVersion)) {
        // State 3 together with an empty output makes the head derive the heat input anew once an
        // output is typed.
        b.QFGesamt.State = 3;
        b.QFGesamt.Value = 0;
        b.QNGesamt.Value = 0;
        // The pitch returns to its starting code because the list of pitches depends on the rule
        // version, and an old choice may not be in the new one.
        b.Dachneigung.Code = 1000;
        // The code is already the new one here: a change to the rules from 2022 starts with solid
        // fuel, a change to the old rules keeps the fuel group.
        if (b.BImSchV_2010.Code == 1) b.Brennstoffgruppe.Code = 1;
        P_ResetBImSchV2021Checks();
        P_ResetWindowCheck();
    } else {
        // There are two versions, so switching once more restores the former choice without having
        // stored it.
        b.BImSchV_2010.Code = b.BImSchV_2010.Code == 1 ? 2 : 1;
    }
    P_MarkOutletDetailStale();
}

void P_PrintOutletProof()
{
    // Selects the proof for printing before the print page opens.
    UserCfg.DruBImSchV.Code = 2;
    P_GotoPage(page_id::Print);
}

std::string f_RuleVersionHint() { return hint_of(st[outlet_top_text::VersionOfTheRules]); }
std::string f_CalcMethodHint() { return hint_of(vx::text2(outlet_top_text::CalculationMethod)); }
std::string f_NearRidgeHint() { return hint_of(st[outlet_top_text::OutletNearTheRidge]); }

void P_ShowRuleVersionInfo() { P_ShowInfoText(outlet_top_help::RuleVersion, vx::text2(outlet_top_text::RuleVersion)); }
void P_ShowCalcMethodInfo()
{
    P_ShowInfoText(outlet_top_help::CalculationMethod, vx::text2(outlet_top_text::CalculationMethod));
}
void P_ShowNearRidgeInfo()
{
    // The help topic follows the roof class while the title stays the same, as with the h1 caption
    // in the list of checks.
    P_ShowInfoText(f_RoofClassAtLeast2() == 2 ? outlet_top_help::NearRidgeSteep : outlet_top_help::NearRidge,
                   vx::text2(outlet_top_text::OutletNearTheRidge));
}

void PA_OutletPosition(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = f_LineHeight() / 2;
    // The head runs first because it fixes the fuel group, the output and the input that both
    // parts below test.
    page_head(form, y);
    if (old_rules())
        old_rules_part(form, y);
    else
        rules_2021_part(form, y);
}

void P_AddCalcPictureRow(TvxForm& form, const std::string& name, std::int32_t& y)
{
    // A blank name leaves y as it is and adds no separators, so the caller needs no test of its
    // own.
    if (vx::trim_blanks(name).empty()) return;
    P_SeparatorRow(&form, y, 1);
    std::int32_t x = -240;
    P_AddPicture(&form, x, y, 282, 142, ".L" + name, "", false, vx::widgets::clWhite);
    // 142 pixels of picture and a gap of 6.
    y += 148;
    P_SeparatorRow(&form, y, 1);
}

namespace vx {
// Also used by the 2021 calculation page. The picture stands 45 pixels from the inner right edge
// but not left of 216: an inner width of 700 gives 655, one of 200 gives 216.
void outlet_result_line(TvxForm& form, std::int32_t& y, const std::string& text, bool ok)
{
    // The verdict picture at the right end of the page, the text ending
    // just before it.
    const std::int32_t pictureX = std::max(kColumn * 12, form.TargetInnerWidth - 45);
    std::int32_t x = -pictureX;
    P_AddPicture(&form, x, y, 0, 0, ok ? "ErgOK" : "ErgNOK", st[ok ? outlet_top_text::Met : outlet_top_text::NotMet],
                 true, vx::widgets::clBtnFace);
    const std::int32_t top = y;
    P_Label(&form, y, pictureX + 20, text, -1, vx::gForms.Colours.LabelText, 0, 'L', true, kVerdictChars);
    // A text of one line can be lower than the picture, so at least 25 pixels are kept before the
    // next row.
    y = std::max(y, top + 25);
}
} // namespace vx

void P_OutletPage(TvxForm& form) { PA_OutletPosition(form); }

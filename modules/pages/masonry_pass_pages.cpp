/*
 * Builds the masonry heater's flue-pass pages: an input page for total length, cross-sections,
 * bends and bypass, a table of the single passes, and a read-only summary of output, storage and
 * flue-pass results. The rows are given the addresses of fields in EDaten.HGZE, so an edit lands
 * in the project record itself and then commits through P_TrolClearResults. Calculated limits and
 * results are read from HGZErg and GOErg. Each builder first calls f_TrolPageStart, whose return
 * value picks the heater in all these arrays. The input page opens the pass table through a window
 * row, and both show the total from f_TrolPassTotalLength.
 */
#include "core/ids/page_ids.h"
#include "modules/pages/masonry_pages.h"

#include "calc/predicates/heater_predicates.h"
#include "ui/editor/pane_helpers.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "core/units/units.h"
#include "heaters/pages/heater_overview_pages.h"
#include "modules/masonry/masonry_checks.h"
#include "modules/masonry/masonry_derivation.h"
#include "modules/masonry/masonry_formulas.h"
#include "modules/masonry/masonry_state.h"
#include "shell/project/current_items.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"

#include <algorithm>

namespace {

constexpr std::int32_t kColumn = 16;
constexpr std::int32_t kInputColumn = kTrolInputColumn;
// The pass table reaches to the transition column and the check pictures.
constexpr std::int32_t kTableColumns = 66;
// Also the highest index used for Zug, whose passes are counted from 1 here; index 0 is not
// touched.
constexpr std::int32_t kPassCount = 20;
// The largest signed 32-bit value, passed as HighestCode where a selection has no upper bound of
// its own.
constexpr std::int32_t kNoLimit = 2147483647;

// The texts of the flue-pass pages, by their number in the text table.
namespace pass_text {
constexpr int BurningTime = 29;                    // Burning time
constexpr int ActiveSurface = 160;                 // Active surface
constexpr int NumberOfPasses = 244;                // Number of passes
constexpr int FuelThroughput = 516;                // Fuel throughput
constexpr int FuelQuantity = 518;                  // Fuel quantity
constexpr int Dimensions = 595;                    // Dimensions
constexpr int BypassCrossSection = 774;            // Cross-section of the bypass
constexpr int Efficiency = 851;                    // Efficiency
constexpr int NominalHeatInput = 852;              // Nominal heat input
constexpr int NominalOutputOfMasonryHeater = 865;  // Nominal heat output of the masonry heater
constexpr int Bypass = 963;                        // Bypass
constexpr int Whole = 988;                         // whole
constexpr int HeatOutputOfMasonryHeater = 1002;    // Heat output of the masonry heater
constexpr int ShareOfHeatEmittingSurface = 1022;   // Share of the heat-emitting surface
constexpr int FluePassCharacteristicValue = 1075;  // Flue-pass characteristic value
constexpr int FirstPassCrossSection = 1082;        // Cross-section of the first pass
constexpr int TotalPassLength = 1085;              // Total length of the passes
constexpr int FluePasses = 1094;                   // Flue passes
constexpr int LastPassCrossSection = 1096;         // Cross-section of the last pass
constexpr int HeatingSurfaceTemperature = 1099;    // Heating-surface temperature
constexpr int MeanCrossSection = 1100;             // Mean cross-section
constexpr int HeatLoadOfFluePasses = 1110;         // Heat load of the flue passes
constexpr int TemperatureDropInFluePasses = 1111;  // Temperature drop in the flue passes
constexpr int Information = 1253;                  // Information
constexpr int PassLength = 1638;                   // Pass length
constexpr int HeatReleaseTime = 1678;              // Heat-release time
constexpr int CopyDown = 1685;                     // Copy down
constexpr int NominalHeatOutput = 1748;            // Nominal heat output
constexpr int CrossSection = 2020;                 // Cross-section
constexpr int WallThicknessLabel = 2113;           // Wall thickness
constexpr int StorageTime = 2269;                  // Storage time
constexpr int SpecificHeatOutput = 2276;           // Specific heat output
constexpr int Turns = 2453;                        // Turns
constexpr int BendsAndFittings = 2455;             // Bends and fittings
constexpr int WallThickness = 2595;                // Wall thickness
constexpr int PassWallThickness = 2596;            // Wall thickness of the passes
constexpr int FireChamberWallThickness = 2597;     // Wall thickness of the fire chamber
constexpr int CladdingWallThickness = 2598;        // Wall thickness of the cladding
constexpr int Length = 2705;                       // Length
constexpr int DecreasingCrossSection = 2708;       // Decreasing cross-section
} // namespace pass_text

// The help topics (F1) of the rows.
namespace pass_help {
constexpr std::int32_t DecreasingCrossSection = 6758;
constexpr std::int32_t PassCount = 6760;
constexpr std::int32_t PassSide = 6762;
constexpr std::int32_t PassCrossSection = 6763;
constexpr std::int32_t PassLength = 6764;
constexpr std::int32_t PassWallThickness = 6765;
constexpr std::int32_t TurnAtPassEnd = 6768;
constexpr std::int32_t TurnCount = 6770;
constexpr std::int32_t BendCount = 6771;
constexpr std::int32_t BaffleCount = 6772;
constexpr std::int32_t ShareOfHeatEmittingSurface = 6780;
constexpr std::int32_t BypassCrossSection = 6782;
} // namespace pass_help

// The selection lists of the rows.
namespace pass_list {
constexpr std::int32_t PassCount = pass_help::PassCount; // list 6760
constexpr std::int32_t PassSide = pass_help::PassSide;   // list 6762
constexpr std::int32_t PassCrossSection = pass_help::PassCrossSection; // list 6763
constexpr std::int32_t PassLength = pass_help::PassLength; // list 6764
constexpr std::int32_t PassWallThickness = pass_help::PassWallThickness; // list 6765
constexpr std::int32_t TurnAtPassEnd = pass_help::TurnAtPassEnd; // list 6768
// Written as a number because one list serves the turn, bend and baffle rows alike, while each of
// these rows keeps its own help topic.
constexpr std::int32_t Counts = 6770;
constexpr std::int32_t ShareOfHeatEmittingSurface = pass_help::ShareOfHeatEmittingSurface; // list 6780
} // namespace pass_list

// The record holds 20 passes, whatever count an old project stored.
int pass_count(const THGZE& h) { return std::clamp(h.ZugAnz.Code, 0, kPassCount); }

using TCheck = bool (*)(int);
using TStatus = void (*)(int, std::string&);

// A count of turns or baffles: its caption is the word for the count.
void count_row(TvxForm& form, std::int32_t& y, TAuswahl& value, void (*word)(int, std::string&), std::int32_t limit,
               std::int32_t topic)
{
    std::string caption;
    // The code may be -1, the lowest the row accepts, so every word function passed in must cope
    // with that as well as with real counts.
    word(value.Code, caption);
    // Wide enough for "Keine Angabe" beside the counts.
    P_RowSelect(&form, y, kInputColumn,
                {.Layout = "N.8", .Caption = caption, .Value = &value, .InfoIds = {topic},
                 .OnCommit = P_TrolClearResults},
                {.LowestCode = -1, .HighestCode = limit, .ListIds = {pass_list::Counts}});
}

// A value of a label row with its unit; records without a quantity take
// the one named.
std::string value_text(const TZahl& z, std::uint8_t quantity)
{
    // Works on a copy, so filling in the quantity for display never changes the project record. A
    // record with Quantity 0 and vx::qPower as argument is shown as a power; a record that has its
    // own quantity keeps it.
    TZahl v = z;
    if (v.Quantity == 0) v.Quantity = quantity;
    return f_FmtValueRecUnit(v);
}

// The summary's captions are long: its label column lies further right.
constexpr std::int32_t kSummaryColumn = 21;

// Takes y by reference, so successive calls stack the lines down the page; a caller that wants
// something else on the same line must copy y beforehand.
void summary_row(TvxForm& form, std::int32_t& y, const std::string& caption, const std::string& value)
{
    P_LabelLeftRight(&form, y, kSummaryColumn, caption, value);
}

} // namespace

// ---- page 78 ----------------------------------------------------------------------------

void PA_TrolPasses(TvxForm& form)
{
    // Comes before any record access, because w is the index for both the input record and the
    // results below.
    const int w = f_TrolPageStart(form, pass_text::FluePasses, 3);
    // Has to be a reference: the rows receive pointers into this record, and a local copy would
    // lose the user's edits when the builder returns.
    THGZE& h = EDaten.HGZE[w];
    const THGZErg& r = HGZErg[w];
    const std::int32_t c = kInputColumn;
    // Decides whether the page shows the surface share, the checks beside the rows, the bypass and
    // the information buttons. The length, cross-section and bend inputs appear either way.
    const bool moduleA = f_TrolGOAActive();
    std::int32_t y = 12;
    P_TrolInputPageTop(form, y, c, pass_text::FluePasses, true, moduleA);

    if (moduleA) {
        P_RowSelect(&form, y, c,
                    {.Layout = "N.12", .Caption = st[pass_text::ShareOfHeatEmittingSurface],
                     .Value = &h.AnteilWaOberflaecheAw, .InfoIds = {pass_help::ShareOfHeatEmittingSurface},
                     .OnCommit = P_TrolClearResults},
                    {.LowestCode = 1, .HighestCode = kNoLimit, .ListIds = {pass_list::ShareOfHeatEmittingSurface}});
        P_SeparatorRow(&form, y, c);
    }
    // Keeps the height of the length row, because y has moved on by the time the check beside it
    // and the information button at the end are placed.
    const std::int32_t mark1 = y;
    // RangeLow and RangeHigh follow the calculated limits LMin and LMax through f_TrolBound,
    // whereas MinValue and MaxValue are the fixed limits of the quantity. The first pair therefore
    // moves with the results, the second does not.
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[pass_text::TotalPassLength], .Value = &h.LGesamt,
               .InfoIds = {pass_help::PassLength},
               .OnCommit = P_TrolClearResults, .OnList = P_TrolFillPassLength},
              {.RangeLow = f_TrolBound(r.LMin, 0), .RangeHigh = f_TrolBound(r.LMax, 100),
               .MinValue = vx::range_min(vx::TRange::MasonryPassLength),
               .MaxValue = vx::range_max(vx::TRange::MasonryPassLength), .ListIds = {pass_list::PassLength}});
    if (moduleA)
        P_TrolCheckBeside(&form, mark1, kInputColumn, f_TrolPassCheck1, P_TrolLText, w, f_TrolLimitText(h.LGesamt, vx::qLength, r.LMin),
                     f_TrolLimitText(h.LGesamt, vx::qLength, r.LMax));
    P_SeparatorRow(&form, y, c);
    // Marks the row of the tapering switch; the second information button is placed here once the
    // page is complete.
    const std::int32_t mark2 = y;
    P_RowCheck(&form, y, c,
               {.Layout = "N.C", .Caption = st[pass_text::DecreasingCrossSection], .Value = &h.QAbnehmend,
                .InfoIds = {pass_help::DecreasingCrossSection},
                .OnCommit = P_TrolClearResults});
    P_HalfRow(y);
    // Code 2 is the switched-on state. It brings in the rows for the first and last cross-section
    // around the mean one; with any other code the mean stands alone.
    const bool tapering = h.QAbnehmend.Code == 2;
    // Holds what differs between the three cross-section rows, so one loop can build them. Value
    // is a reference into the project record and must stay one, since the row edits through its
    // address; Min and Max are copies of the calculated limits.
    struct TSection {
        int Caption;
        TZahl& Value;
        double Min, Max;
        TCheck Check;
        TStatus Status;
        bool Shown;
    };
    // Listed in display order, which is not the order of the check numbers: the first section uses
    // check 3, the mean check 2 and the last check 4. Keep check, status text and limits of one
    // section together when changing a line.
    const TSection sections[] = {
        {pass_text::FirstPassCrossSection, h.QS1.QA, r.QS1Min, r.QS1Max, f_TrolPassCheck3, P_TrolQS1Text, tapering},
        {pass_text::MeanCrossSection, h.QSm.QA, r.QSmMin, r.QSmMax, f_TrolPassCheck2, P_TrolQSmText, true},
        {pass_text::LastPassCrossSection, h.QS2.QA, r.QS2Min, r.QS2Max, f_TrolPassCheck4, P_TrolQS2Text, tapering},
    };
    for (const TSection& s : sections) {
        // Skipping hides the row but leaves the stored value alone, so it reappears when the
        // tapering switch is set again.
        if (!s.Shown) continue;
        // Taken before the row advances y, so the check ends up beside its own row and not beside
        // the next one.
        const std::int32_t rowY = y;
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[s.Caption], .Value = &s.Value,
                   .InfoIds = {pass_help::PassCrossSection},
                   .OnCommit = P_TrolClearResults, .OnList = P_TrolFillCrossSection},
                  {.RangeLow = f_TrolBound(s.Min, 0), .RangeHigh = f_TrolBound(s.Max, 1),
                   .MinValue = vx::range_min(vx::TRange::MasonryPassSection), .MaxValue = vx::range_max(vx::TRange::MasonryPassSection),
                   .ListIds = {pass_list::PassCrossSection}});
        if (moduleA)
            P_TrolCheckBeside(&form, rowY, kInputColumn, s.Check, s.Status, w, f_TrolLimitText(s.Value, vx::qArea, s.Min),
                         f_TrolLimitText(s.Value, vx::qArea, s.Max));
    }
    P_SeparatorRow(&form, y, c);
    P_HeadingLeft(&form, y, c, st[pass_text::BendsAndFittings]);
    P_QuarterRow(y);
    // Both turn counts are unbounded and share a help topic; the baffles below, and the bends
    // under the next heading, stop at 2.
    count_row(form, y, h.AnzK90, P_TrolCountWord1, kNoLimit, pass_help::TurnCount);
    count_row(form, y, h.AnzK180, P_TrolCountWord2, kNoLimit, pass_help::TurnCount);
    count_row(form, y, h.AnzPrall, P_TrolCountWord3, 2, pass_help::BaffleCount);
    P_HalfRow(y);
    // The heading names the first pipe in every language.
    P_HeadingLeft(&form, y, c, "F\xFCr Heizgasrohr 1");
    P_QuarterRow(y);
    count_row(form, y, h.AnzB90, P_TrolCountWord4, 2, pass_help::BendCount);
    // The pass table hangs under this page and has no other way in.
    P_HalfRow(y);
    // The preview joins the clamped pass count with the summed length. Three passes of 1.5, 2 and
    // 0.5 m give "3 / " followed by the formatted total of 4 m. Both parts go through pass_count,
    // so they describe the same passes.
    P_RowWindow(&form, y, c,
                {.Layout = "N.X2", .Caption = st[pass_text::NumberOfPasses], .InfoIds = {pass_help::PassCount}},
                {.LinkedPage = page_id::MasonryHeaterDimensions, .WindowText = std::to_string(pass_count(h)) + " / " +
                                                 f_FmtValueUnit(vx::qLength, 1, f_TrolPassTotalLength(w))});
    if (moduleA) {
        P_SeparatorRow(&form, y, c);
        P_HeadingLeft(&form, y, c, st[pass_text::Bypass]);
        P_QuarterRow(y);
        // The range is written out here, 0.001 to 1, where the other sections take theirs from
        // calculated limits. The fixed limits are those of the pass sections.
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[pass_text::BypassCrossSection], .Value = &h.QSBypass.QA,
                   .InfoIds = {pass_help::BypassCrossSection},
                   .OnCommit = P_TrolClearResults},
                  {.RangeLow = 0.001, .RangeHigh = 1, .MinValue = vx::range_min(vx::TRange::MasonryPassSection), .MaxValue = vx::range_max(vx::TRange::MasonryPassSection)});
        // Both buttons are placed last, at the heights saved in mark1 and mark2, near the right
        // edge. They run the same handler, so the place of the click makes no difference to what
        // is called.
        P_SpeedButton(&form, {.Top = mark1 - 6, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                              .Hint = st[pass_text::Information], .OnClick = P_TrolShowPassVerdict});
        P_SpeedButton(&form, {.Top = mark2 - 6, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                              .Hint = st[pass_text::Information], .OnClick = P_TrolShowPassVerdict});
    }
}

// ---- page 79 ----------------------------------------------------------------------------

double f_TrolPassTotalLength(int a)
{
    // Heater numbers run from 1 to 30; for any other number the total is 0, so callers need no
    // check of their own before the array access.
    if (a < 1 || a > 30) return 0;
    const THGZE& h = EDaten.HGZE[a];
    // Adds up the passes in use. Passes beyond the count may still hold lengths but are left out,
    // and an undefined length counts as nothing: 1.2, undefined and 0.85 give 2.05.
    double sum = 0;
    for (int j = 1; j <= pass_count(h); ++j)
        if (!f_IsUndefined(h.Zug[j].L.Value)) sum += h.Zug[j].L.Value;
    // Rounding to three decimals removes binary remainders, so a sum such as 0.1 + 0.2 is compared
    // and shown as 0.3.
    return f_RoundDecimals(3, sum);
}

// Builds one line of the pass table: two sides, length and wall thickness as number cells, then
// the turn to the next pass and a check picture. y comes in by value, so the caller has to move on
// to the next line itself. Glyph and hint belong to the copy-down button that each cell carries.
void P_TrolPassRow(TvxForm* form, std::int32_t y, const std::array<std::int32_t, 5>& columns, bool ok,
                   const std::string& glyph, const std::string& hint, int j, int a)
{
    // Guards both array accesses below: heater a from 1 to 30, pass j from 1 to 20.
    if (a < 1 || a > 30 || j < 1 || j > kPassCount) return;
    THGZE& h = EDaten.HGZE[a];
    THGZE1& p = h.Zug[j];
    // Builds the cell of column k, counted from 1, and captures the position, pass number and copy
    // button, so the calls below state only what differs per column.
    auto number = [&](int k, const std::string& layout, const std::string& caption, TZahl& value, double high,
                      vx::TRange range, std::int32_t topic, std::int32_t list, TRowProc fill) {
        // Each cell advances a copy of its own, which keeps all cells of the pass on one line.
        std::int32_t rowY = y;
        // LinkId packs column and pass into one number, k * 1000 + j: the length (column 3) of
        // pass 7 becomes 3007. P_TrolCopyPassDown takes it apart again, so the two formulas must
        // change together.
        P_RowReal(form, rowY, columns[k - 1],
                  {.Layout = layout, .Caption = caption, .Value = &value, .InfoIds = {topic},
                   .OnCommit = P_TrolClearResults, .OnList = fill, .LinkId = k * 1000 + j},
                  {.RangeLow = 0, .RangeHigh = high, .MinValue = vx::range_min(range), .MaxValue = vx::range_max(range),
                   .ListIds = {list},
                   .OnExtra = P_TrolCopyPassDown, .ExtraHint = hint, .ExtraGlyph = glyph});
    };
    number(1, "N.R.0", "Heizgaszug " + std::to_string(j), p.QS.QX, 0.5, vx::TRange::MasonryPassSide,
           pass_help::PassSide, pass_list::PassSide, P_TrolFill50cm);
    number(2, "1.R.0", "x", p.QS.QY, 0.5, vx::TRange::MasonryPassSide, pass_help::PassSide, pass_list::PassSide,
           P_TrolFill50cm);
    number(3, "0.R.0", "", p.L, 5, vx::TRange::MasonryPassPiece, pass_help::PassLength, pass_list::PassLength,
           P_TrolFillPassLength);
    // The wall thickness shares the fixed limits of the pass sides and has no fill routine for its
    // list.
    number(4, "0.R.0", "", p.Wanddicke, 0.24, vx::TRange::MasonryPassSide, pass_help::PassWallThickness,
           pass_list::PassWallThickness, NoCallback);
    if (j < pass_count(h)) {
        std::int32_t rowY = y;
        // Column 5 of the same LinkId scheme, written out because this cell is a selection and
        // does not go through the lambda.
        P_RowSelect(form, rowY, columns[4],
                    {.Layout = "0.X2", .Value = &p.UeWid, .InfoIds = {pass_help::TurnAtPassEnd},
                     .OnCommit = P_TrolClearResults,
                     .LinkId = 5000 + j},
                    {.LowestCode = -1, .HighestCode = kNoLimit, .ListIds = {pass_list::TurnAtPassEnd},
                     .OnExtra = P_TrolCopyPassDown,
                     .ExtraHint = hint, .ExtraGlyph = glyph});
    }
    // The picture reflects ok as passed in. PA_TrolDimensions derives it from the total length, so
    // every line of the table shows the same state.
    if (form)
        P_SpeedButton(form, {.Top = y + 4, .Left = form->TargetInnerWidth - 27, .Glyph = f_CheckPicName(ok),
                             .Width = 11, .Height = 11});
}

// Copies the value of the active cell into all passes below it. The callback has no parameters, so
// column and pass are recovered from the LinkId of the active element; without an active element
// nothing happens.
void P_TrolCopyPassDown()
{
    const TMV* active = f_ActiveElement();
    if (!active) return;
    // Reverses the packing of P_TrolPassRow: 3007 gives column 3 and pass 7.
    const int k = active->LinkId / 1000, j = active->LinkId % 1000;
    // Rejects elements that are not cells of the pass table. A LinkId of 0, for example, gives
    // column 0 and ends here, before any record is touched.
    if (k < 1 || k > 5 || j < 1 || j > kPassCount) return;
    THGZE& h = EDaten.HGZE[f_CurrentWerzNo()];
    const THGZE1 from = h.Zug[j];
    // Hidden passes take the values too, for a later higher count; the
    // state words stay, values only.
    for (int i = j + 1; i <= kPassCount; ++i) {
        THGZE1& to = h.Zug[i];
        switch (k) {
        // Either side copies both, so the following passes receive a complete cross-section and
        // not one new side beside an old one.
        case 1: case 2:
            to.QS.QX.Value = from.QS.QX.Value;
            to.QS.QY.Value = from.QS.QY.Value;
            break;
        case 3: to.L.Value = from.L.Value; break;
        case 4: to.Wanddicke.Value = from.Wanddicke.Value; break;
        // Reached for column 5 alone, since the range check above has ruled out everything else.
        default:
            // Code and text go together; copying the code alone would leave the old wording beside
            // the new choice.
            to.UeWid.Code = from.UeWid.Code;
            to.UeWid.Text = from.UeWid.Text;
            break;
        }
    }
    P_RefreshPage(false, nullptr);
    // The fields were written directly, without passing through a row's commit, so the call the
    // rows make on commit is made here by hand.
    P_TrolClearResults();
}

void PA_TrolDimensions(TvxForm& form)
{
    // The page is as tall as its passes need.
    P_TakeSelectedWerz();
    // The count is needed before f_TrolPageStart, because it sets the page height passed to that
    // call.
    const int shown = pass_count(EDaten.HGZE[f_CurrentWerzNo()]);
    // At least 1, because the height formula divides by it.
    const std::int32_t lh = std::max(1, f_LineHeight());
    // Reserves 8 lines plus the height of the pass lines, rounded up to whole lines. With a line
    // height of 20 and 3 passes this is 3 * 24 = 72, then (72 + 19) / 20 = 4, so 12 lines in all.
    const int w = f_TrolPageStart(form, pass_text::FluePasses, 0, kTableColumns, 8 + (shown * (lh + 4) + lh - 1) / lh);
    THGZE& h = EDaten.HGZE[w];
    std::int32_t y = 0;
    for (int i = 0; i < 3; ++i) P_NextRow(y);
    // The row accepts -1; pass_count turns that into 0, and the table then has a head and a total
    // but no pass lines.
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.R", .Caption = st[pass_text::NumberOfPasses], .Value = &h.ZugAnz,
                 .InfoIds = {pass_help::PassCount},
                 .OnCommit = P_TrolClearResults},
                {.LowestCode = -1, .HighestCode = kNoLimit, .ListIds = {pass_list::PassCount}});
    P_NextRow(y);
    const double total = f_TrolPassTotalLength(w);
    // One verdict for the whole table: the total length has to lie within 0 and 100.
    const bool ok = f_TrolInLimits(0, total, 100);
    // Head and first pass line are remembered because the colour bands can be drawn only once the
    // end of the table is known.
    const std::int32_t headTop = y;
    P_Labels4(&form, y,
              {{{14, f_Text1(st[pass_text::CrossSection]) + " A (cm) x B (cm)"},
                {32, f_Text1(st[pass_text::Length]) + " (m)"},
                {40, f_Text1(st[pass_text::WallThickness]) + " (cm)"},
                {50, f_Text1(st[pass_text::Turns])}}});
    const std::int32_t passTop = y;
    // One entry per column number k of P_TrolPassRow, which reads entry k - 1; the turns use the
    // last one.
    const std::array<std::int32_t, 5> columns{15, 23, 33, 41, 50};
    const int n = pass_count(h);
    for (int j = 1; j <= n; ++j) {
        P_TrolPassRow(&form, y, columns, ok, "SB_F5CopyTuerD", st[pass_text::CopyDown], j, w);
        // The same step of line height plus 4 is part of the page height formula above; change
        // both together.
        y += f_LineHeight() + 4;
    }
    const vx::TColourScheme& colours = vx::gForms.Colours;
    // The bands meet at passTop - 2, so the head colour passes into the table colour without a
    // gap.
    P_RowBand(&form, headTop - 2, passTop - 2, colours.TableBand, false);
    P_RowBand(&form, passTop - 2, y, colours.Band, false);
    y = f_FreeHeight(form, y, 2);
    P_RowBand(&form, y - 4, y - 4, colours.TableBand, true);
    // The total sits at column 33, under the lengths, and carries no unit because the column head
    // already names metres.
    P_Labels2(&form, y,
              {{{14, f_Text1(st[pass_text::Whole]) + " / " + f_Text1(st[pass_text::PassLength])},
                {33, f_RealToStr(total)}}});
}

// ---- page 81 ----------------------------------------------------------------------------

void PA_TrolHeatStorage(TvxForm& form)
{
    // This page has no input rows: it puts figures from the project record and from the calculated
    // results side by side as plain labels.
    const int w = f_TrolPageStart(form, pass_text::Dimensions, 0);
    TWerzE& e = EDaten.WerzE[w];
    const TGO& g = e.GO;
    const TGOErg& gr = GOErg[w];
    const THGZErg& hr = HGZErg[w];
    std::int32_t y = 12;
    std::int32_t x = 0;
    P_SetNavPlace(&form, y, x);
    summary_row(form, y, st[pass_text::HeatOutputOfMasonryHeater], value_text(g.QN, vx::qPower));
    P_SeparatorRow(&form, y, kSummaryColumn);
    // Output, efficiency and heat input all come from element 2 of their arrays; keep the index
    // the same in the three lines so they stay a matching set.
    summary_row(form, y, st[pass_text::NominalHeatOutput], value_text(e.QN[2], vx::qPower));
    summary_row(form, y, st[pass_text::Efficiency], value_text(e.Eta[2], vx::qRatio));
    summary_row(form, y, st[pass_text::NominalHeatInput], value_text(e.QF[2], vx::qPower));
    // Shown for a heater that f_WerzIsGrundofen accepts; for others the line is left out instead
    // of showing an empty value.
    if (f_WerzIsGrundofen(w))
        summary_row(form, y, st[pass_text::NominalOutputOfMasonryHeater], f_FmtPower(gr.QLeistungGO));
    P_HalfRow(y);
    summary_row(form, y, st[pass_text::ActiveSurface], value_text(g.AktiveOberflaeche, vx::qArea));
    summary_row(form, y, st[pass_text::SpecificHeatOutput], value_text(g.SpezifischeWaermeleistung, vx::qHeatFlux));
    summary_row(form, y, st[pass_text::HeatingSurfaceTemperature],
                value_text(g.Heizflaechentemperatur, vx::qTemperature));
    P_HalfRow(y);
    // One stored value, Speicherdauer, answers to both terms, so the caption joins the two words.
    summary_row(form, y, f_Text1(st[pass_text::StorageTime]) + " / " + f_Text1(st[pass_text::HeatReleaseTime]),
                value_text(g.Speicherdauer, vx::qTimeH));
    summary_row(form, y, st[pass_text::FuelQuantity], value_text(g.Brennstoffmenge, vx::qMass));
    summary_row(form, y, st[pass_text::BurningTime], value_text(g.Abbranddauer, vx::qTimeH));
    summary_row(form, y, st[pass_text::FuelThroughput], value_text(g.Brennstoffdurchsatz, vx::qMassFlowH));
    if (f_TrolGOAActive()) {
        P_HalfRow(y);
        summary_row(form, y, f_Text1(st[pass_text::Bypass]) + " " + f_Text1(st[pass_text::CrossSection]),
                    f_FmtValueUnit(vx::qArea, 2, hr.ABypass));
        P_HalfRow(y);
        // The order is tied to the loop below: the index is also the kind passed to
        // P_TrolRangeText, with 0 for the fire chamber, 1 for the passes and 2 for the cladding.
        const int wallTexts[] = {pass_text::FireChamberWallThickness, pass_text::PassWallThickness,
                                 pass_text::CladdingWallThickness};
        for (int kind = 0; kind < 3; ++kind) {
            std::string range;
            P_TrolRangeText(g.Bauart.Code, kind, range);
            // A copy, so the extra label shares the line of the summary row that follows.
            std::int32_t rowY = y;
            P_LabelRightCol(&form, rowY, kSummaryColumn + 14, st[pass_text::WallThicknessLabel]);
            summary_row(form, y, st[wallTexts[kind]], range);
        }
    }
    P_HalfRow(y);
    summary_row(form, y, st[pass_text::FluePassCharacteristicValue],
                f_FmtValueUnit(vx::qPassCharacteristic, 1, f_RoundDecimals(1, hr.KennwertHGZ)));
    summary_row(form, y, st[pass_text::HeatLoadOfFluePasses], f_FmtValueUnit(vx::qPassHeatLoad, 1, hr.WaermeHGZ));
    // If either temperature is undefined, the drop is undefined too; subtracting would mix the
    // marker value into a plausible-looking number. With 823 before and 453 after the passes the
    // drop is 370.
    const double drop = f_IsUndefined(hr.TWVorHGZ) || f_IsUndefined(hr.TWNachHGZ) ? Undefiniert
                                                                                   : hr.TWVorHGZ - hr.TWNachHGZ;
    summary_row(form, y, st[pass_text::TemperatureDropInFluePasses], f_FmtValueUnit(vx::qTemperature, 1, drop));
    P_HalfRow(y);
}

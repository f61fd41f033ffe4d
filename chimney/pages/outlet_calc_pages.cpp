// The two calculation pages below the outlet-height page: the roof pitch
// from a triangle on the roof (old rules, page 158) and the detailed
// distances of the 2021 rules (page 159). Both write their result into the
// outlet-height page through a take-over button and return to it.
#include "chimney/pages/outlet_pages.h"
#include "core/ids/page_ids.h"

#include "chimney/outlet_2021.h"
#include "chimney/outlet_rules.h"
#include "chimney/roof_geometry.h"
#include "chimney/pages/page_helpers.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <string>

namespace {

using vx::chimney_pages::rec;

// Row builders take this column number, while pictures need pixels: at 12 pixels a column, 16
// columns give the 192 used to place the picture on the roof pitch page.
constexpr std::int32_t kColumns = 16;

// The texts of the outlet-height page, by their number in the text table.
namespace outlet_text {
constexpr int ProofTitle = 468;                 // Outlet conditions (1st BImSchV)
constexpr int FromYear2022 = 469;               // (from 2022)
constexpr int UntilYear2021 = 470;              // (until 2021)
constexpr int RoofGeometry = 404;               // Roof geometry
constexpr int OutletHeight = 409;               // Outlet height
constexpr int DetailedCalculation = 979;        // Detailed calculation
constexpr int CalculationMethod = 336;          // Calculation method
constexpr int RoofPitch = 553;                  // Roof pitch
constexpr int DistanceToRidge = 107;            // Distance to the ridge
constexpr int DistanceToEaves = 109;            // Distance to the eaves
constexpr int TotalDistance = 966;              // Total distance
constexpr int VerticalDistance = 2238;          // Vertical distance
constexpr int HorizontalDistance = 2570;        // Horizontal distance
constexpr int HeightAboveRidge = 1198;          // Height above the ridge
constexpr int HeightAboveRoof = 1199;           // Height above the roof surface
constexpr int OutletHeightCalculation = 96;     // Calculation of the outlet height
constexpr int TakeOverTheValues = 2435;         // Take over the values
constexpr int Check = 1125;                     // Check
constexpr int ValuesOnSite = 2777;              // Values on site
constexpr int ValuesFound = 396;                // Values found
constexpr int RoofBelowRidge = 1203;            // Height of the roof below the ridge
constexpr int RoofBelowOutlet = 1204;           // Height of the roof below the outlet
constexpr int ChimneyHeight = 2183;             // Height of the chimney
constexpr int Result = 212;                     // Result
constexpr int RoofPitchTakenIntoAccount = 864;  // Roof pitch taken into account
} // namespace outlet_text

// The help topics (F1) of its rows; a row's list of values has the same id.
namespace outlet_help {
constexpr std::int32_t CalculationMethod = 17050;
// the order in which the four roof values are given and computed
constexpr std::int32_t CalculationOrder = 17030;
constexpr std::int32_t Height = 17070;
constexpr std::int32_t VerticalDistance = 17071;
constexpr std::int32_t HorizontalDistance = 17072;
constexpr std::int32_t Pitch = 17073;
constexpr std::int32_t TotalDistanceCheck = 17061;
constexpr std::int32_t TakeOverTheValues = 1990;
constexpr std::int32_t RoofPitch = 17023;
constexpr std::int32_t DistanceToRidgeCheck = 17038;
constexpr std::int32_t DistanceToEavesCheck = 17037;
constexpr std::int32_t HeightAboveRoofCheck = 17039;
constexpr std::int32_t ValuesOnSite = 17065;
constexpr std::int32_t ValuesFound = 17060;
} // namespace outlet_help
// The largest signed 32-bit number. It is given as both the usual and the hard upper bound of a
// row, so that in practice no height is refused for being too large.
constexpr double kUnlimited = 2147483647;

// The take-over runs before the page switch, so that the outlet position page already finds the
// new values when it is shown.
void take_over_roof_geometry()
{
    P_TakeOverRoofGeometry();
    P_GotoPage(page_id::OutletPosition);
}

// Keeps the same order as the roof geometry: first take over, then leave the page.
void take_over_outlet_2021()
{
    P_TakeOverOutlet2021();
    P_GotoPage(page_id::OutletPosition);
}

// Adapts the info function to the click handler of a speed button, which receives the button. The
// argument stays unnamed because the text shown does not depend on it.
void click_calc_method_info(TDatSB&) { P_ShowCalcMethodInfo(); }

// The take-over row at the foot of both pages.
void take_over_row(TvxForm& form, std::int32_t& y, TRowProc run)
{
    P_SeparatorRow(&form, y, 1);
    // Label and button share one line, so each gets its own copy of y to advance. Passing y itself
    // to both would put the button below the label.
    std::int32_t labelY = y;
    P_LabelLeft(&form, labelY, kColumns, vx::text(outlet_text::TakeOverTheValues));
    std::int32_t buttonY = y - 8;
    P_RowButton(&form, buttonY, kColumns,
                {.Layout = "0.P26", .Caption = "", .InfoIds = {outlet_help::TakeOverTheValues}},
                // The label beside it names the button: its 26 pixels hold
                // only the picture.
                {.Height = 27, .OnExecute = run, .Glyph = "SB_Reset"});
    // The button starts 8 pixels higher than the label but is 27 pixels high, so either may end
    // lower; the next row has to clear both.
    y = std::max(labelY, buttonY);
}

// ---- page 158 ---------------------------------------------------------------------

struct GeometryRow {
    // A member pointer and not an address: the description is independent of a record until the
    // page applies it to the current one with b.*(value).
    TZahl TBImschV::* value;
    int caption;
    const char* symbol;
    std::int32_t topic;
    // Passed to the row as OnList and so supplies the entries of its list; onCommit runs after an
    // input, with NoCallback where nothing has to follow.
    TRowProc fill;
    TRowProc onCommit;
    // The three lengths rely on this default; the pitch row alone replaces it with its own range.
    vx::TRange range = vx::TRange::RoofDistance;
};

// Maps one digit of the calculation order to its row: 1 chimney height, 2 vertical distance, 3
// horizontal distance, 4 roof pitch. The default branch would take any other digit for the pitch,
// so the caller has to filter out digits outside 1 to 4 first.
GeometryRow geometry_row(int digit)
{
    switch (digit) {
    case 1: return {&TBImschV::calHoehe, outlet_text::ChimneyHeight, "(hs)", outlet_help::Height, P_FillLengthList,
                    P_HsChanged};
    case 2: return {&TBImschV::calSenk, outlet_text::VerticalDistance, "(S)", outlet_help::VerticalDistance,
                    P_FillLengthList, P_SChanged};
    case 3: return {&TBImschV::calWaag, outlet_text::HorizontalDistance, "(d)", outlet_help::HorizontalDistance,
                    P_FillLengthList, NoCallback};
    default: return {&TBImschV::calNeig, outlet_text::RoofPitch, "(a)", outlet_help::Pitch, P_FillPitchList,
                     P_PitchChanged, vx::TRange::RoofPitch};
    }
}

} // namespace

// Builds the triangle page from the digits of calAuswahl.Code, which give the order of the four
// values. The first two are inputs, the last two results: 4123 asks for pitch and chimney height
// and computes the vertical and the horizontal distance. The digits also decide where heading and
// picture go, because these are placed when the loop reaches position 1 and position 3.
void PA_OutletCalc(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    TBImschV& b = rec();
    PageCaptionOverride = f_JoinTexts({vx::text1(outlet_text::ProofTitle), " ", vx::text1(outlet_text::UntilYear2021),
                                       " - ",
                                         vx::text1(outlet_text::RoofGeometry)});
    P_SetOutletPagePictures(form.PageNo);
    const std::string order = std::to_string(b.calAuswahl.Code);
    // When the pitch leads the order, it comes from the roof pitch chosen on the position page,
    // whose code carries the degrees above 1000: 1035 % 1000 gives 35. This has to happen before
    // the solver reads calNeig.
    if (!order.empty() && order[0] == '4') b.calNeig.Value = b.Dachneigung.Code % 1000;
    std::int32_t y = 0;
    int position = 0;
    for (char c : order) {
        const int digit = c - '0';
        // A digit without a row is skipped before position is raised, so it cannot shift the
        // border between given and computed values.
        if (digit < 1 || digit > 4) continue;
        ++position;
        if (position == 1) {
            P_HalfRow(y);
            P_HeadingRight(&form, y, kColumns, vx::text(outlet_text::DetailedCalculation));
            P_QuarterRow(y);
            // 1234 and 4321 are the smallest and the largest number that can be formed by using
            // each of the digits 1 to 4 once, so every possible order lies between them.
            P_RowSelect(&form, y, kColumns,
                        {.Layout = "N.R", .Caption = vx::text(outlet_text::CalculationMethod), .Value = &b.calAuswahl,
                         .InfoIds = {outlet_help::CalculationOrder},
                         .OnCommit = P_MarkOutletDetailStale},
                        {.LowestCode = 1234, .HighestCode = 4321, .ListIds = {outlet_help::CalculationOrder}});
            P_HalfRow(y);
        }
        // The third digit is the first computed value, so the picture and the heading for the
        // results are put here, between inputs and results.
        if (position == 3) {
            P_SeparatorRow(&form, y, 1);
            std::int32_t x = -(kColumns * 12);
            P_AddPicture(&form, x, y, 283, 147, "biv_calc", st[outlet_text::OutletHeightCalculation], false,
                         vx::widgets::clWhite);
            // The picture is 147 pixels high; the other 6 are the gap before the separator.
            y += 153;
            P_SeparatorRow(&form, y, 1);
            P_HeadingRight(&form, y, kColumns, vx::text(outlet_text::ValuesFound));
            P_QuarterRow(y);
        }
        // Solving comes before the row is built, so that the row shows a number that fits the
        // current inputs. The order code goes along because it tells the solver which two values
        // are given.
        P_SolveRoofGeometry(b.calAuswahl.Code, b.calHoehe, b.calSenk, b.calWaag, b.calNeig);
        const GeometryRow g = geometry_row(digit);
        TZahl& z = b.*(g.value);
        // The given two are typed; the computed two follow the solver.
        z.State = position >= 3 ? 129 : 0;
        // The usual upper bound is 100 unless the hard maximum is lower: a range ending at 80
        // would give 80 for both. Without the minimum the usual range could reach beyond what the
        // row accepts.
        P_RowReal(&form, y, kColumns,
                  {.Layout = "N.R.E", .Caption = f_JoinTexts({vx::text(g.caption), " ", g.symbol}), .Value = &z,
                   .InfoIds = {g.topic}, .OnCommit = g.onCommit, .OnList = g.fill},
                  {.RangeLow = 0, .RangeHigh = std::min(100.0, vx::range_max(g.range)),
                   .MinValue = vx::range_min(g.range), .MaxValue = vx::range_max(g.range), .ListIds = {g.topic}});
    }
    // Moves the take-over row down to three lines above the foot of the page. If the rows already
    // reach further, their y stays, so nothing overlaps.
    y = std::max(y, form.TargetClientHeight - 3 * f_LineHeight());
    take_over_row(form, y, take_over_roof_geometry);
}

// ---- page 159 ---------------------------------------------------------------------

namespace {

// Describes one distance input of the 2021 page. distance() hands it out by value, so a caller can
// change the bounds of its copy for one method without affecting the other rows.
struct DistanceRow {
    TZahl TBImschV::* value;
    std::string caption;
    std::int32_t topic;
    // usual ends the usual range and limit is the hard maximum; low serves as the lower end of
    // both. It stays 0 unless a caller raises it.
    double usual, limit, low = 0;
};

std::string h1_caption()
{
    // The reference changes at code 1020: 1019 still gives the height above the roof surface, 1020
    // the height above the ridge. The h2 caption and the extra result line change at the same code
    // and have to move with it.
    return f_JoinTexts({vx::text(rec().DachneigungKalk.Code >= 1020 ? outlet_text::HeightAboveRidge : outlet_text::HeightAboveRoof),
                        " (h1)"});
}

// Looks up a distance by key: 't' eaves, 'f' ridge, 'A' total; any other key, here 'h', gives the
// height h1. The bounds of the total, 50 and 100, are the sums of the two partial distances'
// bounds, 25 + 25 and 50 + 50.
DistanceRow distance(char which)
{
    switch (which) {
    case 't': return {&TBImschV::At_Abstand, vx::text(outlet_text::DistanceToEaves) + " (At)",
                      outlet_help::DistanceToEavesCheck, 25, 50};
    case 'f': return {&TBImschV::Af_Abstand, vx::text(outlet_text::DistanceToRidge) + " (Af)",
                      outlet_help::DistanceToRidgeCheck, 25, 50};
    case 'A': return {&TBImschV::A_Abstand, vx::text(outlet_text::TotalDistance) + " (A)",
                      outlet_help::TotalDistanceCheck, 50, 100};
    default: return {&TBImschV::h1_Abstand, h1_caption(), outlet_help::HeightAboveRoofCheck, 5, 10};
    }
}

void distance_row(TvxForm& form, std::int32_t& y, const DistanceRow& d, TRowProc onCommit)
{
    // The row gets the address of the field in the working record, so an input lands there
    // directly. Help differs from row to row, but the list is the common one for found values.
    P_RowReal(&form, y, kColumns,
              {.Layout = "N.R.E", .Caption = d.caption, .Value = &(rec().*(d.value)), .InfoIds = {d.topic},
               .OnCommit = onCommit},
              {.RangeLow = d.low, .RangeHigh = d.usual, .MinValue = d.low, .MaxValue = d.limit,
               .ListIds = {outlet_help::ValuesFound}});
}

void result_line(TvxForm& form, std::int32_t& y, const std::string& text, bool ok)
{
    vx::outlet_result_line(form, y, text, ok);
    P_HalfRow(y);
}

// The heading and the choice of the calculation method with its info button.
void method_rows(TvxForm& form, std::int32_t& y, TBImschV& b)
{
    P_HeadingRight(&form, y, kColumns, vx::text(outlet_text::DetailedCalculation));
    P_QuarterRow(y);
    // Remembers the top of the row, because the row builder moves y on and the info button belongs
    // beside the row just built.
    const std::int32_t methodY = y;
    P_RowSelect(&form, y, kColumns,
                {.Layout = "N.12", .Caption = vx::text(outlet_text::CalculationMethod), .Value = &b.calAuswahl2021,
                 .InfoIds = {outlet_help::CalculationMethod}, .OnCommit = P_MethodChanged},
                {.LowestCode = 1, .HighestCode = 4, .ListIds = {outlet_help::CalculationMethod}});
    P_SpeedButton(&form,
                  {.Top = methodY - 4, .Glyph = "SB_Info", .Hint = f_CalcMethodHint(),
                   .OnClick = click_calc_method_info});
    P_HalfRow(y);
}

// The method's distance, the picture of the roof and the two checks the
// method asks, each with the statement it confirms.
void check_rows(TvxForm& form, std::int32_t& y, TBImschV& b, std::int32_t method,
                const vx::Outlet2021Statements& s, const std::string& picture)
{
    // Ties the tick in the record to its caption, help topic and statement. The statement is a
    // pointer into the caller's Outlet2021Statements, which therefore has to be filled and stay
    // alive while the rows are built.
    struct CheckRow {
        TAuswahlCode* value;
        std::string caption;
        std::int32_t topic;
        const std::string* statement;
    };
    const CheckRow checkAf{&b.Af_AbstandOK, vx::text(outlet_text::DistanceToRidge) + " (Af)",
                           outlet_help::DistanceToRidgeCheck, &s.af};
    const CheckRow checkAt{&b.At_AbstandOK, vx::text(outlet_text::DistanceToEaves) + " (At)",
                           outlet_help::DistanceToEavesCheck, &s.at};
    const CheckRow checkH1{&b.h1_AbstandOK, h1_caption(), outlet_help::HeightAboveRoofCheck, &s.h1};
    // A distance typed as input is not asked again as a check. Method 1 takes At and checks Af and
    // h1, method 2 takes Af and checks At and h1, method 3 takes A and checks Af and h1, method 4
    // takes h1 and checks Af and At. The start pair fits methods 1 and 3; the other two replace
    // one entry.
    CheckRow checks[2] = {checkAf, checkH1};
    switch (method) {
    case 1: distance_row(form, y, distance('t'), NoCallback); break;
    case 2:
        distance_row(form, y, distance('f'), NoCallback);
        checks[0] = checkAt;
        break;
    case 3: distance_row(form, y, distance('A'), P_AChanged); break;
    default:
        distance_row(form, y, distance('h'), NoCallback);
        checks[1] = checkAt;
        break;
    }
    // Adds neither picture nor separators when no picture name was found, and the checks then
    // follow the distance directly.
    P_AddCalcPictureRow(form, picture, y);
    P_HeadingRight(&form, y, kColumns, vx::text(outlet_text::Check));
    for (const CheckRow& c : checks)
        P_RowCheck(&form, y, kColumns,
                   {.Layout = "N.X", .Caption = c.caption, .Value = c.value, .InfoIds = {c.topic},
                    .OnCommit = P_MarkOutletDetailStale},
                   {.Text = *c.statement});
}

// The values on site, when they are given: the method's distances and the
// heights found on the roof.
void site_value_rows(TvxForm& form, std::int32_t& y, TBImschV& b, std::int32_t method)
{
    P_QuarterRow(y);
    // These rows complete the distance typed further up: methods 1 and 2 add the other partial
    // distance and h1, method 3 adds both partial distances and h1, and method 4, where h1 is
    // already given, adds both partial distances.
    DistanceRow af = distance('f'), at = distance('t');
    switch (method) {
    case 1:
        distance_row(form, y, af, P_UpdateTotalDistance);
        distance_row(form, y, distance('h'), NoCallback);
        break;
    case 2:
        distance_row(form, y, at, P_UpdateTotalDistance);
        distance_row(form, y, distance('h'), NoCallback);
        break;
    case 3:
        // With the total given, each part is bounded by functions instead of the fixed 25 and 50.
        // Both copies get the same bounds, and each row has its own commit handler.
        af.usual = at.usual = f_AfAtUsualMax();
        af.limit = at.limit = f_AfAtMax();
        distance_row(form, y, af, P_AfChangedMethodA);
        distance_row(form, y, at, P_AtChangedMethodA);
        distance_row(form, y, distance('h'), NoCallback);
        break;
    default:
        distance_row(form, y, af, P_UpdateTotalDistance);
        // Here the distance to the eaves starts at 0.4 instead of 0, for the usual range as well
        // as for the hard minimum.
        at.low = 0.4;
        distance_row(form, y, at, NoCallback);
        break;
    }
    P_QuarterRow(y);
    P_HeadingRight(&form, y, kColumns, vx::text(outlet_text::ValuesFound));
    // For whole codes, above 1019 is the same border as from 1020 on in h1_caption(), so both
    // captions refer to the ridge or to the outlet and roof surface together.
    const std::string h2 = vx::text(b.DachneigungKalk.Code > 1019 ? outlet_text::RoofBelowRidge
                                                                   : outlet_text::RoofBelowOutlet) +
                           " (h2)";
    for (const auto& [value, caption] : {std::pair{&b.h2_UnterhalbFW, h2},
                                         std::pair{&b.h_SchornsteinHW, vx::text(outlet_text::ChimneyHeight) + " (h)"}})
        P_RowReal(&form, y, kColumns,
                  {.Layout = "N.R.E", .Caption = caption, .Value = value, .InfoIds = {outlet_help::ValuesFound}},
                  {.RangeLow = 0, .RangeHigh = kUnlimited, .MinValue = 0, .MaxValue = kUnlimited,
                   .ListIds = {outlet_help::ValuesFound}});
}

// The three conditions the outlet meets or not, and the take-over.
void result_rows(TvxForm& form, std::int32_t& y, const TBImschV& b)
{
    // Fetched once, so that the three lines below show one consistent evaluation.
    const vx::Outlet2021Results shown = vx::outlet_2021_results();
    P_SeparatorRow(&form, y, 1);
    P_HeadingRight(&form, y, kColumns, vx::text(outlet_text::Result));
    result_line(form, y, f_JoinTexts({"Af", " < ", "At"}), shown.near);
    result_line(form, y, f_JoinTexts({"h1", " > ", "Af"}), shown.above);
    result_line(form, y, "h1 " + P_OutletHeightTextCm(), shown.min);
    // Shown below code 1020 only and passed as met without a test, since it is a statement about
    // the calculation and not a condition.
    if (b.DachneigungKalk.Code < 1020) result_line(form, y, vx::text(outlet_text::RoofPitchTakenIntoAccount), true);
    P_QuarterRow(y);
    take_over_row(form, y, take_over_outlet_2021);
}

} // namespace

// Builds the 2021 page from top to bottom: method, pitch, the method's distance, checks, optional
// site values, results. The method code is read once at the start and steers the page size as well
// as the rows, so both match.
void PA_OutletHeight(TvxForm& form)
{
    TBImschV& b = rec();
    const std::int32_t method = b.calAuswahl2021.Code;
    const bool all = b.BauseitigeWerte.Code == 2;
    std::int32_t band = 0;
    // Site values need more room: 39 instead of 33, and 40 for method 3, which lists three
    // distances where the other methods list two.
    P_PageGeometry(form, 50, -2, -1, !all ? 33 : method == 3 ? 40 : 39, band, true);
    PageCaptionOverride = f_JoinTexts({vx::text2(outlet_text::ProofTitle), " ", vx::text2(outlet_text::FromYear2022),
                                       " - ", vx::text1(outlet_text::OutletHeight)});
    P_SetOutletPagePictures(form.PageNo);

    std::int32_t y = 0;
    method_rows(form, y, b);

    vx::Outlet2021Statements s;
    // Has to come before check_rows, which takes the texts of its ticks from s.
    vx::prepare_outlet_2021_calc(s);
    std::string picture;
    P_BImSchV2021CalcName(b.DachneigungKalk.Code, picture);
    P_RowSelect(&form, y, kColumns,
                {.Layout = "N.12", .Caption = vx::text(outlet_text::RoofPitch) + " (a)", .Value = &b.DachneigungKalk,
                 .InfoIds = {outlet_help::RoofPitch}, .OnCommit = P_MarkOutletDetailStale},
                {.LowestCode = 1000, .HighestCode = 2147483647, .ListIds = {outlet_help::RoofPitch}});
    check_rows(form, y, b, method, s, picture);

    P_SeparatorRow(&form, y, 1);
    // The heading on the left and the tick on the right share a line; the heading works on a copy
    // of y, and the lower end of the two counts.
    std::int32_t headY = y;
    P_HeadingLeft(&form, headY, kColumns, vx::text(outlet_text::ValuesOnSite));
    P_RowCheck(&form, y, kColumns,
               {.Layout = "N.A", .Caption = "", .Value = &b.BauseitigeWerte, .InfoIds = {outlet_help::ValuesOnSite},
                .OnCommit = P_MarkOutletDetailStale});
    y = std::max(y, headY);
    // The tick just above decides about these rows: code 2 shows them, any other code leaves the
    // results directly below it.
    if (all) site_value_rows(form, y, b, method);
    result_rows(form, y, b);
}

// The builders of the outlet pages: the position page and its detail
// (chimney/pages/outlet_pages.cpp), the roof pitch and the outlet height.
void P_RoofGeometryPage(TvxForm& form) { PA_OutletCalc(form); }
void P_OutletCalc2021Page(TvxForm& form) { PA_OutletHeight(form); }

void P_RegisterOutletPages()
{
    P_RegisterPageBuilder(page_id::OutletPosition, P_OutletPage);
    // Both position pages share one builder; it chooses its content by the rule version in the
    // record and uses the page number for the pictures.
    P_RegisterPageBuilder(page_id::OutletPositionDetail, P_OutletPage);
    P_RegisterPageBuilder(page_id::RoofPitch, P_RoofGeometryPage);
    P_RegisterPageBuilder(page_id::OutletHeight, P_OutletCalc2021Page);
}

/*
 * Builds the page on which the draught values and characteristic curves of a heat generator are
 * edited, and fills the two diagrams that picture those curves. PA_WerzDiagram places the draught
 * rows first, then the characteristic code picks the draught or the temperature branch and the
 * load to show. In both branches the coefficients are preset before the diagram and the
 * coefficient rows use them. The curve functions receive nothing but x and read the current heat
 * generator from EDaten, so a diagram must be requested for that same one. Draught magnitudes are
 * edited in a buffer in gHeaterPages and copied back on commit.
 */
#include "heaters/pages/heater_detail_pages.h"

#include "calc/heaters/heater_limits.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/symbols/formula_symbols.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "core/values/value_codec.h"
#include "core/values/value_ranges.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/heater_detail_callbacks.h"
#include "heaters/pages/heater_output_page.h"
#include "heaters/pages/heater_pages_state.h"
#include "heaters/pages/page_helpers.h"
#include "print/print_service.h"
#include "shell/project/current_items.h"
#include "texts/captions/heater_texts.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"

#include <algorithm>
#include <array>

namespace {

using vx::heater_pages::kHighestCode;
using vx::heater_pages::load_heading;

// The texts of the characteristic page, by their number in the text table.
namespace curve_text {
// The "%%" inside a caption marks a line break; with_breaks turns it into one before the caption
// reaches the page.
constexpr int Curve2Coefficients = 332;          // Curve 2%%coefficients
constexpr int IndependentOfTheDraught = 923;     // independent of the draught
constexpr int FanPressure = 969;                 // Fan pressure
constexpr int PressureLossOfHeater = 1162;       // Pressure loss of the heat generator
constexpr int DraughtFromTheCatalogue = 1173;    // Draught from the catalogue
constexpr int Curve1Coefficients = 1242;         // Curve 1%%coefficients
constexpr int Information = 1253;                // Information
constexpr int CharacteristicCurves = 1344;       // Characteristic curves
constexpr int Characteristic = 1345;             // Characteristic
constexpr int DraughtComputed = 1788;            // Draught computed
constexpr int ExhaustBackPressure = 1952;        // Exhaust back pressure
constexpr int PositivePressure = 2425;           // Positive pressure
constexpr int Draught = 2702;                    // Draught
} // namespace curve_text

// The help topics (F1) of the rows.
namespace curve_help {
constexpr std::int32_t Pressures = 6210;
constexpr std::int32_t Characteristic = 6510;
// the coefficient rows of the draught and of the temperature curves
constexpr std::int32_t DraughtCoefficients = 6520;
constexpr std::int32_t TemperatureCoefficients = 6530;
} // namespace curve_help

// The selection lists of the rows.
namespace curve_list {
constexpr std::int32_t Pressures = 6260;
// Tied to the help topic: renumbering the topic also moves the list, and the same holds for the
// two coefficient bases below.
constexpr std::int32_t Characteristics = curve_help::Characteristic; // list 6510
// the value lists of the coefficients: base + the coefficient's index
constexpr std::int32_t DraughtCoefficientsBase = curve_help::DraughtCoefficients;         // list 6520 + i
constexpr std::int32_t TemperatureCoefficientsBase = curve_help::TemperatureCoefficients; // list 6530 + i
} // namespace curve_list

// Looks up the current heat generator on every call, so the curve functions follow a change of
// selection without being set up again.
const TKennlinie& curves() { return EDaten.WerzE[f_CurrentWerzNo()].Kennlinie; }

// Evaluates the five draught coefficients of one load. The load is the first index (1 or 2) and
// the coefficient the second (0 to 4); the plain values are copied out because f_Polynomial takes
// an array of doubles.
double draught_poly(const vx::Arr2<TZahl, 1, 2, 0, 4>& c, int load, double x)
{
    std::array<double, 5> k{};
    for (int i = 0; i <= 4; ++i) k[static_cast<std::size_t>(i)] = c(load, i).Value;
    return f_Polynomial(k, x);
}

double temperature_law(const vx::Arr2<TZahl, 1, 2, 0, 2>& c, int load, double x)
{
    const std::array<double, 3> k{c(load, 0).Value, c(load, 1).Value, c(load, 2).Value};
    // The limit moves with the first coefficient: with k[0] = 160 it is 1160.
    return f_PowerLawCapped(k, x, k[0] + 1000.0);
}

std::string formatted(double v) { return f_RealToStr(f_RoundDecimals(1, v)); }

std::string symbol(int id)
{
    std::string s;
    P_FormulaSymbol(id, 1, s);
    return s;
}

// Sets what both diagrams share. It has to run before a caller fills in the Y axis, the curve
// functions and the hint, because it starts by initialising the whole record. The X axis runs from
// 0 to 2.2, with ticks at 0, 1 and 2.
void diagram_frame(TDiagRec& d)
{
    P_DiagInit(d);
    d.CurveCount = 2;
    d.Width = 196;
    d.Height = 170;
    d.MarginLeft = 40;
    d.MarginBottom = 40;
    d.XMin = 0;
    d.XMax = 2.2;
    d.XCaption = symbol(17030);
    d.XTicks = "L1 0,0;L2 1,0;L1 2,0";
    for (int i = 1; i <= 2; ++i) {
        d.CurveXFrom[i] = 0;
        d.CurveXTo[i] = 2.2;
        d.CurveWidth[i] = 2;
    }
    d.CurveColour[1] = 4213208;
    d.CurveColour[2] = 13080463;
}

// The draught magnitude row writes back into the page's PWX before the
// sign is applied.
void magnitude_changed()
{
    TWerzE& w = EDaten.WerzE[f_CurrentWerzNo()];
    // Both loads are copied although one row was edited. The draught rows filled both magnitudes
    // from PWX beforehand, so the untouched load gets its own value back.
    for (int l = 1; l <= 2; ++l) w.PWX[l].Value = vx::gHeaterPages.PWMagnitude[l].Value;
    P_WerzPWSignChanged();
}

void show_exchanger_info(TDatSB&) { P_ShowWTEInfo(); }

// The heading of a load column, 4 px up, over a separator line.

std::string with_breaks(int text)
{
    std::string s = f_Text1(st[text]);
    vx::replace_all(s, "%%", "\n");
    return s;
}

// The coefficient rows of the shown load: the curve while firing under
// its letter at the column, the curve at rest beside it without caption.
template <int High>
void coefficient_rows(TvxForm& form, std::int32_t& y, std::int32_t c, vx::Arr2<TZahl, 1, 2, 0, High>& in,
                      vx::Arr2<TZahl, 1, 2, 0, High>& out, int l, const char* letter, vx::TRange range,
                      std::int32_t topic, std::int32_t listBase, bool editable)
{
    // Both coefficient columns start from this line, which keeps coefficient i of the two curves
    // side by side.
    const std::int32_t top = y;
    for (int i = 0; i <= High; ++i) {
        // Row i is captioned with the letter and its index, such as "b3", and uses list listBase +
        // i, so b3 with base 6520 opens list 6523.
        TMV* row = P_RowReal(&form, y, c,
                             {.Layout = "N.R", .Caption = letter + std::to_string(i), .Value = &in(l, i),
                              .InfoIds = {topic}, .OnCommit = P_WerzRefresh},
                             {.RangeLow = -100, .RangeHigh = 100, .MinValue = vx::range_min(range),
                              .MaxValue = vx::range_max(range), .ListIds = {listBase + i}});
        // Locks the captioned column alone; the second column stays editable. The row pointer is
        // tested because the builder may return none.
        if (row && !editable) row->Editable = 0;
    }
    std::int32_t oy = top;
    for (int i = 0; i <= High; ++i)
        P_RowReal(&form, oy, c + 6,
                  {.Layout = "0.R", .Value = &out(l, i), .InfoIds = {topic}, .OnCommit = P_WerzRefresh},
                  {.RangeLow = -100, .RangeHigh = 100, .MinValue = vx::range_min(range),
                   .MaxValue = vx::range_max(range),
                   .ListIds = {listBase + i}});
    // Leaves the caller's cursor below the longer of the two columns.
    y = std::max(y, oy);
}

} // namespace

// At load 2 the drawn curve is more than the polynomial of the coefficient rows: the outlet
// pressure term and the exchanger's pressure drop are added to it.
double f_CurveBiNominal(double x)
{
    const int w = f_CurrentWerzNo();
    return draught_poly(curves().bi, 2, x) + f_HeaterOutletPressureTerm(w, 2) + f_WTPressureDrop(w, 2);
}
double f_CurveBiMinimal(double x) { return draught_poly(curves().bi, 1, x); }
double f_CurveBaNominal(double x) { return draught_poly(curves().ba, 2, x); }
double f_CurveBaMinimal(double x) { return draught_poly(curves().ba, 1, x); }
double f_CurveYiNominal(double x) { return temperature_law(curves().yi, 2, x); }
double f_CurveYiMinimal(double x) { return temperature_law(curves().yi, 1, x); }
double f_CurveYaNominal(double x) { return temperature_law(curves().ya, 2, x); }
double f_CurveYaMinimal(double x) { return temperature_law(curves().ya, 1, x); }

// Fills d with the draught curves of one load. A heat generator number outside 1 to 30 is clamped,
// and a load other than 1 counts as 2. The number w governs the axis and the hint, while the
// curves come from the current heat generator, so the two must agree.
void P_KennlinieDraughtDiagram(TDiagRec& d, int w, int load)
{
    w = std::clamp(w, 1, 30);
    const int l = load == 1 ? 1 : 2;
    diagram_frame(d);
    const double p = f_WerzDraughtRequirement(w, l);
    // An undefined requirement centres the axis on 0. Otherwise the window reaches 100 Pa to
    // either side, so a requirement of 12 gives -88 to 112, with a tick at 12.
    const double centre = f_IsUndefined(p) ? 0.0 : p;
    d.YMin = centre - 100;
    d.YMax = centre + 100;
    d.YCaption = symbol(16180) + " (Pa)";
    d.YTicks = "L2 " + formatted(centre);
    // With a constant mass flow the first curve does not depend on the draught coefficients: the
    // zero callback takes its place, marked at x = 1.
    if (f_WerzConstMassFlow(w)) {
        d.CurveFunc[1] = f_ZeroCallback2;
        d.CurveMarkX[1] = 1.0;
    } else {
        d.CurveFunc[1] = l == 1 ? f_CurveBiMinimal : f_CurveBiNominal;
    }
    d.CurveFunc[2] = l == 1 ? f_CurveBaMinimal : f_CurveBaNominal;
    d.DiagHint = EDaten.WerzE[w].Kennlinie.Art.Text;
}

// The temperature counterpart of P_KennlinieDraughtDiagram, with the same clamping of w and load
// and the same need for w to be the current heat generator.
void P_KennlinieTempDiagram(TDiagRec& d, int w, int load)
{
    w = std::clamp(w, 1, 30);
    const int l = load == 1 ? 1 : 2;
    diagram_frame(d);
    const double t = f_WerzOutletTW(w, l);
    // The outlet temperature is converted to degrees Celsius for the axis; an undefined one is
    // shown as 0.
    const double tC = f_IsUndefined(t) ? 0.0 : t - vx::kCelsiusZero;
    d.YMin = 0;
    // The axis ends at 300 or at twice the outlet temperature, whichever is larger: 120 gives 300,
    // 160 gives 320.
    d.YMax = std::max(300.0, 2 * tC);
    // The literal is split because a hex escape takes in every hex digit that follows; joined, the
    // C would become part of the character code.
    d.YCaption = symbol(20200) + " (\xB0" "C)";
    d.YTicks = "T1 " + formatted(EDaten.WerzE[w].Kennlinie.ya(l, 0).Value) + ";L2 " + formatted(tC);
    d.CurveFunc[1] = l == 1 ? f_CurveYiMinimal : f_CurveYiNominal;
    d.CurveFunc[2] = l == 1 ? f_CurveYaMinimal : f_CurveYaNominal;
    d.DiagHint = EDaten.WerzE[w].Kennlinie.Art.Text;
}

// Lays out fan pressure, heater pressure loss and draught magnitude, with load 2 in column and
// load 1, where there is one, in column2. On return y stands below the longer column.
void P_WerzDraughtRows(TvxForm& form, std::int32_t& y, std::int32_t column, int w, std::int32_t column2)
{
    w = std::clamp(w, 1, 30);
    TWerzE& e = EDaten.WerzE[w];
    P_CopyHeaterValueState(w);
    P_WerzAlignDraughtSigns(w);
    TAuswahl& choice = vx::gHeaterPages.DraughtSignChoice;
    // The lowest state bit of load 2 stands for both loads, since P_WerzPWAutoSwitch sets or
    // clears it at both. A set bit gives code 2, a clear one code 1.
    choice.Code = (e.PW[2].State & 1) != 0 ? 2 : 1;
    const int choiceCaption = f_WerzHasMakerType(w) ? curve_text::DraughtFromTheCatalogue : curve_text::DraughtComputed;
    P_RowCheck(&form, y, column,
               {.Layout = "N.C", .Caption = st[choiceCaption], .Value = &choice, .OnCommit = P_WerzPWAutoSwitch});
    P_SeparatorRow(&form, y, column);
    const bool catalogue = f_WerzHasMakerType(w);
    const bool fanPressure = f_WerzHasFan(w) || f_WerzIsEngine(w);
    const std::int32_t top = y;
    std::int32_t bottom = y, signY = y;
    auto& magnitude = vx::gHeaterPages.PWMagnitude;
    // Counts down to the first load index, so a heat generator whose first index is 2 gets one
    // column.
    for (int l = 2; l >= f_FirstLoadIndex(w); --l) {
        // The draught must be derived from the pressures before it is split into magnitude and
        // sign, and both must happen before PWX is copied into the magnitude buffer below.
        P_HeaterDraughtFromPressures(w, l, catalogue);
        P_PWToMagnitudeAndSign(w);
        std::int32_t ly = top;
        const std::int32_t col = l == 2 ? column : column2;
        int o = l;
        std::string layout, heading;
        P_WerzLoadColumn(w, l, o, layout, heading, 1);
        load_heading(form, ly, col, heading);
        for (TZahl* z : {&e.PWG[l], &e.HGV[l], &e.PWG[o], &e.HGV[o]})
            if (z->Quantity == 0) z->Quantity = 14;
        const double low = 0, high = f_HeaterPWPlausMax(w, l), max = f_HeaterPWAdmMax(w, l);
        // The last digit of the category decides the caption: codes such as 6 or 16 show the
        // exhaust back pressure, others the fan pressure.
        const int fanCaption = e.Kategorie.Code % 10 == 6 ? curve_text::ExhaustBackPressure : curve_text::FanPressure;
        TMV* fan = P_RowRealEx(&form, ly, col,
                               {.Layout = layout, .Caption = st[fanCaption], .Value = &e.PWG[l],
                                .InfoIds = {curve_help::Pressures}, .OnCommit = P_WerzPWGChanged},
                               {.LinkedRec = &e.PWG[o], .RangeLow = low, .RangeHigh = high, .MinValue = 0,
                                .MaxValue = max, .ListIds = {curve_list::Pressures}});
        // Without a fan or an engine the value stays visible but cannot be edited.
        if (fan && !fanPressure) fan->Editable = 0;
        P_RowRealEx(&form, ly, col,
                    {.Layout = layout, .Caption = st[curve_text::PressureLossOfHeater], .Value = &e.HGV[l],
                     .InfoIds = {curve_help::Pressures}, .OnCommit = P_WerzHGVChanged},
                    {.LinkedRec = &e.HGV[o], .RangeLow = low, .RangeHigh = high, .MinValue = 0, .MaxValue = max,
                     .ListIds = {curve_list::Pressures}});
        // The rows edit this buffer in gHeaterPages and not PWX itself, because the sign is kept
        // apart; magnitude_changed reads the same buffer on commit.
        for (int k = 1; k <= 2; ++k) magnitude[k].Value = e.PWX[k].Value;
        // Remembers the line of the magnitude row so that the note in brackets can be set beside
        // it after the loop.
        signY = ly;
        P_RowRealEx(&form, ly, col,
                    {.Layout = layout, .Caption = f_SignCaptionOfWerz(w, 0), .Value = &magnitude[l],
                     .InfoIds = {curve_help::Pressures}, .OnCommit = magnitude_changed},
                    {.LinkedRec = &magnitude[o], .RangeLow = low, .RangeHigh = high, .MinValue = 0, .MaxValue = max,
                     .ListIds = {curve_list::Pressures}});
        bottom = std::max(bottom, ly);
    }
    const int first = f_FirstLoadIndex(w);
    const double a = e.PW[first].Value, b = e.PW[2].Value;
    // No note appears when both loads are zero. Otherwise one negative value is enough for
    // "positive pressure": -5 and 12 give that note, 5 and 12 give "draught".
    if (!(f_RealEQ(a, 0.0) && f_RealEQ(b, 0.0))) {
        const int note = f_RealLT(a, 0.0) || f_RealLT(b, 0.0) ? curve_text::PositivePressure : curve_text::Draught;
        P_LabelRight(&form, signY, column + 12, "(" + f_Text1(st[note]) + ")");
    }
    y = bottom;
}

// Builds the page from top to bottom. Since f_WerzDetailPageStart returns the current heat
// generator, w matches the one the curve functions read.
void PA_WerzDiagram(TvxForm& form)
{
    constexpr std::int32_t c = 26;
    std::int32_t y = 0;
    const int w = f_WerzDetailPageStart(form, c, st[curve_text::CharacteristicCurves], true, y);
    TWerzE& e = EDaten.WerzE[w];
    TKennlinie& k = e.Kennlinie;
    P_WerzDraughtRows(form, y, c, w, c + 6);
    P_SeparatorRow(&form, y, c);
    // Keeps the line below the draught rows, where both the information button and the diagram
    // start while y moves on with the input rows.
    const std::int32_t infoY = y;
    if (EDaten.WTE[w].Vorh.Code == 2)
        P_SpeedButton(&form, {.Top = infoY, .Glyph = "SB_Info", .Hint = st[curve_text::Information],
                              .OnClick = show_exchanger_info});
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[curve_text::Characteristic], .Value = &k.Art,
                 .InfoIds = {curve_help::Characteristic}, .OnCommit = P_WerzRefresh},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {curve_list::Characteristics},
                 .ListFilter = f_HeaterHasMinLoad(w) ? "T" : "V"});
    const bool constMass = f_WerzConstMassFlow(w);
    if (constMass) P_LabelRight(&form, y, c, "(" + f_Text1(st[curve_text::IndependentOfTheDraught]) + ")");
    P_QuarterRow(y);
    P_Labels2(&form, y,
              {TColumnText{c, with_breaks(curve_text::Curve1Coefficients)},
               TColumnText{c + 6, with_breaks(curve_text::Curve2Coefficients)}});
    // The characteristic code carries two choices: the last digit gives the load, the tens digit
    // the kind of curve. Code 11 means draught at load 1, 12 draught at load 2, and 22 temperature
    // at load 2.
    const int l = k.Art.Code % 10 == 1 ? 1 : 2;
    if (CommonData1.GutachterModus.Code == 2) {
        // Keeps the lowest state bit, sets the second and drops the rest, so 5 becomes 3 and 4
        // becomes 2. It is applied to the coefficients of the shown load.
        auto expert = [](TZahl& z) { z.State = (z.State & 1) | 2; };
        for (int i = 0; i <= 4; ++i) {
            expert(k.bi(l, i));
            expert(k.ba(l, i));
        }
        for (int i = 0; i <= 2; ++i) {
            expert(k.yi(l, i));
            expert(k.ya(l, i));
        }
    }
    TDiagRec d;
    std::int32_t diagramY = infoY;
    if (k.Art.Code / 10 == 1) {
        // Presetting comes before the diagram and the rows so that both show the same
        // coefficients.
        P_WerzPresetKennlinie(w, 0, false);
        P_KennlinieDraughtDiagram(d, w, l);
        P_DiagOnPage(&form, diagramY, 10, d);
        // With an undefined draught requirement the diagram still appears, centred on 0, but the
        // coefficient rows are left out.
        if (!f_IsUndefined(f_WerzDraughtRequirement(w, l))) {
            for (int i = 0; i <= 4; ++i)
                for (TZahl* z : {&k.bi(l, i), &k.ba(l, i)})
                    if (z->Quantity == 0) z->Quantity = 14;
            coefficient_rows<4>(form, y, c, k.bi, k.ba, l, "b", vx::TRange::HeaterCurveDraught,
                                curve_help::DraughtCoefficients,
                                curve_list::DraughtCoefficientsBase, !constMass);
        }
    } else {
        // The second argument selects the temperature coefficients here, where the draught branch
        // passes 0.
        P_WerzPresetKennlinie(w, 1, false);
        P_KennlinieTempDiagram(d, w, l);
        P_DiagOnPage(&form, diagramY, 10, d);
        coefficient_rows<2>(form, y, c, k.yi, k.ya, l, "y", vx::TRange::HeaterCurveTemperature,
                            curve_help::TemperatureCoefficients,
                            curve_list::TemperatureCoefficientsBase, true);
    }
    y = std::max(y, diagramY);
}

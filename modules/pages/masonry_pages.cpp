/*
 * Builds the fuel page and the fire-chamber page of the masonry heater, together with the check
 * columns, drop-down lists and change callbacks they use, and registers the builders of the six
 * masonry pages. Both builders start with f_TrolPageStart, which selects the heater, completes its
 * data and returns its index; they then place rows from top to bottom while the shared helpers
 * move the running y on. Rows bind straight to the heater's fields in EDaten, whereas the limits
 * of the checks come from GOErg. A committed input either recomputes the heater or clears the
 * module results. Check marks and verdict buttons appear only while f_TrolGOAActive holds.
 */
#include "modules/pages/masonry_pages.h"

#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/record/calc_data.h"
#include "core/codes/codes.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "heaters/pages/heater_overview_pages.h"
#include "modules/masonry/masonry_checks.h"
#include "modules/masonry/masonry_derivation.h"
#include "modules/masonry/masonry_formulas.h"
#include "modules/masonry/masonry_state.h"
#include "shell/project/current_items.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {

constexpr std::int32_t kMasonryColumn = kTrolInputColumn;
constexpr double kMaxCode = 2147483647;

// The texts of the masonry-heater pages, by their number in the text table.
namespace masonry_text {
// These numbers index st directly. The compiler cannot notice a wrong one: the page would simply
// show another text.
constexpr int BurningTime = 29;                  // Burning time
constexpr int FlueGasTemperature = 63;           // Flue-gas temperature
constexpr int DistanceToCladding = 105;          // Distance to the cladding
constexpr int GapOpenVentilated = 106;           // Gap open (ventilated)
constexpr int ActiveSurface = 160;               // Active surface
constexpr int Inputs = 308;                      // Inputs
constexpr int NominalOutputOfFireplace = 309;    // Nominal heat output of the fireplace
constexpr int Fuel = 353;                        // Fuel
constexpr int Product = 355;                     // Product | Products
constexpr int ValuesFound = 396;                 // Values found
constexpr int FireChamberFloorArea = 514;        // Fire-chamber floor area
constexpr int FuelThroughput = 516;              // Fuel throughput
constexpr int FuelQuantity = 518;                // Fuel quantity
constexpr int FireChamber = 848;                 // Fire chamber
constexpr int NominalHeatInput = 852;            // Nominal heat input
constexpr int HeatOutputOfMasonryHeater = 1002;  // Heat output of the masonry heater
constexpr int FireChamberDoor = 1015;            // Fire-chamber door
constexpr int GlassDoor = 1017;                  // Glass door
constexpr int FireChamberCheck = 1023;           // Fire-chamber check
constexpr int FluePassCheck = 1024;              // Flue-pass check
constexpr int AtLeast = 1081;                    // At least
constexpr int HeatingSurfaceTemperature = 1089;  // Heating-surface temperature
constexpr int BafflePlate = 1103;                // Baffle plate
constexpr int Note = 1123;                       // Note
constexpr int Information = 1253;                // Information
constexpr int Yes = 1281;                        // Yes
constexpr int AirSupply = 1538;                  // Air supply
constexpr int Max = 1577;                        // max.
constexpr int Min = 1607;                        // min.
constexpr int No = 1746;                         // No
constexpr int OkOrCheckInputs = 1886;            // OK | Please check the inputs
// Captions both the width of the fire chamber and the width of the glass door; caption_with adds
// the "(a)". Changing the number changes both rows.
constexpr int OpeningWidth = 1889;               // Width of the opening
constexpr int OpeningHeight = 1891;              // Height of the opening
constexpr int OpeningDepth = 1894;               // Depth of the opening
constexpr int GrateArea = 2117;                  // Grate area
constexpr int StorageTime = 2269;                // Storage time
constexpr int SpecificHeatOutput = 2276;         // Specific heat output
constexpr int CombustionAirSupply = 2492;        // Combustion-air supply
constexpr int Efficiency = 2671;                 // Efficiency
} // namespace masonry_text

// Captions of the pages that the text table has no entry for.
namespace masonry_message {
// Read through f_MeldText, not through st, so it must not be mixed with the numbers of
// masonry_text.
constexpr std::int64_t Grate = 98170; // Grate
} // namespace masonry_message

// The help topics (F1) of the rows.
namespace masonry_help {
// A topic can also end up as a list id: number_row passes it on in place of the list when the row
// names NoList. Renumbering a topic therefore changes the list id of such a row too.
constexpr std::int32_t FuelQuantity = 6706;
constexpr std::int32_t FuelThroughput = 6707;
constexpr std::int32_t BurningTime = 6708;
constexpr std::int32_t AirSupply = 6712;
constexpr std::int32_t GlassDoor = 6714;
constexpr std::int32_t ChamberWidth = 6716;
constexpr std::int32_t ChamberDepth = 6717;
constexpr std::int32_t ChamberHeight = 6718;
constexpr std::int32_t ChamberFloorArea = 6719;
constexpr std::int32_t GrateArea = 6720;
constexpr std::int32_t Grate = 6721;
constexpr std::int32_t BafflePlate = 6724;
constexpr std::int32_t FlueGasTemperature = 6726;
constexpr std::int32_t HeatOutput = 17680;
constexpr std::int32_t Efficiency = 17690;
constexpr std::int32_t NominalHeatInput = 17700;
constexpr std::int32_t Product = 17710;
constexpr std::int32_t DistanceToCladding = 17720;
constexpr std::int32_t ActiveSurface = 17722;
constexpr std::int32_t GapOpenVentilated = 17730;
constexpr std::int32_t StorageTime = 17740;
constexpr std::int32_t SpecificHeatOutput = 17750;
constexpr std::int32_t HeatingSurfaceTemperature = 17760;
} // namespace masonry_help

// The selection lists of the rows.
namespace masonry_list {
// a row that offers no list of values
constexpr std::int32_t NoList = 0;
// Shared by three rows of the fuel page: the output of the masonry heater, the nominal output of
// the fireplace and the nominal heat input.
constexpr std::int32_t HeatOutputs = 6210;
constexpr std::int32_t Efficiencies = 6212;
constexpr std::int32_t FlueGasTemperatures = 6250;
constexpr std::int32_t Products = 6695;
constexpr std::int32_t DistancesToCladding = 6696;
constexpr std::int32_t ActiveSurfaces = 6697;
constexpr std::int32_t StorageTimes = 6698;
constexpr std::int32_t SpecificHeatOutputs = 6699;
constexpr std::int32_t HeatingSurfaceTemperatures = 6700;
// The same number as the help topic AirSupply. The air-supply row passes both explicitly, so
// either can change without the other.
constexpr std::int32_t AirSupplies = 6712;
} // namespace masonry_list
using TCheck = bool (*)(int);
using TStatus = void (*)(int, std::string&);

// Works on one char at a time, so it suits texts with one byte per character and cannot change
// their length.
std::string upper(const std::string& s)
{
    std::string u = s;
    for (char& c : u) c = f_CharUpper(c);
    return u;
}

// A Quantity of 0 means that the field carries none of its own. Only then does the caller's
// fallback decide how the number is formatted.
std::uint8_t quantity_of(const TZahl& z, std::uint8_t fallback) { return z.Quantity != 0 ? z.Quantity : fallback; }

void info_button(TvxForm& form, std::int32_t mark, TButtonProc click)
{
    // The button sits 6 above the marked row and 27 in from the right inner edge, so its place
    // follows the form's width: an inner width of 800 puts it at 773. The mark must be the y of
    // the row before that row is placed.
    P_SpeedButton(&form, {.Top = mark - 6, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                          .Hint = st[masonry_text::Information], .OnClick = click});
}

// A number row of the pages: layout "N.R.E", the typical range, the
// admissible range of its quantity and one topic.
struct TNumberRow {
    std::string Caption;
    // A reference to the heater's own field, so the row edits the record itself. A temporary must
    // not be bound here, because the row is used after this description is gone.
    TZahl& Value;
    // The typical range, handed on as RangeLow and RangeHigh, separate from the admissible
    // MinValue and MaxValue that are taken from Range. Bounds that may be undefined have to be
    // replaced before they get here, as f_TrolBound does.
    double Low, High;
    vx::TRange Range;
    std::int32_t Topic;
    // With 0 the row uses its topic number as list id: the burning-time row passes NoList and so
    // gets 6708.
    std::int32_t List = 0;
    // Clearing the results is the default, so a new row cannot leave outdated results standing by
    // oversight. Rows that need a recomputation or the shared marks name their own callback.
    TRowProc OnCommit = P_TrolClearResults;
    // Rows with a numeric drop-down put one of the P_TrolFill functions here, which builds the
    // entries when the list is wanted.
    TRowProc OnList = NoCallback;
};

TMV* number_row(TvxForm& form, std::int32_t& y, std::int32_t col, const TNumberRow& r)
{
    // The builder advances y past the row. A caller that wants something beside the row must save
    // y before the call.
    return P_RowReal(&form, y, col,
                     {.Layout = "N.R.E", .Caption = r.Caption, .Value = &r.Value, .InfoIds = {r.Topic},
                      .OnCommit = r.OnCommit, .OnList = r.OnList},
                     {.RangeLow = r.Low, .RangeHigh = r.High, .MinValue = vx::range_min(r.Range),
                      .MaxValue = vx::range_max(r.Range),
                      .ListIds = {r.List != 0 ? r.List : r.Topic}});
}

// A row whose zero is no real value (the output, the surface, the fuel
// before an output is given) shows empty while it holds none, not "0".
void shows_empty_until_given(TMV* row)
{
    // The row pointer comes straight from the row builder and is tested before use, so a call that
    // yields no row is harmless here.
    if (!row) return;
    // The flag is set when number_row has already bound the value. The same record is therefore
    // bound a second time, so that the display takes the flag into account.
    row->ZeroNotGiven = 1;
    row->P_BindValue(row->ValueRec);
}

std::string caption_with(int text, const char* symbol) { return f_Text1(st[text]) + " " + symbol; }

// ---- page 75 ----------------------------------------------------------------------------

void fuel_value_rows(TvxForm& form, std::int32_t& y, int w)
{
    // The references e, g and r all belong to heater w: entered values come from EDaten, derived
    // limits from GOErg.
    TWerzE& e = EDaten.WerzE[w];
    TGO& g = e.GO;
    const TGOErg& r = GOErg[w];
    const std::int32_t c = kMasonryColumn;
    P_HalfRow(y);
    P_SeparatorRow(&form, y, c);
    P_HeadingLeft(&form, y, c, st[masonry_text::ValuesFound]);
    P_QuarterRow(y);
    struct TFuelValue {
        int Caption;
        // Being a reference, the entry makes the row edit the heater's field and lets the loop
        // below read its State and unit. The table itself lives only for one page build.
        TZahl& Value;
        // The derived limits may be undefined. The row replaces them by the admissible bounds
        // through f_TrolBound, while the check texts receive them unchanged.
        double Min, Max;
        vx::TRange Range;
        std::int32_t Topic, List;
        std::uint8_t Quantity;
        TCheck Check;
        TStatus Status;
    };
    // Each entry must keep its check, status text and limits together, since the loop pairs them
    // blindly. A further value needs only another entry.
    const TFuelValue values[] = {
        {masonry_text::StorageTime, g.Speicherdauer, r.SpeicherdauerMin, r.SpeicherdauerMax,
         vx::TRange::MasonryStorageTime, masonry_help::StorageTime, masonry_list::StorageTimes, vx::qTimeH,
         f_TrolFuelCheck1, P_TrolFuelText1},
        {masonry_text::SpecificHeatOutput, g.SpezifischeWaermeleistung, r.SpezWLMin, r.SpezWLMax,
         vx::TRange::MasonryHeatFlux, masonry_help::SpecificHeatOutput, masonry_list::SpecificHeatOutputs,
         vx::qHeatFlux,
         f_TrolFuelCheck2, P_TrolFuelText2},
        {masonry_text::HeatingSurfaceTemperature, g.Heizflaechentemperatur, r.HFTempMin, r.HFTempMax,
         vx::TRange::MasonrySurfaceTemperature, masonry_help::HeatingSurfaceTemperature,
         masonry_list::HeatingSurfaceTemperatures, vx::qTemperature,
         f_TrolFuelCheck3, P_TrolFuelText3},
    };
    for (const TFuelValue& v : values) {
        // number_row moves y on, so the row's own position is kept for the check that is placed
        // beside it afterwards.
        const std::int32_t rowY = y;
        number_row(form, y, c,
                   {st[v.Caption], v.Value, f_TrolBound(v.Min, vx::range_min(v.Range)),
                    f_TrolBound(v.Max, vx::range_max(v.Range)), v.Range, v.Topic, v.List});
        // A value the program set needs no check: the derivation made it.
        if (!f_HasBits(v.Value.State, 1))
            P_TrolCheckBeside(&form, rowY, c, v.Check, v.Status, w, f_TrolLimitText(v.Value, v.Quantity, v.Min),
                         f_TrolLimitText(v.Value, v.Quantity, v.Max));
    }
    // The expected fuel quantity, from the output and efficiency that the page edits just above
    // these rows. It centres the typical range: m = 20 gives 10 to 30, and an undefined m gives 0
    // to 100.
    const double m = f_TrolRatio(e.QN[2].Value, f_TrolRateByType(g.Bauart.Code), f_TrolFuelValue(e.Brennstoff.Code),
                                 e.Eta[2].Value);
    // Centres the typical burning time in the same way: t = 1.5 gives 0.75 to 2.25, and an
    // undefined t gives 0 to 24.
    const double t = f_TrolFuelFactor(e.Brennstoff.Code);
    // The test keeps a burning time of zero from becoming a divisor; the rate then stays undefined
    // and the range falls back to 0 to 24. With 12 kg over 1.5 h the rate is 8.0 and the typical
    // range 4 to 12.
    const double rate = f_RealGT(g.Abbranddauer.Value, 0.0)
                            ? f_RoundDecimals(1, g.Brennstoffmenge.Value / g.Abbranddauer.Value)
                            : Undefiniert;
    // The lower end is half the expected value. The undefined marker must be caught before the
    // multiplication, as half of it would no longer be recognised as undefined.
    auto half = [](double v, double fallback) { return f_IsUndefined(v) ? fallback : 0.5 * v; };
    // The upper end is three halves of the expected value, with the same guard against scaling the
    // undefined marker.
    auto half3 = [](double v, double fallback) { return f_IsUndefined(v) ? fallback : 1.5 * v; };
    P_HalfRow(y);
    shows_empty_until_given(number_row(form, y, c,
               {st[masonry_text::FuelQuantity], g.Brennstoffmenge, half(m, 0), half3(m, 100),
                vx::TRange::MasonryFuelMass, masonry_help::FuelQuantity, masonry_list::NoList, P_TrolClearResults,
                P_TrolFillMass}));
    number_row(form, y, c,
               {st[masonry_text::BurningTime], g.Abbranddauer, half(t, 0), half3(t, 24), vx::TRange::MasonryBurnTime,
                masonry_help::BurningTime, masonry_list::NoList, P_TrolClearResults,
                P_TrolFillBurnTime});
    // The throughput is a field of its own. Only its typical range is computed from quantity and
    // burning time; the value shown is the stored one.
    shows_empty_until_given(number_row(form, y, c,
               {st[masonry_text::FuelThroughput], g.Brennstoffdurchsatz, half(rate, 0), half3(rate, 24),
                vx::TRange::MasonryThroughput, masonry_help::FuelThroughput, masonry_list::NoList, P_TrolClearResults,
                P_TrolFillThroughput}));
}

} // namespace

// ---- shared -----------------------------------------------------------------------------

std::int32_t f_TrolNoteColumn(std::int32_t col) { return col + 13; }

std::string f_TrolLimitText(const TZahl& field, std::uint8_t quantity, double v)
{
    // An undefined v goes to the formatter as it is. Callers that need a usable number instead go
    // through f_TrolBound.
    return f_FmtValue(quantity_of(field, quantity), field.Unit, v);
}

double f_TrolBound(double v, double fallback) { return f_IsUndefined(v) ? fallback : v; }

void P_TrolCheckBeside(TvxForm* form, std::int32_t rowY, std::int32_t col, bool (*check)(int),
                       void (*status)(int, std::string&), int w, const std::string& min, const std::string& max)
{
    std::string hint;
    status(w, hint);
    // The empty first text selects the form with tick or cross. rowY is this function's own copy,
    // so the advance made by P_TrolCheckNote never reaches the caller's y, which already stands
    // below the input row.
    P_TrolCheckNote(form, rowY, f_TrolNoteColumn(col), hint, {"", min, max}, check(w));
}

void P_TrolCheckNote(TvxForm* form, std::int32_t& y, std::int32_t col, const std::string& hint,
                     const std::array<std::string, 3>& texts, bool ok)
{
    if (!f_TrolGOAActive()) {
        P_NextRow(y);
        return;
    }
    // A given word means a heading: no picture is placed, and neither hint nor ok has any effect.
    std::string word = texts[0];
    bool picture = false;
    if (word.empty()) {
        // The left edge equals 12 * (col + 9), so the picture takes the place where a heading has
        // its word. For the input pages col is 18 + 13 = 31, which gives 480.
        P_SpeedButton(form, {.Top = y + 4, .Left = 12 * col + 108, .Glyph = f_CheckPicName(ok), .Hint = hint,
                             .Width = 11, .Height = 11});
        word = st[ok ? masonry_text::Yes : masonry_text::No];
        picture = true;
    }
    // The minimum stands at col and the maximum four columns on. The word follows at col + 9 in a
    // heading, but at col + 11 beside a picture, which needs the space before it.
    P_Labels3(form, y, {{{col, texts[1]}, {col + 4, texts[2]}, {col + (picture ? 11 : 9), word}}});
}

int f_TrolPageStart(TvxForm& form, int captionText, std::int32_t step, std::int32_t cols, std::int32_t rows)
{
    // Must come before f_CurrentWerzNo is read; otherwise the page would be built for the heater
    // that was current before the selection.
    P_TakeSelectedWerz();
    const int w = f_CurrentWerzNo();
    // The callbacks are plain functions without a heater argument and ask for the current heater
    // when they run, so it has to be settled here.
    CurrentWerz = w;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, cols, rows, band, true);
    PageCaptionOverride = f_WerzTitle(w, st[captionText], false);
    if (step > 0) vx::gNavigation.TrolPageGroupPos = step;
    // Completion comes before the split of the draught, and both before the return, because the
    // builders read the heater's values and limits right afterwards to place their rows.
    P_CompleteHeaterData(w);
    P_PWToMagnitudeAndSign(w);
    return w;
}

void P_TrolInputPageTop(TvxForm& form, std::int32_t& y, std::int32_t col, int captionText, bool steps,
                        bool checks)
{
    if (steps) {
        std::int32_t x = 0;
        // Gets y - 4 as a value of its own, so the step buttons share the height of the heading
        // row and do not push it down.
        P_NavButtonsAt(&form, y - 4, x, true);
    }
    // Each label call moves the y it is given. Separate copies keep the parts of the heading on
    // one row, and y then continues below the lowest of them.
    std::int32_t left = y, right = y;
    P_HeadingLeft(&form, left, col, st[captionText]);
    P_LabelRight(&form, right, col, st[masonry_text::Inputs]);
    if (checks) {
        const std::int32_t note = f_TrolNoteColumn(col);
        std::int32_t noteY = y, checkY = y;
        // The note heading ends before the check columns that it heads.
        P_LabelLeft(&form, noteY, note, st[masonry_text::Note]);
        // The non-empty first text makes this the heading of the check columns, so the final true
        // is without effect. While module A is inactive the call places nothing and only moves
        // checkY on.
        P_TrolCheckNote(&form, checkY, note, "",
                        {upper(f_Text1(st[masonry_text::OkOrCheckInputs])) + "?", st[masonry_text::Min],
                         st[masonry_text::Max]}, true);
        y = std::max({left, right, noteY, checkY});
    } else {
        y = std::max(left, right);
    }
    P_SeparatorRow(&form, y, col);
}

void P_TrolFillMass() { P_FillNumberSelection(1, "kg", "", 4, 60, 1, 1); }
void P_TrolFillBurnTime() { P_FillNumberSelection(1, "h", "", 0, 3, 0.1, 1); }
void P_TrolFillThroughput() { P_FillNumberSelection(1, "kg/h", "", 0, 10, 0.1, 1); }
// Bounds and step are in metres, and the last argument scales them for display: 0.2 * 100 gives
// the first entry 20, and 0.01 * 100 the step of 1 cm.
void P_TrolFillWidth100() { P_FillNumberSelection(0, "cm", "", 0.2, 1, 0.01, 100); }
void P_TrolFillWidth200() { P_FillNumberSelection(0, "cm", "", 0.2, 2, 0.01, 100); }
// The factor for areas is 100 squared: 0.005 m2 * 10000 gives 50 cm2, and the step of 0.001 gives
// 10 cm2.
void P_TrolFillCrossSection() { P_FillNumberSelection(4, "cm\xB2", "", 0.005, 1, 0.001, 10000); }
void P_TrolFillPassLength() { P_FillNumberSelection(2, "m", "", 0, 20, 0.1, 1); }
// Start and end are equal, so the step never leads to a second entry: 0.5 * 100 gives the single
// 50.
void P_TrolFill50cm() { P_FillNumberSelection(0, "cm", "", 0.5, 0.5, 1, 100); }

namespace {
// The program mark (bit 0) of one dimension given to the other, then the
// results cleared.
void copy_mark(const TZahl& from, TZahl& to)
{
    // The mark is cleared as well as set, so that the other dimension follows in both directions.
    // Only the mark is passed on, never the value.
    if (f_HasBits(from.State, 1))
        P_SetBits(to.State, 1);
    else
        P_ClearBits(to.State, 1);
    P_TrolClearResults();
}
} // namespace

void P_TrolWidthChanged()
{
    // The width has just been edited, so its mark is the valid one and goes to the depth. Swapping
    // the two arguments would overwrite the mark of the field the user changed.
    TGO& g = EDaten.WerzE[f_CurrentWerzNo()].GO;
    copy_mark(g.xFR, g.yFR);
}

void P_TrolDepthChanged()
{
    // The reverse direction, from depth to width. The floor-area row uses this callback too, so a
    // change here affects both rows.
    TGO& g = EDaten.WerzE[f_CurrentWerzNo()].GO;
    copy_mark(g.yFR, g.xFR);
}

void P_TrolShowFireVerdict(TDatSB&)
{
    std::string text;
    // The second argument chooses the verdict: 1 for the fire chamber, 2 for the flue passes. The
    // heater is looked up at the click, since the button passes none.
    P_TrolVerdictText(f_CurrentWerzNo(), 1, true, text, false);
    f_MeldTextOK(2, f_Text1(st[masonry_text::FireChamberCheck]), text, "");
}

void P_TrolShowPassVerdict(TDatSB&)
{
    std::string text;
    P_TrolVerdictText(f_CurrentWerzNo(), 2, true, text, false);
    f_MeldTextOK(2, f_Text1(st[masonry_text::FluePassCheck]), text, "");
}

// ---- page 75 ----------------------------------------------------------------------------

void PA_TrolFuel(TvxForm& form)
{
    const int w = f_TrolPageStart(form, masonry_text::Fuel, 1);
    TWerzE& e = EDaten.WerzE[w];
    TGO& g = e.GO;
    const TGOErg& r = GOErg[w];
    const std::int32_t c = kMasonryColumn;
    std::int32_t y = 12;
    // The step buttons wait for an output above zero, as the later pages build on it. The check
    // headings depend on f_TrolFuelStateOpen, not directly on the module being active.
    P_TrolInputPageTop(form, y, c, masonry_text::Fuel, f_RealGT(g.QN.Value, 0.0), f_TrolFuelStateOpen(w));

    // The output and the product below commit with P_TrolRecompute, whereas the other inputs of
    // this page only clear the results.
    shows_empty_until_given(
        number_row(form, y, c,
                   {st[masonry_text::HeatOutputOfMasonryHeater], g.QN, 0, 20, vx::TRange::MasonryOutput,
                    masonry_help::HeatOutput, masonry_list::HeatOutputs, P_TrolRecompute}));
    P_HalfRow(y);
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[masonry_text::Product], .Value = &g.Bauart,
                 .InfoIds = {masonry_help::Product},
                 .OnCommit = P_TrolRecompute},
                {.LowestCode = 0, .HighestCode = 99, .ListIds = {masonry_list::Products}});
    P_QuarterRow(y);
    number_row(form, y, c,
               {st[masonry_text::DistanceToCladding], g.AbstandZuVerkleidung, 0, 0.1, vx::TRange::MasonryClearance,
                masonry_help::DistanceToCladding, masonry_list::DistancesToCladding});
    P_QuarterRow(y);
    // The gap row is visible only while the distance held in h is above zero. That is a field of
    // h, not the one of g that the row above edits.
    THGZE& h = EDaten.HGZE[w];
    P_RowCheck(&form, y, c,
               {.Layout = "N.C", .Caption = st[masonry_text::GapOpenVentilated], .Value = &h.AbstandOffen,
                .InfoIds = {masonry_help::GapOpenVentilated},
                .OnCommit = P_TrolClearResults, .Visible = f_RealGT(h.AbstandZuVerkleidung.Value, 0.0)});
    P_QuarterRow(y);
    // Keeps the row's position for the "at least" label, which is placed beside the surface after
    // y has moved on.
    const std::int32_t surfaceY = y;
    shows_empty_until_given(number_row(form, y, c,
                                       {st[masonry_text::ActiveSurface], g.AktiveOberflaeche,
                                        f_TrolBound(r.AktOberflMin, 0), f_TrolBound(r.AktOberflMax, 1000),
                                        vx::TRange::MasonrySurface, masonry_help::ActiveSurface,
                                        masonry_list::ActiveSurfaces}));
    // The least surface follows from the output: none is named before it.
    std::int32_t besideY = surfaceY;
    if (f_RealGT(r.AktOberflMin, 0.0))
        P_LabelRightCol(&form, besideY, f_TrolNoteColumn(c),
                        f_Text1(st[masonry_text::AtLeast]) + " " +
                            f_FmtValueUnit(quantity_of(g.AktiveOberflaeche, vx::qArea), g.AktiveOberflaeche.Unit,
                                           f_RoundDecimals(2, r.AktOberflMin)));
    P_SeparatorRow(&form, y, c);
    // This is e.QN[2], a different field from the g.QN at the top of the page. Together with
    // e.Eta[2] it feeds the expected fuel quantity in fuel_value_rows.
    shows_empty_until_given(number_row(form, y, c,
                                       {st[masonry_text::NominalOutputOfFireplace], e.QN[2], 0, 20,
                                        vx::TRange::MasonryOutput, masonry_help::HeatOutput,
                                        masonry_list::HeatOutputs}));
    // The efficiency is held as a fraction, so the typical range is 0.6 to 0.8.
    number_row(form, y, c,
               {st[masonry_text::Efficiency], e.Eta[2], 0.6, 0.8, vx::TRange::MasonryEfficiency,
                masonry_help::Efficiency, masonry_list::Efficiencies});
    shows_empty_until_given(number_row(form, y, c,
                                       {st[masonry_text::NominalHeatInput], e.QF[2], 0, 28,
                                        vx::TRange::MasonryOutput, masonry_help::NominalHeatInput,
                                        masonry_list::HeatOutputs}));
    if (f_TrolGOAActive()) fuel_value_rows(form, y, w);
}

// ---- page 76 ----------------------------------------------------------------------------

// The grate and the glass door of a chamber checked against its typical
// values; returns the row where their verdict button stands.
static std::int32_t P_TrolGrateAndDoorRows(TvxForm& form, std::int32_t& y, std::int32_t c, int w)
{
    TGO& g = EDaten.WerzE[w].GO;
    const TGOErg& r = GOErg[w];
    P_SeparatorRow(&form, y, c);
    // Taken below the separator and before the first row, so the verdict button lines up with the
    // grate switch.
    const std::int32_t mark = y;
    // The grate and the glass door change the limits and the checks: their
    // switches clear the results like every other input.
    P_RowCheck(&form, y, c,
               {.Layout = "N.C", .Caption = f_MeldText(masonry_message::Grate), .Value = &g.Rost, .InfoIds = {masonry_help::Grate},
                .OnCommit = P_TrolClearResults});
    // Code 2 is the state in which the grate counts as present; only then are its area and the
    // matching check placed.
    if (g.Rost.Code == 2) {
        P_QuarterRow(y);
        const std::int32_t rowY = y;
        number_row(form, y, c,
                   {st[masonry_text::GrateArea], g.ARost, f_TrolBound(r.ARostMin, 0), f_TrolBound(r.ARostMax, 10),
                    vx::TRange::MasonryChamberArea,
                    masonry_help::GrateArea, masonry_list::NoList,
                    P_TrolClearResults, P_TrolFillCrossSection});
        P_TrolCheckBeside(&form, rowY, c, f_TrolFireCheck3, P_TrolARostText, w,
                     f_TrolLimitText(g.ARost, vx::qArea, r.ARostMin), f_TrolLimitText(g.ARost, vx::qArea, r.ARostMax));
    }
    P_SeparatorRow(&form, y, c);
    P_RowCheck(&form, y, c,
               {.Layout = "N.C",
                .Caption = f_Text1(st[masonry_text::FireChamberDoor]) + " / " + f_Text1(st[masonry_text::GlassDoor]),
                .Value = &g.Glastuer,
                .InfoIds = {masonry_help::GlassDoor}, .OnCommit = P_TrolClearResults});
    if (g.Glastuer.Code == 2) {
        P_QuarterRow(y);
        // The typical width of the door ends at the chamber's own width: a chamber of 0.45 m gives
        // 0 to 0.45. Without a chamber width it ends at 10. The admissible range stays that of a
        // chamber side.
        number_row(form, y, c,
                   {caption_with(masonry_text::OpeningWidth, "(a)"), g.xGlastuer, 0, f_TrolBound(g.xFR.Value, 10),
                    vx::TRange::MasonryChamberSide,
                    masonry_help::ChamberFloorArea, masonry_list::NoList,
                    P_TrolClearResults, P_TrolFillWidth100});
        // Limited in the same way by the chamber's height zFR, and its list reaches 200 cm instead
        // of 100.
        number_row(form, y, c,
                   {caption_with(masonry_text::OpeningHeight, "(h)"), g.yGlastuer, 0, f_TrolBound(g.zFR.Value, 10),
                    vx::TRange::MasonryChamberSide,
                    masonry_help::GlassDoor, masonry_list::NoList,
                    P_TrolClearResults, P_TrolFillWidth200});
    }
    return mark;
}

void PA_TrolFireChamber(TvxForm& form)
{
    const int w = f_TrolPageStart(form, masonry_text::FireChamber, 2);
    TGO& g = EDaten.WerzE[w].GO;
    const TGOErg& r = GOErg[w];
    const std::int32_t c = kMasonryColumn;
    const bool moduleA = f_TrolGOAActive();
    std::int32_t y = 12;
    P_TrolInputPageTop(form, y, c, masonry_text::FireChamber, true, moduleA);
    // The y of the first dimension row, kept for the verdict button that is placed at the end of
    // the page.
    const std::int32_t mark1 = y;

    struct TDimension {
        std::string Caption;
        TZahl& Value;
        double Min, Max;
        std::int32_t Topic;
        // The table names the list function first and the commit callback second, the reverse of
        // TNumberRow. Both have the same type, so a mix-up would compile.
        TRowProc Fill, OnCommit;
        std::uint8_t Quantity;
        TCheck Check;
        TStatus Status;
        bool HalfRowBefore;
    };
    // The order here is the order on the page. Width and depth commit through the callbacks that
    // pass on the program mark, while the height has no partner and only clears the results.
    const TDimension dims[] = {
        {caption_with(masonry_text::OpeningWidth, "(a)"), g.xFR, r.xFRMin, r.xFRMax, masonry_help::ChamberWidth,
         P_TrolFillWidth100, P_TrolWidthChanged,
         vx::qLength, f_TrolXFRCheck, P_TrolXFRText, false},
        {caption_with(masonry_text::OpeningDepth, "(b)"), g.yFR, r.yFRMin, r.yFRMax, masonry_help::ChamberDepth,
         P_TrolFillWidth100, P_TrolDepthChanged,
         vx::qLength, f_TrolYFRCheck, P_TrolYFRText, false},
        {caption_with(masonry_text::FireChamberFloorArea, "(a x b)"), g.AFR, 0, 1, masonry_help::ChamberFloorArea,
         P_TrolFillCrossSection, P_TrolDepthChanged, vx::qArea,
         f_TrolFireCheck1, P_TrolAFRText, false},
        {caption_with(masonry_text::OpeningHeight, "(h)"), g.zFR, r.zFRMin, r.zFRMax, masonry_help::ChamberHeight,
         P_TrolFillWidth200, P_TrolClearResults,
         vx::qLength, f_TrolFireCheck2, P_TrolZFRText, true},
    };
    for (const TDimension& d : dims) {
        if (d.HalfRowBefore) P_HalfRow(y);
        const std::int32_t rowY = y;
        // The quantity alone decides between the admissible range of an area and that of a side,
        // so a new entry with another quantity would be treated as a side.
        const vx::TRange range = d.Quantity == vx::qArea ? vx::TRange::MasonryChamberArea : vx::TRange::MasonryChamberSide;
        number_row(form, y, c,
                   {d.Caption, d.Value, f_TrolBound(d.Min, 0), f_TrolBound(d.Max, 10), range, d.Topic,
                    masonry_list::NoList,
                                d.OnCommit, d.Fill});
        // The floor area's typical range is fixed; its check reads its limits.
        const double min = &d.Value == &g.AFR ? r.AFRMin : d.Min;
        // The floor-area row is recognised by the address of its field, which works because Value
        // is a reference into g. A copy in the table would never match, and the check would show 0
        // and 1 as limits.
        const double max = &d.Value == &g.AFR ? r.AFRMax : d.Max;
        if (moduleA)
            P_TrolCheckBeside(&form, rowY, c, d.Check, d.Status, w, f_TrolLimitText(d.Value, d.Quantity, min),
                         f_TrolLimitText(d.Value, d.Quantity, max));
    }

    // Without module A no grate or door rows are placed, and -1 says that there is no row for a
    // second button.
    const std::int32_t mark2 = moduleA ? P_TrolGrateAndDoorRows(form, y, c, w) : -1;
    P_SeparatorRow(&form, y, c);
    P_RowCheck(&form, y, c,
               {.Layout = "N.C", .Caption = st[masonry_text::BafflePlate], .Value = &g.Prallplatte,
                .InfoIds = {masonry_help::BafflePlate},
                .OnCommit = P_TrolClearResults});
    P_SeparatorRow(&form, y, c);
    number_row(form, y, c,
               {"[@F+]" + st[masonry_text::FlueGasTemperature], g.TW, 100, 923, vx::TRange::MasonryFlueGasTemperature,
                masonry_help::FlueGasTemperature, masonry_list::FlueGasTemperatures});

    y = f_FreeHeight(form, y, 5);
    P_SeparatorRow(&form, y, c);
    P_QuarterRow(y);
    P_HeadingLeft(&form, y, c, st[masonry_text::CombustionAirSupply]);
    P_HalfRow(y);
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[masonry_text::AirSupply], .Value = &g.Luftzufuhr,
                 .InfoIds = {masonry_help::AirSupply},
                 .OnCommit = P_TrolClearResults},
                {.LowestCode = 0, .HighestCode = 99, .ListIds = {masonry_list::AirSupplies}});
    if (moduleA) {
        // Both buttons open the same fire-chamber verdict: one beside the dimensions, the other
        // beside the grate rows further down.
        info_button(form, mark1, P_TrolShowFireVerdict);
        if (mark2 >= 0) info_button(form, mark2, P_TrolShowFireVerdict);
    }
}

// Gives the empty page a builder to register; it leaves the form untouched and does not even
// select a heater.
void PA_TrolEmpty(TvxForm&) {}

void P_RegisterMasonryPages()
{
    // Ties page ids to builders. A new masonry page needs its own line here in addition to its
    // declaration in the header.
    P_RegisterPageBuilder(page_id::MasonryHeaterFuel, PA_TrolFuel);
    P_RegisterPageBuilder(page_id::MasonryHeaterFireChamber, PA_TrolFireChamber);
    P_RegisterPageBuilder(page_id::MasonryHeaterEmptyChamber, PA_TrolEmpty);
    P_RegisterPageBuilder(page_id::MasonryHeaterPasses, PA_TrolPasses);
    P_RegisterPageBuilder(page_id::MasonryHeaterDimensions, PA_TrolDimensions);
    P_RegisterPageBuilder(page_id::MasonryHeaterHeatStorage, PA_TrolHeatStorage);
}

/*
 * Builds the pages that edit a connecting piece's geometry record in EDaten.AKGeoE: rise, length,
 * fittings and the split of the length over the surrounding zones. The single-set pages first call
 * open_geo_item, which makes the item CurrentAKItem; the row callbacks take no argument and find
 * their record through that global. Rows edit the record in place, and a commit runs a callback
 * that brings rise and length into line and clears the calculated results. The signed rise H is
 * the stored value while the height row works on HX and HXFak, so H is taken apart before the rows
 * are built and put together again after an edit.
 */
#include "heaters/pages/connector_geometry_pages.h"
#include "core/values/value_ranges.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/geometry/item_lengths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/values/magnitude_and_sign.h"
#include "heaters/pages/connector_pages.h"
#include "heaters/pages/flue_product_rows.h"
#include "heaters/pages/page_helpers.h"
#include "pages/result_invalidation.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/set_overview.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <cmath>

namespace {

using vx::heater_pages::no_connector_rows;

// The texts of the connecting-piece geometry pages, by their number in the
// text table.
namespace geometry_text {
constexpr int OutdoorsOf = 22;                   // Outdoors: %%1 of %%2
constexpr int Upwards = 38;                      // upwards|downwards
constexpr int Downwards = 57;                    // downwards
constexpr int FractionOutdoors = 230;            // Fraction outdoors
constexpr int FractionUnheated = 231;            // Fraction in the unheated zone
constexpr int FractionHeated = 232;              // Fraction in the heated zone
constexpr int Geometry = 983;                    // Geometry|Geometries
constexpr int Length = 998;                      // Length
constexpr int PartlyOutdoors = 1419;             // Partly outdoors
constexpr int PartlyUnheated = 1420;             // Partly in the unheated zone
constexpr int PartlyHeated = 1421;               // Partly in the heated zone
constexpr int FurtherFittings = 2258;            // Further fittings
constexpr int BendsAndFittings = 2455;           // Bends and fittings
constexpr int Direction = 2458;                  // Direction|Reverse the direction
constexpr int LengthOrFraction = 2459;           // Input|Switch between length and fraction
constexpr int DivisionOfTheLength = 2527;        // Division of the length|Division of the length
constexpr int Of = 2562;                         // Of %%
constexpr int Resistances = 2650;                // Resistances
constexpr int Height = 2668;                     // Height
} // namespace geometry_text

// The help topics (F1) of the rows.
namespace geometry_help {
constexpr std::int32_t GeometrySets = 2842;
constexpr std::int32_t Resistances = 8600;
constexpr std::int32_t Height = 8701;
constexpr std::int32_t Direction = 8703;
constexpr std::int32_t Length = 8705;
constexpr std::int32_t DivisionOfTheLength = 8802;
constexpr std::int32_t LengthOutdoors = 8851;
constexpr std::int32_t LengthUnheated = 8852;
constexpr std::int32_t LengthHeated = 8853;
constexpr std::int32_t FractionOutdoors = 8861;
constexpr std::int32_t FractionUnheated = 8862;
constexpr std::int32_t FractionHeated = 8863;
} // namespace geometry_help

// The selection lists of the rows.
namespace geometry_list {
// One list of lengths serves the height row, the length row and the zone rows as long as the zones
// are entered as lengths; the zone rows change to the list of fractions together with the unit of
// their values.
constexpr std::int32_t Lengths = 8700;
constexpr std::int32_t Fractions = 8710;
} // namespace geometry_list

// The messages the pages show.
namespace geometry_message {
constexpr std::int64_t LengthNotAboveZero = 21050;     // "The length must be greater than 0 m. ..."
constexpr std::int64_t OneSection = 41060;             // "The connecting piece has one section."
constexpr std::int64_t DataOfPiece = 41061;            // "The data apply to connecting piece %%."
constexpr std::int64_t DataOfPieces = 41062;           // "The data apply to connecting pieces %%."
constexpr std::int64_t GeometryOfPieces = 41070;       // "The geometry applies to connecting pieces %%."
constexpr std::int64_t GeometryOfPiece = 41071;        // "The geometry applies to connecting piece %%."
} // namespace geometry_message

// Letters of the sections that share geometry item a. An item outside the connecting pieces gives
// an empty string, so callers can pass the result on without a range check of their own.
std::string geo_letters(int a)
{
    std::string letters;
    if (vx::flue_items::connector(a)) P_VGeoSetLetters(a, letters);
    return letters;
}

// Replaces the first occurrence of key only and returns the text unchanged when key is absent. A
// text with two placeholders therefore takes one call for each: "%%1" is filled first, then "%%2"
// in the result.
std::string replaced(std::string text, const std::string& key, const std::string& by)
{
    if (const auto p = text.find(key); p != std::string::npos) text.replace(p, key.size(), by);
    return text;
}

// The item the page works on becomes the current item; its letters go into
// the page title after the suffix text.
int open_geo_item(const std::string& suffix, std::string& letters)
{
    // CurrentAKItem is set before any row exists, because the callbacks of the rows read it to
    // find their record. The letters also go back to the caller, which uses their number to choose
    // between the singular and the plural note.
    const int a = f_ConnectorGeoItemOfSelection();
    CurrentAKItem = a;
    letters = geo_letters(a);
    PageCaptionOverride = f_VerTitle(a, 0, suffix, letters);
    return a;
}

// The rise is stored signed in H; the page edits its magnitude HX and the
// direction HXFak, so both are derived from H before the rows show them.
void rise_from_h(TAKGeoE& g)
{
    // With an undefined H there is nothing to take apart, so HX and HXFak keep what they hold.
    // Otherwise a rise of -1.5 gives the magnitude 1.5 and the direction -1.
    if (f_IsUndefined(g.H.Value)) return;
    P_NumberToMagnitudeAndSign(g.H, g.HX, g.HXFak);
}

} // namespace

// ---- shared ------------------------------------------------------------------------------

int f_ConnectorGeoItemOfSelection()
{
    // The selected element wins over the current item. The lookup delivers an item number, not a
    // set number, and -1 stands for no selection; when neither source gives a connecting-piece
    // item the result is 34, the item of set 1 (1 + 33).
    const std::int32_t a = SelectedElement >= 0 ? f_VGeoSetOfLetter(SelectedElement) : -1;
    if (vx::flue_items::connector(a)) return a;
    return vx::flue_items::connector(CurrentAKItem) ? CurrentAKItem : 34;
}

// Joins two groups of the same array Wid, rows 1 to 4 described from one list and rows 5 to 8 from
// another, which are the two groups page 96 shows. An index outside 0..95 gives the not-stated
// text instead of reading past the records.
std::string f_AKGeoFittingsText(int a)
{
    if (a < 0 || a > 95) return f_TextNotStated();
    const TAKGeoE& g = EDaten.AKGeoE[a];
    return f_PartListExt(g.Wid, 4, f_AwlId8630(), true, 4, 1, g.Wid, 8, f_AwlId8632(), 8, 5);
}

// Description of a set for the overview page: height and length on a line each, then the fittings
// if there are any. An index outside 0..95 gives an empty text.
std::string P_AKGeoInfoText(int a)
{
    if (a < 0 || a > 95) return {};
    const TAKGeoE& g = EDaten.AKGeoE[a];
    std::string text = f_Text1(st[geometry_text::Height]) + " " + f_FmtValueRecUnit(g.H) + "\r\n" +
                       f_Text1(st[geometry_text::Length]) + " " +
                       f_FmtValueRecUnit(g.L);
    const std::string fittings = f_AKGeoFittingsText(a);
    // The not-stated text is the sign for "no fittings", so the comparison holds only while
    // f_AKGeoFittingsText returns exactly that text in the empty case.
    if (fittings != f_TextNotStated()) text += "\r\n" + fittings;
    return text;
}

// Counterpart of P_AKGeoHXChanged: after an edit of the length the rise gives way, after an edit
// of the height the length does. The side the user has just entered thus keeps its value.
void P_AKGeoHXFromL()
{
    const int a = CurrentAKItem;
    if (a < 0 || a > 95) return;
    P_AKGeoHXWithinL(a);
    P_ClearModuleResults1();
}

// Takes the item as a parameter and leaves the results alone, so that it can be used for items
// other than the current one; P_AKGeoHXFromL adds the clearing for the row callback.
void P_AKGeoHXWithinL(int a)
{
    if (a < 0 || a > 95) return;
    TAKGeoE& g = EDaten.AKGeoE[a];
    // A piece cannot rise by more than its own length. With L = 2, HX = 3 and HXFak = -1, HX
    // becomes 2 and H is written again as -2; changing HX alone would be lost, as the page derives
    // HX from H at its next build.
    if (f_RealGT(g.HX.Value, g.L.Value) && !f_HasBits(g.H.State, 1)) {
        g.HX.Value = g.L.Value;
        P_NumberFromMagnitudeAndSign(g.H, g.HX, g.HXFak);
    }
    // Runs even when the rise was not cut back, because the lengths that depend on L have to
    // follow each new L. The letter names the value that was changed.
    P_AKGeoSyncLengths(a, "L");
}

// ---- page 94 -----------------------------------------------------------------------------

void PA_VerbGeoAssignment(TvxForm& form)
{
    // Draws the head shared with the product overview, then one row for each geometry set. Sets
    // count from 1 and items from 34, so the description of set s reads item s + 33; a commit goes
    // through P_NormalizeVGeoAndRefresh, which tidies the geometry list and not the product list.
    std::int32_t y = P_ConnectorOverviewHead(form, kGeometriesText);
    P_SetOverviewRows(form, y, 3,
                      {.Sets = vx::e2b_sets(EDaten.E2B.VGeoES), .Count = EDaten.E2B.VGeoEN,
                       .InfoId = geometry_help::GeometrySets,
                       .OnCommit = P_NormalizeVGeoAndRefresh, .LinkedPage = page_id::ConnectorGeometry,
                       .Describe = [](std::int32_t s) { return P_AKGeoInfoText(s + 33); },
                       .FirstItemIsArgument = true, .Caption = ""});
}

// ---- page 95 -----------------------------------------------------------------------------

void PA_VerbGeometry(TvxForm& form)
{
    std::string letters;
    const int a = open_geo_item(st[geometry_text::Geometry], letters);
    const std::int32_t x = 16;
    std::int32_t y = f_LineHeight();
    std::int32_t band = 20;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    if (!f_HasVerbst()) {
        no_connector_rows(form, y, x);
        return;
    }
    TAKGeoE& g = EDaten.AKGeoE[a];
    // The default length is settled before any row reads the record, since it can change L and the
    // rise that hangs on it. CurrentAKItem is then set to a once more, as the callbacks of the
    // rows below depend on it.
    P_AKGeoDefaultLength(a);
    CurrentAKItem = a;

    P_RowWindow(&form, y, x,
                {.Layout = "N.X2", .Caption = st[geometry_text::Resistances], .InfoIds = {geometry_help::Resistances}},
                {.LinkedPage = page_id::ConnectorResistances, .WindowText = f_AKGeoFittingsText(a)});
    P_SeparatorRow(&form, y, x);
    P_HalfRow(y);

    // A piece without rise has no direction to turn.
    const bool turnable = !f_RealEQ(g.H.Value, 0.0) && !f_IsUndefined(g.H.Value);
    // Must come before the glyph, the direction row and the picture are chosen, because they read
    // HXFak, which is derived here from the sign of H.
    rise_from_h(g);
    P_AKGeoSyncLengths(a, "H");
    // Three cases: no rise gives no glyph, matching the missing callback and hint of the height
    // row; a falling piece (-1) gets the first glyph, a rising one the second.
    const std::string glyph = !turnable ? std::string() : g.HXFak.Code == -1 ? "SB_F5Alter1" : "SB_F5Alter2";
    // P_RowReal moves y on to the next row. The old position is kept because the direction choice
    // and the picture are placed relative to the height row.
    const std::int32_t heightY = y;
    P_RowReal(&form, y, x,
              {.Layout = "N.R.E", .Caption = f_Text1(st[geometry_text::Height]) + " (H)", .Value = &g.HX,
               .InfoIds = {geometry_help::Height},
               .OnCommit = P_AKGeoHXChanged},
              {.RangeLow = 0, .RangeHigh = 10, .MinValue = 0,
               .MaxValue = vx::value_range(vx::TRange::ConnectorHeight).Max, .ListIds = {geometry_list::Lengths},
               .OnExtra = turnable ? P_FlipHXDirection : NoCallback,
               .ExtraHint = turnable ? st[geometry_text::Direction] : std::string(),
               .ExtraGlyph = glyph});
    // The direction choice works on a copy of the position: it shares the line of the height row,
    // further to the right, and the length row that follows still starts at the y the height row
    // left behind.
    std::int32_t altY = heightY;
    P_RowAlternative(&form, altY, x + 7,
                     {.Caption = st[geometry_text::Direction], .Value = &g.HXFak, .InfoIds = {geometry_help::Direction},
                      .OnCommit = P_OnHXChanged},
                     {.Alternative1 = 1, .Alternative2 = -1,
                      .Text = f_Text1(st[geometry_text::Upwards]) + "~" + f_Text1(st[geometry_text::Downwards])});
    P_RowReal(&form, y, x,
              {.Layout = "N.R.E", .Caption = f_Text1(st[geometry_text::Length]) + " (L)", .Value = &g.L,
               .InfoIds = {geometry_help::Length},
               .OnCommit = P_AKGeoHXFromL},
              {.RangeLow = 0, .RangeHigh = 10, .MinValue = 0,
               .MaxValue = vx::value_range(vx::TRange::ConnectorLength).Max, .ListIds = {geometry_list::Lengths}});
    std::int32_t px = form.TargetInnerWidth - 132;
    P_AddPicture(&form, px, heightY - 8, 120, 120, g.HXFak.Code < 0 ? "VerbHLdn" : "VerbHLup",
                 f_Text1(st[geometry_text::Height]) + " / " + f_Text1(st[geometry_text::Length]), true,
                 vx::widgets::clNone);

    // A fixed position, not the running one: the lower part of the page starts at the tenth line
    // whatever the rows above took up. Further rows above need to end before it or they run into
    // the separator.
    y = 10 * f_LineHeight();
    P_SeparatorRow(&form, y, x);
    const double L = f_AKGeoSplitLenFKW(a);
    std::int32_t rx = 10;
    P_AddPicture(&form, rx, y - 4, 23, 23, "VerbstVerlauf", f_CapConnectorRoute(), true, vx::widgets::clNone);
    // Code 1 shows the zones as lengths, otherwise as fractions. The same switch rules page 99, so
    // this summary appears in the unit in which the division was entered.
    const bool asLengths = CommonData0.AlterAKObfLenAnt.Code == 1;
    std::string zones = f_Text1(st[geometry_text::OutdoorsOf]);
    // Only zone 1, the outdoor part, is summarised here. With 2 m outdoors of a length of 5 m the
    // text names 2 m and 5 m; in fractions it names 0.4 and still the length of 5 m.
    zones = replaced(zones, "%%1", f_FmtValueRecUnit(asLengths ? g.LenFKW[1] : g.AntFKW[1]));
    zones = replaced(zones, "%%2", f_FmtValueUnit(1, 1, L));
    P_RowWindow(&form, y, x,
                {.Layout = "N.X1", .Caption = st[geometry_text::DivisionOfTheLength],
                 .InfoIds = {geometry_help::DivisionOfTheLength}},
                {.LinkedPage = page_id::ConnectorLengthSplit, .WindowText = zones});
    // With a single section there is no doubt which piece the geometry belongs to, so the note is
    // left out. With more, one letter in the set takes the singular text and several take the
    // plural one.
    if (f_VerbSectionCount(0) > 1) {
        P_HalfRow(y);
        const std::string note = f_MeldText(letters.size() == 1 ? geometry_message::GeometryOfPiece
                                                                        : geometry_message::GeometryOfPieces);
        P_LabelRight(&form, y, x, replaced(note, "%%", f_CompressCodeRuns(letters)));
    }
    P_NextRow(y);
    P_AddNLVASDRow(&form, y, x, letters, 1);
}

// ---- page 96 -----------------------------------------------------------------------------

void PA_VerbResistances(TvxForm& form)
{
    std::string letters;
    const int a = open_geo_item(st[geometry_text::Resistances], letters);
    const std::int32_t x = 16;
    std::int32_t y = f_LineHeight();
    std::int32_t band = 16;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    if (!f_HasVerbst()) {
        no_connector_rows(form, y, x);
        return;
    }
    // The resistance values of the fittings are updated before the rows are built, so that the
    // rows start from the current state of the item.
    P_UpdateWidZetas('V', a, 0, 0);
    P_AddWidRows(&form, y, "V", a, 0, st[geometry_text::BendsAndFittings], 1, 4, P_OnFittingCountChanged, false, false);
    // The customer editions keep to the bends and junctions of rows 1 to 4.
    if (f_OemEdition()) return;
    // A small gap sets the second group apart. Both groups work on the same item with the same
    // callback, so a changed count is handled alike in rows 1 to 4 and 5 to 8.
    y += 9;
    P_AddWidRows(&form, y, "V", a, 0, st[geometry_text::FurtherFittings], 5, 8, P_OnFittingCountChanged, true, false);
}

// ---- page 99 -----------------------------------------------------------------------------

void PA_VerbLengthSplit(TvxForm& form)
{
    std::string letters;
    const int a = open_geo_item(st[geometry_text::DivisionOfTheLength], letters);
    const std::int32_t x = 16;
    std::int32_t y = f_LineHeight();
    std::int32_t band = 18;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    if (!f_HasVerbst()) {
        no_connector_rows(form, y, x);
        return;
    }
    TAKGeoE& g = EDaten.AKGeoE[a];
    const double L = f_AKGeoSplitLenFKW(a);
    // The label that stands behind each zone's value, naming the whole length the zone is a part
    // of. It shows the length even when the values are entered as fractions.
    const std::string unit = replaced(f_LowerFirst(f_Text1(st[geometry_text::Of])), "%%", f_FmtValueUnit(1, 1, L));

    std::string note;
    if (f_VerbSectionCount(0) <= 1)
        note = f_MeldText(geometry_message::OneSection);
    else
        note = replaced(
            f_MeldText(letters.size() == 1 ? geometry_message::DataOfPiece : geometry_message::DataOfPieces), "%%",
            f_CompressCodeRuns(letters));
    const std::int32_t top = y;
    P_LabelRight(&form, y, x, f_WrapText(note, 45));
    // Reserves at least four lines for the note, so a short note leaves the rows below at the same
    // height, while a longer one pushes them down instead of being overwritten.
    y = std::max(y, top + 4 * f_LineHeight());
    P_SeparatorRow(&form, y, x);
    P_HalfRow(y);

    const bool asLengths = CommonData0.AlterAKObfLenAnt.Code == 1;
    const std::string glyph = asLengths ? "SB_F5Alter1" : "SB_F5Alter2";
    // The third zone takes what the first two leave.
    g.LenFKW[3].State = 129;
    g.AntFKW[3].State = 129;
    // One row of the division. Value points into the geometry record itself, so an entry is stored
    // without being copied back; High is the room the earlier zones leave.
    struct Zone {
        TZahl* Value;
        std::int32_t Caption, Info;
        double High;
    };
    const double len1 = g.LenFKW[1].Value, len2 = g.LenFKW[2].Value;
    const double ant1 = g.AntFKW[1].Value, ant2 = g.AntFKW[2].Value;
    Zone zones[3];
    std::int32_t list = geometry_list::Lengths;
    if (asLengths) {
        if (f_RealLE(L, 0.0)) P_SetMeldById(2, f_Text1(f_CapConnectorRoute()), geometry_message::LengthNotAboveZero);
        zones[0] = {&g.LenFKW[1], geometry_text::PartlyOutdoors, geometry_help::LengthOutdoors, L};
        // Each zone is bounded by what the zones before it leave. With L = 5, 2 outdoors and 1
        // unheated, the bounds are 5, 3 and 2. The order of the zones therefore matters, and the
        // bounds hold for the values found when the page was built.
        zones[1] = {&g.LenFKW[2], geometry_text::PartlyUnheated, geometry_help::LengthUnheated, L - len1};
        zones[2] = {&g.LenFKW[3], geometry_text::PartlyHeated, geometry_help::LengthHeated, L - len1 - len2};
    } else {
        list = geometry_list::Fractions;
        // The same scheme with the whole equal to 1: fractions of 0.5 and 0.3 give the bounds 1,
        // 0.5 and 0.2. A length of zero needs no message here, since it does not limit a fraction.
        zones[0] = {&g.AntFKW[1], geometry_text::FractionOutdoors, geometry_help::FractionOutdoors, 1.0};
        zones[1] = {&g.AntFKW[2], geometry_text::FractionUnheated, geometry_help::FractionUnheated, 1.0 - ant1};
        zones[2] = {&g.AntFKW[3], geometry_text::FractionHeated, geometry_help::FractionHeated, 1.0 - ant1 - ant2};
    }
    for (const Zone& z : zones) {
        // Zones entered above the whole leave the later ones no room, not a
        // negative one.
        const double high = std::max(0.0, z.High);
        const std::int32_t rowY = y;
        P_RowReal(&form, y, x,
                  {.Layout = "N.R.E", .Caption = st[z.Caption], .Value = z.Value, .InfoIds = {z.Info},
                   .OnCommit = P_ClearModuleResults1},
                  {.RangeLow = 0, .RangeHigh = high, .MinValue = 0, .MaxValue = high, .ListIds = {list},
                   .OnExtra = P_ToggleObfLenAnt, .ExtraHint = st[geometry_text::LengthOrFraction],
                   .ExtraGlyph = glyph});
        // The row call has already moved y on, so the label uses the position saved before it and
        // lands on the same line as its value.
        std::int32_t ly = rowY;
        P_LabelRight(&form, ly, x + 8, unit);
    }
}

void P_RegisterConnectorGeometryPages()
{
    P_RegisterPageBuilder(page_id::ConnectorGeometryAssignment, PA_VerbGeoAssignment);
    P_RegisterPageBuilder(page_id::ConnectorGeometry, PA_VerbGeometry);
    P_RegisterPageBuilder(page_id::ConnectorResistances, PA_VerbResistances);
    P_RegisterPageBuilder(page_id::ConnectorLengthSplit, PA_VerbLengthSplit);
}

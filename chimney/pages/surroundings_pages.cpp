/*
 * Builds two pages of the chimney input: one splits the length among three zones (outdoors,
 * unheated, heated), the other asks for the additional layers outside the chimney. Each builder
 * walks down the page with a running y, and the rows edit the shared EDaten records directly. The
 * length page first settles the building height and total length, then handles the extension piece
 * or the height above the shaft, and last splits the chimney itself. Both splits share the same
 * zone rows, shown as lengths or as fractions. The code of KonzepE.LageVerlauf decides which rows
 * of the length page appear.
 */
#include "chimney/pages/surroundings_pages.h"
#include "core/values/value_ranges.h"

#include "calc/geometry/item_lengths.h"
#include "calc/predicates/norm_options.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/wall_resistance.h"
#include "chimney/pages/page_services.h"
#include "chimney/product_rules.h"
#include "core/ids/page_ids.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "heaters/pages/flue_product_rows.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <string>

namespace {

// The texts of the surroundings pages, by their number in the text table.
namespace surroundings_text {
constexpr int BuildingHeight = 357;                // Building height
constexpr int FractionOutdoors = 230;             // Fraction outdoors
constexpr int FractionUnheated = 231;             // Fraction in the unheated zone
constexpr int FractionHeated = 232;               // Fraction in the heated zone
constexpr int AdditionalLayerOutdoorsKnown = 596;  // Additional layer outdoors known
constexpr int ChimneyStandsFullyFree = 944;        // Chimney stands fully free
constexpr int ContactWithTheBuilding = 967;        // Contact with the building
constexpr int LayerResistanceAtLeast = 1395;       // thermal resistance at least 0.1 m2K/W
constexpr int PartlyOutdoors = 1419;               // Partly outdoors
constexpr int PartlyUnheated = 1420;               // Partly in the unheated zone
constexpr int PartlyHeated = 1421;                 // Partly in the heated zone
// The %% in this text and in Of is a placeholder that the code replaces with a formatted length.
constexpr int AtLeast = 1597;                      // At least %%
constexpr int Input = 2459;                        // Input | Switch between length and fraction
constexpr int ExtensionPiece = 2525;               // Extension piece | Extension pieces
constexpr int DivisionOfTheLength = 2527;          // Division of the length
constexpr int Of = 2562;                           // Of %%
constexpr int AdditionalLayerPresent = 2778;       // Additional layer present?
constexpr int OuterLayers = 2780;                  // Outer layers
} // namespace surroundings_text

// The help topics (F1) of the rows.
namespace surroundings_help {
constexpr std::int32_t BuildingHeight = 8724;
constexpr std::int32_t HeightAboveShaft = 8780;
constexpr std::int32_t ChimneyStandsFullyFree = 8810;
// the rows of the three zones: base + zone 1..3, lengths and fractions
constexpr std::int32_t ZoneLengthsBase = 8810;
// The zone number is added, so the three fraction rows use 8821 to 8823 and stay below the topic
// 8825 of the contact row.
constexpr std::int32_t ZoneFractionsBase = 8820;
constexpr std::int32_t ContactWithTheBuilding = 8825;
constexpr std::int32_t ExtensionFullyFree = 8830;
constexpr std::int32_t OuterLayers = 8900;
// The zone number is added here too: zone 1 gets 8911 and zone 2 gets 8912.
constexpr std::int32_t OuterLayerPresent = 8910;
constexpr std::int32_t OutdoorsLayerKnown = 8918;
constexpr std::int32_t OutdoorsLayerResistance = 8919;
} // namespace surroundings_help

// The selection lists of the rows.
namespace surroundings_list {
// the position and course of the installation (its run)
constexpr std::int32_t PositionAndCourse = 4050;
constexpr std::int32_t Lengths = 8700;
constexpr std::int32_t Fractions = 8710;
constexpr std::int32_t ContactWithTheBuilding = 8825;
} // namespace surroundings_list

// The messages under the zone rows: what the three lengths add up to.
namespace surroundings_message {
// "The lengths of the three zones add up to the chimney length of %% including the projection of the top."
constexpr std::int64_t ZonesMakeLengthWithTop = 41051;
// "The lengths of the three zones add up to the chimney length of %%."
constexpr std::int64_t ZonesMakeLength = 41052;
// "The lengths of the three zones add up to the chimney length without the extension piece, %%. ..."
constexpr std::int64_t ZonesMakeLengthWithoutExtension = 41055;
} // namespace surroundings_message

// Goes into the State of the zone 3 records, for the extension piece and the chimney alike, before
// their rows are built.
constexpr std::int32_t kSetByProgram = 129;
// The largest 32-bit signed value, so the contact list has in effect no upper limit on its codes;
// what it offers is narrowed by the letter filter instead.
constexpr std::int32_t kHighestSurroundingsCode = 2147483647;

// A length with the unit the chimney's lengths show.
std::string length_text(double m)
{
    // A copy of the building height record lends its unit and format. Only the copy's Value is
    // replaced, so formatting some other length never touches the stored height.
    TZahl z = EDaten.SBauhoehe;
    z.Value = m;
    return f_FmtValueRecUnit(z);
}

// "up to <length>": the label beside each zone row.
std::string zone_label(double length, bool every)
{
    // The result continues a line beside the input field, hence the lower-case first letter. With
    // every set, each placeholder in the text is filled; otherwise only the first one is.
    std::string t = f_Text1(st[surroundings_text::Of]);
    if (every) vx::replace_all(t, "%%", length_text(length));
    else vx::replace_first(t, "%%", length_text(length));
    return f_LowerFirst(t);
}

// What the extra button of a zone row needs. A default-made one has empty texts and NoCallback,
// and stands for a row without a switch between length and fraction.
struct ModeButton {
    std::string Glyph, Hint;
    TRowProc Action = NoCallback;
};

// Picks the glyph by the current mode, 1 for lengths and 2 for fractions; hint and action are the
// same for both. Any other code yields the empty button. The caller passes the toggle that belongs
// to its own mode, since extension piece and chimney switch independently.
ModeButton zone_mode_button(const TAuswahl& mode, TRowProc toggle)
{
    if (mode.Code == 1) return {"SB_F5Alter1", st[surroundings_text::Input], toggle};
    if (mode.Code == 2) return {"SB_F5Alter2", st[surroundings_text::Input], toggle};
    return {};
}

// A zone row's bound: what the zones above leave, never below 0 (zone 1 may
// already exceed a chimney that has since been shortened).
double left_over(double total, double used) { return std::max(0.0, total - used); }

// Builds one zone's input row. The bound high serves as both the range and the value limit, so it
// must be in the unit of the record passed: metres for a length, 0 to 1 for a fraction.
void zone_row(TvxForm& form, std::int32_t& y, std::int32_t column, TZahl& value, const std::string& caption,
              std::int32_t topic, std::int32_t list, double high, const ModeButton& m)
{
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = caption, .Value = &value, .InfoIds = {topic}, .OnCommit = P_InputChanged},
              {.RangeLow = 0, .RangeHigh = high, .MinValue = 0, .MaxValue = high, .ListIds = {list},
               .OnExtra = m.Action, .ExtraHint = m.Hint, .ExtraGlyph = m.Glyph});
}

// A free surface puts the whole length into the outside zone.
void wholly_in_the_open(Arr<TZahl, 1, 3>& len, Arr<TZahl, 1, 3>& share, double total)
{
    // Both forms are written together so that lengths and fractions agree whichever is shown
    // later: a total of 8 gives lengths 8, 0, 0 and fractions 1, 0, 0. Earlier entries in all
    // three zones are overwritten.
    for (int k = 1; k <= 3; ++k) {
        len[k].Value = k == 1 ? total : 0;
        share[k].Value = k == 1 ? 1 : 0;
    }
}

// Undefined counts as 0, so a zone not yet filled in takes nothing away from the bound of the
// zones below it.
double value_or_zero(const TZahl& z) { return f_IsUndefined(z.Value) ? 0.0 : z.Value; }

// The three zone rows of a length split: lengths (with the zone label below
// each) or fractions; `rows` limits them to the first.
void zone_rows(TvxForm& form, std::int32_t& y, std::int32_t column, bool lengths, Arr<TZahl, 1, 3>& len,
               Arr<TZahl, 1, 3>& share, double total, int rows, const std::string& label, bool labelFractions,
               int firstLengthText, int firstShareText, const ModeButton& m)
{
    const std::int32_t labelColumn = column + 8;
    // Slot 0 is a filler: the first row takes its caption from the caller, and rows 2 and 3 read
    // slots 1 and 2.
    static constexpr int kLengthTexts[] = {0, surroundings_text::PartlyUnheated, surroundings_text::PartlyHeated};
    static constexpr int kShareTexts[] = {0, surroundings_text::FractionUnheated, surroundings_text::FractionHeated};
    for (int k = 1; k <= rows; ++k) {
        // Sums the zones above this one, in the form being shown. With a total of 10 and lengths 4
        // and 3, the bounds of the three rows are 10, 6 and 3; with fractions 0.5 and 0.3 they are
        // 1, 0.5 and 0.2.
        double used = 0;
        for (int j = 1; j < k; ++j) used += value_or_zero(lengths ? len[j] : share[j]);
        if (lengths) {
            const int text = k == 1 ? firstLengthText : kLengthTexts[k - 1];
            zone_row(form, y, column, len[k], st[text], surroundings_help::ZoneLengthsBase + k,
                     surroundings_list::Lengths, left_over(total, used), m);
        } else {
            const int text = k == 1 ? firstShareText : kShareTexts[k - 1];
            zone_row(form, y, column, share[k], st[text], surroundings_help::ZoneFractionsBase + k,
                     surroundings_list::Fractions, left_over(1.0, used), m);
        }
        // The label names a length, so beside fractions it appears only if the caller asks for it:
        // the chimney does, the extension piece does not.
        if (lengths || labelFractions) P_LabelRight(&form, y, labelColumn, label);
    }
}

// Splits the length of the extension piece, whose zones live in the geometry set found for letter
// 33, not in the chimney's own zone records.
void extension_section(TvxForm& form, std::int32_t& y, std::int32_t column)
{
    // The row for this height is offered only without an extension piece, so a value entered
    // earlier is cleared here, before the split is computed.
    EDaten.HueS.Value = 0;
    const double h = f_ExtLengthSplit();
    P_HeadingLeft(&form, y, column, st[surroundings_text::ExtensionPiece]);
    const std::string label = zone_label(h, false);
    P_HalfRow(y);
    const ModeButton m = zone_mode_button(CommonData0.AlterSVObfLenAnt, P_ToggleAlterSVObfLenAnt);
    // The clamp keeps the index within 0 to 95 whatever the search returns; a negative result
    // therefore works on set 0.
    TAKGeoE& g = EDaten.AKGeoE[std::clamp<std::int32_t>(f_SGeoSetOfLetter(33), 0, 95)];
    g.LenFKW[3].State = kSetByProgram;
    g.AntFKW[3].State = kSetByProgram;
    P_RowCheck(&form, y, column,
               {.Layout = "N.C", .Caption = st[surroundings_text::ChimneyStandsFullyFree],
                .Value = &EDaten.SVObfGanzFrei, .InfoIds = {surroundings_help::ExtensionFullyFree},
                .OnCommit = P_InputChanged});
    P_HalfRow(y);
    // Code 2 is the ticked state. The whole length then goes outdoors and no zone rows are built,
    // as there is nothing left to divide.
    if (EDaten.SVObfGanzFrei.Code == 2) {
        wholly_in_the_open(g.LenFKW, g.AntFKW, h);
    } else {
        zone_rows(form, y, column, CommonData0.AlterSVObfLenAnt.Code == 1, g.LenFKW, g.AntFKW, h, 3, label, false,
                  surroundings_text::PartlyOutdoors, surroundings_text::FractionOutdoors, m);
    }
    P_SeparatorRow(&form, y, column);
}

// Chooses the sentence on what the three lengths add up to. An extension piece takes precedence
// over the projection of the top, and the plain sentence is left for the rest. An empty result,
// for run 4, means that no note is shown.
std::string zone_note(double H)
{
    if (EDaten.KonzepE.LageVerlauf.Code == 4) return {};
    const std::int32_t id = EDaten.KonzepE.Verlaengerung.Code == 2 ? surroundings_message::ZonesMakeLengthWithoutExtension
                                 : f_HueSApplies() ? surroundings_message::ZonesMakeLengthWithTop
                                                   : surroundings_message::ZonesMakeLength;
    std::string note = f_MeldText(id);
    vx::replace_first(note, "%%", length_text(H));
    return note;
}

// Splits the chimney's own length. The order matters: undefined zones become 0 first, then the
// split yields H, and only then can label, note and row bounds be made from H.
void chimney_zones(TvxForm& form, std::int32_t& y, std::int32_t column)
{
    for (int k = 1; k <= 3; ++k) {
        if (f_IsUndefined(EDaten.SLenFKW[k].Value)) EDaten.SLenFKW[k].Value = 0;
        if (f_IsUndefined(EDaten.SAntFKW[k].Value)) EDaten.SAntFKW[k].Value = 0;
    }
    const double H = f_SchoLengthSplit(-1);
    const bool extension = EDaten.KonzepE.Verlaengerung.Code == 2;
    if (extension) {
        // The heading moves a copy of y, so the note that follows starts at the same height as the
        // heading and not below it.
        std::int32_t hy = y;
        P_HeadingLeft(&form, hy, column, f_CapFlueVertical(3));
    }
    const std::string label = zone_label(H, true);
    const std::string note = zone_note(H);
    if (!note.empty()) P_LabelRight(&form, y, column, note, true, 45);
    P_HalfRow(y);
    const ModeButton m = zone_mode_button(CommonData0.AlterSObfLenAnt, P_ToggleAlterSObfLenAnt);
    EDaten.SLenFKW[3].State = kSetByProgram;
    EDaten.SAntFKW[3].State = kSetByProgram;
    const int run = EDaten.KonzepE.LageVerlauf.Code;
    if (run != 4) {
        P_RowCheck(&form, y, column,
                   {.Layout = "N.C", .Caption = st[surroundings_text::ChimneyStandsFullyFree],
                    .Value = &EDaten.SObfGanzFrei, .InfoIds = {surroundings_help::ChimneyStandsFullyFree},
                    .OnCommit = P_InputChanged});
        P_HalfRow(y);
    }
    // Returning here leaves out the contact row as well as the zone rows.
    if (EDaten.SObfGanzFrei.Code == 2) {
        wholly_in_the_open(EDaten.SLenFKW, EDaten.SAntFKW, H);
        return;
    }
    // Runs 1 and 4 can pass through all three zones. For any other run only the outdoor share is
    // asked for, still bounded by the full length or by 1.
    const int rows = run == 1 || run == 4 ? 3 : 1;
    zone_rows(form, y, column, CommonData0.AlterSObfLenAnt.Code == 1, EDaten.SLenFKW, EDaten.SAntFKW, H, rows, label,
              true, surroundings_text::PartlyOutdoors, surroundings_text::FractionOutdoors, m);
    if (run == 4) return;
    P_HalfRow(y);
    // The run's letter is handed to the list as a filter, so the choices for contact with the
    // building depend on the position and course selected.
    std::string letter;
    f_LageVerlaufLetter(letter);
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[surroundings_text::ContactWithTheBuilding],
                 .Value = &EDaten.SHausKontakt, .InfoIds = {surroundings_help::ContactWithTheBuilding},
                 .OnCommit = P_InputChanged},
                {.LowestCode = 0, .HighestCode = kHighestSurroundingsCode,
                 .ListIds = {surroundings_list::ContactWithTheBuilding}, .ListFilter = letter});
}

} // namespace

// Page for the division of the length. Building height comes first because its lower bound is the
// total length; the zones follow once the extension piece or the height above the shaft has been
// dealt with.
void PA_SchoLengths(TvxForm& form)
{
    std::int32_t column = 16;
    P_PageGeometry(form, -1, -1, -1, 21, column, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    const TAuswahl& run = EDaten.KonzepE.LageVerlauf;
    // Replaces the page caption with one that carries the chosen position and course in brackets,
    // so the user sees which case the rows below belong to.
    PageCaptionOverride = f_Text1(f_CapFlueVertical(3)) + " - " + f_Text1(st[surroundings_text::DivisionOfTheLength]) + " (" +
                          f_AuswahlText(run, {surroundings_list::PositionAndCourse}) + ")";

    // The height is synchronised before the total length is read and before the row shows it; L
    // then serves as the row's lower range and in the label beside it.
    P_SyncBuildingHeight(false);
    const double L = f_SchoTotalLengthExt(0);
    // Kept because the row builder moves y on; the "at least" label is later set back to this
    // height through another copy, so it stands beside the row without shifting the rows below.
    const std::int32_t heightY = y;
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = f_Text1(st[surroundings_text::BuildingHeight]) + " (B)",
               .Value = &EDaten.SBauhoehe, .InfoIds = {surroundings_help::BuildingHeight},
               .OnCommit = P_InputChanged},
              {.RangeLow = L, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::BuildingHeight),
               .MaxValue = vx::range_max(vx::TRange::BuildingHeight), .ListIds = {surroundings_list::Lengths}});
    std::string least = f_Text1(st[surroundings_text::AtLeast]);
    vx::replace_first(least, "%%", length_text(L));
    std::int32_t ly = heightY;
    P_LabelRight(&form, ly, column + 8, "(" + f_LowerFirst(least) + ")");
    P_SeparatorRow(&form, y, column);

    // The two branches exclude each other: with an extension piece the height above the shaft is
    // set to 0 and not asked for.
    if (EDaten.KonzepE.Verlaengerung.Code == 2) {
        extension_section(form, y, column);
    } else if (f_HueSApplies()) {
        P_RowReal(&form, y, column,
                  {.Layout = "N.R.E", .Caption = f_ProductClassCaption(), .Value = &EDaten.HueS,
                   .InfoIds = {surroundings_help::HeightAboveShaft},
                   .OnCommit = P_InputChanged},
                  {.RangeLow = 0, .RangeHigh = 1, .MinValue = 0,
                   .MaxValue = vx::value_range(vx::TRange::HeightAboveShaft).Max, .ListIds = {surroundings_list::Lengths}});
        P_SeparatorRow(&form, y, column);
    }

    chimney_zones(form, y, column);

    // Run 4 gets no link to the outer layers page.
    if (run.Code != 4) {
        P_HalfRow(y);
        P_RowWindow(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[surroundings_text::OuterLayers],
                     .InfoIds = {surroundings_help::OuterLayers}},
                    {.LinkedPage = page_id::ChimneyOuterLayers, .WindowText = f_ItemKindsList()});
    }
}

namespace {

// The notes on a cladding whose layers are not known, by norm series.
const char* const kUnknownCladdingNote2 =
    "In diesem Fall wird angenommen, dass die Verkleidung im Freien eine Luftschicht von mindestens 1 cm und "
    "maximal 5 cm ausbildet, so dass nach EN 13384-1 Abschnitt 5.8.3.3 mit dem \xE4u\xDF"
    "eren W\xE4rme\xFC"
    "bergangskoeffizienten 8 W/m\xB2K zu rechnen ist.";
// Used when the norm is not of series 2. The literals are broken after some \x escapes on purpose:
// a hex escape takes in every hex digit that follows, so the "e" of "eren", the "c" of "chstens"
// or the "b" of "bergang" would otherwise become part of the character code. Keep the breaks when
// editing.
const char* const kUnknownCladdingNote1 =
    "In diesem Fall wird angenommen, dass die Verkleidung im Freien eine Luftschicht von mindestens 1 cm und "
    "h\xF6"
    "chstens 5 cm aufweist, so dass nach DIN 4705-1 Abschnitt 8.2.2 mit dem \xE4u\xDF"
    "eren W\xE4rme\xFC"
    "bergangskoeffizienten 8 W/m\xB2K gerechnet werden darf.";

} // namespace

// Page for the additional layers in zones 1 and 2. Each zone has a check box for the presence of a
// layer; zone 1 adds further questions, and their answers decide whether layer rows, a note or
// nothing follows.
void PA_SchoOuterLayers(TvxForm& form)
{
    // Sets the shared current item from the selected element before any row is built, replacing
    // whatever item was current.
    CurrentAKItem = f_FindLetterSet(SelectedElement, vx::e2b_sets(EDaten.E2B.SGeoES), 33);
    std::int32_t column = 16;
    P_PageGeometry(form, -1, -1, -1, 20, column, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    const bool zone2 = f_SZusZoneUsed(2);
    f_SZusZoneUsed(3);
    // Remembers whether zone 1 produced layer rows; if it did not, the loop draws the separator
    // ahead of zone 2 itself.
    bool zone1Layers = false;
    for (int z = 1; z <= 2; ++z) {
        const bool used = z == 1 || zone2;
        // Tells the layer rows whether theirs is the final block: zone 2 always is, and zone 1 is
        // when zone 2 is not in use.
        const bool last = z == 2 || !zone2;
        if (z == 2 && !zone1Layers) P_SeparatorRow(&form, y, column);
        TAuswahlCode& present = EDaten.xSZusSchichtVorh[z];
        if (used) {
            P_RowCheck(&form, y, column,
                       {.Layout = "N.X1", .Caption = f_ItemKindText3(z), .Value = &present,
                        .InfoIds = {surroundings_help::OuterLayerPresent + z},
                        .OnCommit = P_InputChanged},
                       {.Text = st[surroundings_text::AdditionalLayerPresent]});
            // The questions build on each other: whether the layer is known is asked only if zone
            // 1 has one, and the 0.1 m2K/W question only if it is known.
            if (z == 1 && present.Code == 2) {
                P_RowCheck(&form, y, column,
                           {.Layout = "0.X1", .Caption = st[surroundings_text::AdditionalLayerOutdoorsKnown],
                            .Value = &EDaten.SZusSchichtImFreienBekannt,
                            .InfoIds = {surroundings_help::OutdoorsLayerKnown}, .OnCommit = P_InputChanged},
                           {.Text = st[surroundings_text::AdditionalLayerOutdoorsKnown]});
                if (EDaten.SZusSchichtImFreienBekannt.Code == 2)
                    P_RowCheck(&form, y, column,
                               {.Layout = "0.X1", .Caption = st[surroundings_text::AdditionalLayerOutdoorsKnown],
                                .Value = &EDaten.SZusSchichtImFreienWDW01,
                                .InfoIds = {surroundings_help::OutdoorsLayerResistance}, .OnCommit = P_InputChanged},
                               {.Text = st[surroundings_text::LayerResistanceAtLeast]});
            }
        }
        P_HalfRow(y);
        // Without a layer in a used zone there is nothing to detail, so the round ends after the
        // half-row gap.
        if (!used || present.Code != 2) continue;
        const bool known = EDaten.SZusSchichtImFreienBekannt.Code == 2;
        const bool resistance = EDaten.SZusSchichtImFreienWDW01.Code == 2;
        // Both answers concern the outdoor layer only, so zone 2 always gets its layer rows. Zone
        // 1 gets them if the layer is known but not declared to reach the resistance; if it is
        // declared, nothing more is needed, and if the layer is unknown, only the note can follow.
        if (z == 2 || (known && !resistance)) {
            // Called ahead of the rows for the same zone, so that they are built after the lambdas
            // have been dealt with.
            P_SZusSchichtLambdas(z);
            P_AddSZusSchichtRows(&form, y, 5, z, P_InputChanged, last);
            if (z == 1) zone1Layers = true;
        } else if (!known && f_LanguageGerman()) {
            // The note exists in German only, hence the language test. Norm series 2 cites EN
            // 13384-1, the other DIN 4705-1; both name 8 W/m²K.
            P_LabelRight(&form, y, column, f_NormSeries2() ? kUnknownCladdingNote2 : kUnknownCladdingNote1);
            // Takes back half a line after the note, which narrows the gap to whatever zone 2
            // draws next.
            y -= f_LineHeight() / 2;
        }
    }
}

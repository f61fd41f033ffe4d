// The device blocks of the way pages: a wall opening (possibly a tilted
// window), one section of a combustion-air duct, or a fan, with the
// handlers that keep a duct's rise, direction and length consistent.
#include "air/pages/network_pages.h"
#include "core/ids/page_ids.h"

#include "air/network_model.h"
#include "air/network_queries.h"
#include "air/openings_ducts.h"
#include "air/pages/room_page_services.h"
#include "air/tilted_windows.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "core/values/magnitude_and_sign.h"
#include "core/values/value_ranges.h"
#include "heaters/pages/flue_product_rows.h"
#include "texts/captions/product_texts.h"
#include "texts/format/value_format.h"
#include "texts/languages/languages.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>

using vx::room_info_button;

namespace {

// The texts of the air-duct rows, by their number in the text table.
namespace duct_text {
constexpr int EffectiveArea = 766;        // Effective area
// The %% in this text and in those for supply, exhaust and tilted windows is the spot where the
// formatted area is put in.
constexpr int IsArea = 767;               // Is %%
constexpr int SupplyArea = 768;           // Supply: %%
constexpr int ExhaustArea = 769;          // Exhaust: %%
constexpr int Width = 830;                // Width
constexpr int WindowHeight = 831;         // Height
constexpr int Gap = 835;                  // Gap
constexpr int Length = 998;               // Length
constexpr int Information = 1253;         // Information
constexpr int JacketMaterial = 1269;      // Jacket material
constexpr int TiltedWindowArea = 1356;    // Tilted-window area %%
constexpr int TiltedWindows = 1357;       // Tilted windows
constexpr int VolumeFlow = 1537;          // Volume flow
constexpr int OpeningCalculation = 1847;  // Opening calculation
constexpr int Opening = 1850;             // Opening
constexpr int Roughness = 2028;           // Roughness
constexpr int DirectionOrReverse = 2458;  // Direction | Reverse the direction
constexpr int Grille = 2519;              // Grille
constexpr int Interlocked = 2529;         // interlocked
constexpr int Resistances = 2650;         // Resistances
constexpr int Height = 2668;              // Height
constexpr int Rising = 2755;              // rising
constexpr int Falling = 2766;             // falling
} // namespace duct_text

// The help topics (F1) of the rows.
namespace duct_help {
constexpr std::int32_t Grille = 8250;
constexpr std::int32_t FanVolumeFlow = 11300;
constexpr std::int32_t JacketMaterial = 11600;
constexpr std::int32_t Roughness = 11610;
constexpr std::int32_t Height = 11620;
constexpr std::int32_t Direction = 11622;
constexpr std::int32_t Length = 11630;
constexpr std::int32_t Resistances = 11640;
constexpr std::int32_t Opening = 11650;
constexpr std::int32_t OpeningCalculationInfo = 11701;
constexpr std::int32_t OpeningCalculation = 11702;
constexpr std::int32_t TiltedWindowWidth = 11704;
constexpr std::int32_t TiltedWindowHeight = 11705;
constexpr std::int32_t TiltedWindowGap = 11706;
constexpr std::int32_t EffectiveAreaInfo = 11801;
constexpr std::int32_t OpeningAreaInfo = 11802;
} // namespace duct_help

// The selection lists of the rows.
namespace duct_list {
constexpr std::int32_t Materials = 8512;
constexpr std::int32_t Roughnesses = 8550;
constexpr std::int32_t Lengths = 8700;
constexpr std::int32_t FanVolumeFlows = 11300;
constexpr std::int32_t WindowSizes = 11464;
constexpr std::int32_t WindowGaps = 11466;
constexpr std::int32_t OpeningCalculations = 11702;
} // namespace duct_list

// The messages the air-duct rows show.
namespace duct_message {
constexpr std::int64_t FanInterlocked = 42070;     // "The exhaust fan is interlocked with the fireplaces and ..."
constexpr std::int64_t FanNotInterlocked = 42072;  // "The exhaust fan is not interlocked. Its air flow is ..."
} // namespace duct_message
std::string area_text(double a)
{
    // Five decimals of a square metre keep steps of 0.1 cm2: 0.0150049 m2 becomes 0.01500 m2. An
    // undefined area skips the rounding and reaches the formatter as it is.
    return f_FmtValueUnit(vx::qArea, 1, f_IsUndefined(a) ? a : f_RoundDecimals(5, a));
}

// The text ("Is %%" and its kin) with the area in place of its placeholder, first letter small;
// without a cross-section to give an area, the program's "not stated".
std::string area_sentence(std::int32_t text, double a)
{
    // Written as !(a > 0) so that a NaN counts as no area too, along with zero and negative
    // results.
    const bool none = f_IsUndefined(a) || !(a > 0);
    // This sentence holds nothing but the figure, so it is replaced as a whole. The supply and
    // exhaust sentences keep their label and take "not stated" at the placeholder, which still
    // shows the direction it belongs to.
    if (none && text == duct_text::IsArea) return f_TextNotStated();
    std::string s = f_LowerFirst(f_Text1(st[text]));
    // A text without the placeholder is returned without a figure instead of failing on the
    // replace.
    const std::size_t at = s.find("%%");
    if (at != std::string::npos) s.replace(at, 2, none ? f_TextNotStated() : area_text(a));
    return s;
}

// Needs both the info texts and language code 1. The info button of the opening calculation is not
// tied to the language and tests f_InfoTextsAvailable alone.
bool german_info() { return f_InfoTextsAvailable() && UserCfg.Sprache.Code == 1; }

// Rows placed from index first on are editable or greyed (pooled rows keep
// what an earlier build gave them).
void editable_rows_from(TvxForm& form, std::int32_t first, bool editable)
{
    // Runs to the last row in use, so it has to be called right after the block in question and
    // before further rows are added.
    for (std::int32_t i = first; i <= form.Rows.Used; ++i) form.Rows[i].Editable = editable ? 1 : 0;
}

// Shared by wall openings and duct sections, which differ here only in the upper end of the
// typical range: 0.05 for an opening, 1 for a duct. Changes to the cross-section are reported
// through P_LvbInputChanged.
void area_rows(TvxForm& form, std::int32_t& y, std::int32_t column, TQuerschnittE& qs, double typicalHigh)
{
    P_AddQSRowsByArea(&form, y, column, &qs, {0, typicalHigh, 0, 10}, {0, 0, 0, 0}, P_LvbInputChanged, false, false);
}

// The fittings page and the end-opening page of the duct page on show.
void duct_subpages(std::uint8_t page, std::uint8_t& fittings, std::uint8_t& openings)
{
    // Both results are written in every case, so nothing from an earlier page can linger. An
    // openings value of 0 makes P_AddLKanRows stop before the end-opening button, as on the
    // ventilation openings page.
    switch (page) {
    case page_id::SupplyAir: fittings = page_id::SupplyAirResistances; openings = page_id::AirDuctOpening; break;
    case page_id::ExhaustAir: fittings = page_id::ExhaustAirResistances; openings = page_id::OutsideOpening; break;
    case page_id::VentilationOpenings: fittings = page_id::VentilationOpeningResistances; openings = 0; break;
    case page_id::NetworkSupplyAir:
        fittings = page_id::NetworkSupplyAirResistances;
        openings = page_id::NetworkAirDuctOpening;
        break;
    case page_id::NetworkExhaustAir:
        fittings = page_id::NetworkExhaustAirResistances;
        openings = page_id::NetworkOutsideOpening;
        break;
    default: fittings = openings = 0; break;
    }
}

// Joins magnitude and sign: HX 2.5 with HXFak -1 gives H -2.5. It has to follow every edit of HX
// or HXFak, because the next build of the rows splits H again and would overwrite an edit that
// never reached H.
void recompute_height(TLKanE& d) { P_NumberFromMagnitudeAndSign(d.H, d.HX, d.HXFak); }

// Bit 0 alone decides here: states 1 and 3 count as set by the program, state 2 does not.
bool set_by_program(std::int32_t state) { return (state & 1) != 0; }

} // namespace

// The duct section that the rows and handlers below edit. The pointer is borrowed, not owned, and
// may be null, so each user below tests it first.
TLKanE* f_CurrentLKan() { return vx::gNetworkPages.CurrentLKan; }
void P_SetCurrentLKan(TLKanE* duct) { vx::gNetworkPages.CurrentLKan = duct; }

// ---- wall opening --------------------------------------------------------------------------

void P_AddOeffRows(TvxForm& form, int n, std::int32_t& y, int a, std::int32_t column)
{
    // f_WayRoom yields 1 to 9 and the clamp holds a to 1 or 2, so both stay in range for the
    // references taken below. The network n is used unchecked and has to be a valid index.
    const int r = f_WayRoom();
    a = std::clamp(a, 1, 2);
    TRaumE& room = EDaten.LvbE[n].RaumE[r];
    TOeffE& o = room.RLOeffE[a];
    TOeffBerE& b = room.RLOeffBerE[a];
    // Has to be known before any row is built: when the opening is formed by tilted windows, the
    // cross-section and the grille are greyed and the window sizes may take their place as the
    // input.
    const bool tilted = P_OeffFromKippFen(n, r, a);
    // Index of the first row that area_rows is about to add; the call after it sets every row from
    // here on, in both directions, greyed or editable.
    const std::int32_t first = form.Rows.Used + 1;
    area_rows(form, y, column, o.QS, 0.05);
    editable_rows_from(form, first, !tilted);
    if (!tilted) {
        // Grille code 2 means that a grille is present. With a share of 0.25, for example, a gross
        // area of 0.02 m2 leaves 0.015 m2. A share of 1 makes the result undefined, and the label
        // then reads "not stated".
        const double e = f_EffFromGrossArea(o.QS.Gitter.Code == 2, o.QS.GitterAnteil.Value, o.QS.QA.Value);
        const std::int32_t ly = y;
        P_LabelLeftRight(&form, y, column, f_Text1(st[duct_text::EffectiveArea]), area_sentence(duct_text::IsArea, e));
        if (a == 1 && german_info())
            room_info_button(form, ly, duct_help::EffectiveAreaInfo, f_Text1(st[duct_text::Information]));
    }
    TMV* grid = P_RowCheck(&form, y, column,
                           {.Layout = "N.C", .Caption = st[duct_text::Grille], .Value = &o.QS.Gitter,
                            .InfoIds = {duct_help::Grille},
                            .OnCommit = P_LvbInputChanged});
    // This row comes after the range handled by editable_rows_from, so it needs its own setting.
    // It is written both ways because a pooled row could still carry the state of an earlier
    // build.
    if (grid) grid->Editable = tilted ? 0 : 1;
    P_SeparatorRow(&form, y, 1);
    if (f_InfoTextsAvailable()) room_info_button(form, y, duct_help::OpeningCalculationInfo, st[duct_text::Information]);
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[duct_text::OpeningCalculation], .Value = &b.OeffBerAuswahl,
                 .InfoIds = {duct_help::OpeningCalculation},
                 .OnCommit = P_LvbInputChanged},
                {.LowestCode = -1, .HighestCode = 999, .ListIds = {duct_list::OpeningCalculations}});
    // The window sizes are inputs only while the tilted windows form the opening and calculation
    // choice 1 is selected; in every other case the page ends here.
    if (!(tilted && b.OeffBerAuswahl.Code == 1)) return;
    const std::int32_t firstY = y;
    P_AddKippFenSizeRows(form, y, column, b.KippFenBreite, b.KippFenHoehe, b.KippFenSpalt,
                         {duct_help::TiltedWindowWidth, duct_help::TiltedWindowHeight, duct_help::TiltedWindowGap});
    // firstY was taken before the size rows moved y, so the picture stands beside them. It is 90
    // wide, and an offset of the inner width less 90 puts it against the right edge.
    std::int32_t px = -(form.TargetInnerWidth - 90);
    P_AddPicture(&form, px, firstY, 90, 87, "KippFen", f_Text1(st[duct_text::TiltedWindows]), true,
                 vx::gForms.Colours.Page);
    std::string s = f_Text1(st[duct_text::TiltedWindowArea]);
    const std::size_t at = s.find("%%");
    if (at != std::string::npos) s.replace(at, 2, area_text(f_OeffKippFenArea(n, r, a)));
    P_LabelRight(&form, y, column + 10, s);
}

// ---- duct section ------------------------------------------------------------------------------

void P_AddLKanRows(TvxForm& form, int n, std::int32_t& y, int a, std::int32_t column)
{
    // a serves as duct number and as index of the section selection; both run from 1 to 3.
    a = std::clamp(a, 1, 3);
    // Stored ahead of the null test, so the chosen section is remembered even when there is no
    // current duct and no rows are built.
    if (SelectedElement >= 0) LKanSectionSel[a].Code = SelectedElement;
    TLKanE* current = f_CurrentLKan();
    if (!current) return;
    TLKanE& d = *current;
    std::uint8_t fittings = 0, openings = 0;
    duct_subpages(f_CurrentPageNo(), fittings, openings);
    area_rows(form, y, column, d.QS, 1);
    // Only ducts 1 and 2 have a view with end openings and results, so a connection duct (a = 3)
    // gets no effective area.
    if (a == 1 || a == 2) {
        // The view covers all sections of the duct with its two end openings. The area shown is
        // therefore that of the whole duct at the base pressure difference, while the rows around
        // it edit the single section d.
        const vx::TLKanView view = vx::lvb_duct(n, a);
        const double dp = f_LvbDPLBasis(n);
        const std::int32_t ly = y;
        if (a == 1) {
            P_LabelLeftRight(&form, y, column, f_Text1(st[duct_text::EffectiveArea]),
                             area_sentence(duct_text::IsArea, f_LKanEffEquivArea(view, 2, dp)));
            if (german_info()) room_info_button(form, ly, duct_help::OpeningAreaInfo, st[duct_text::Information]);
        } else if (f_RealEQ(d.H.Value, 0.0)) {
            // A section without height adds no buoyancy, and one figure is shown. With a height,
            // the air column helps one direction and hinders the other, so the next branch gives a
            // separate area for each.
            P_LabelLeftRight(&form, y, column, f_Text1(st[duct_text::EffectiveArea]),
                             area_sentence(duct_text::IsArea, f_LKanEffEquivArea(view, 1, dp)));
        } else {
            P_LabelLeftRight(&form, y, column, f_Text1(st[duct_text::EffectiveArea]),
                             area_sentence(duct_text::SupplyArea, f_LKanEffEquivArea(view, 1, dp)));
            P_LabelRight(&form, y, column, area_sentence(duct_text::ExhaustArea, f_LKanEffEquivArea(view, 2, dp)));
        }
    }
    P_SeparatorRow(&form, y, 1);
    // The roughness is handed over as a record to fill from the chosen material line, which is why
    // it follows as a row of its own and can still be adjusted.
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[duct_text::JacketMaterial], .Value = &d.IWMat,
                 .InfoIds = {duct_help::JacketMaterial},
                 .OnCommit = P_LvbInputChanged},
                {.LowestCode = 1, .HighestCode = 9999, .ListIds = {duct_list::Materials}, .ListFilter = "1",
                 .FillRecs = {nullptr, &d.IWRauh}});
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[duct_text::Roughness], .Value = &d.IWRauh,
               .InfoIds = {duct_help::Roughness}},
              {.RangeLow = 0.001, .RangeHigh = 0.01, .MinValue = 0,
               .MaxValue = vx::range_max(vx::TRange::AirDuctRoughness),
               .ListIds = {duct_list::Roughnesses}});
    P_HalfRow(y);
    // The direction applies to supply and connection ducts with a height
    // difference; the split makes the direction follow the sign of H.
    const bool flip = (a == 1 || a == 3) && !f_IsUndefined(d.H.Value) && !f_RealEQ(d.H.Value, 0.0);
    // Splits the signed height for the two rows below: -2.5 shows as height 2.5 with direction
    // code -1. It has to run before they are built, since they edit HX and HXFak and not H itself.
    P_NumberToMagnitudeAndSign(d.H, d.HX, d.HXFak);
    // The extra button that reverses the direction exists only when flip holds; otherwise the row
    // gets no callback, no hint and no glyph.
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[duct_text::Height], .Value = &d.HX, .InfoIds = {duct_help::Height},
               .OnCommit = P_LKanHeightFromRise},
              {.RangeLow = 0, .RangeHigh = 100, .MinValue = 0, .MaxValue = vx::range_max(vx::TRange::AirDuctHeight),
               .ListIds = {duct_list::Lengths}, .OnExtra = flip ? P_LKanFlipRise : NoCallback,
               .ExtraHint = flip ? st[duct_text::DirectionOrReverse] : std::string(),
               .ExtraGlyph = flip ? f_AlterPicName(d.HXFak.Code, 1, -1) : std::string()});
    TMV* direction = P_RowAlternative(&form, y, column,
                                      {.Caption = st[duct_text::DirectionOrReverse], .Value = &d.HXFak,
                                       .InfoIds = {duct_help::Direction},
                                       .OnCommit = P_LKanHeightFromRise2},
                                      {.Alternative1 = -1, .Alternative2 = 1,
                                       .Text = f_ChoicePair(st[duct_text::Rising], st[duct_text::Falling])});
    // The direction stays visible but greyed where it has no meaning: for an exhaust duct, and
    // while the height is zero or undefined.
    if (direction) direction->Editable = flip ? 1 : 0;
    // Committing a length may also lower the height, as P_LKanLengthChanged keeps the section at
    // least as long as it is high.
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[duct_text::Length], .Value = &d.L, .InfoIds = {duct_help::Length},
               .OnCommit = P_LKanLengthChanged},
              {.RangeLow = 0.36, .RangeHigh = 100, .MinValue = 0, .MaxValue = vx::range_max(vx::TRange::AirDuctLength),
               .ListIds = {duct_list::Lengths}});
    P_HalfRow(y);
    // Only fittings with a count above zero and a valid kind are copied. They keep their position,
    // and skipped places stay as empty entries for f_PartList.
    Arr<TWidE, 1, 9> shown{};
    for (int i = 1; i <= 4; ++i)
        if (d.Wid[i].Anz.Code > 0 && d.Wid[i].Art.Code >= 0) shown[i] = d.Wid[i];
    P_RowWindow(&form, y, column,
                {.Layout = "N.X1", .Caption = st[duct_text::Resistances], .InfoIds = {duct_help::Resistances}},
                {.LinkedPage = fittings, .WindowText = f_PartList(shown, 4, f_AwlId8630(), true, -1, -1)});
    // Pages without an end-opening page finish here, which also keeps the opening records below
    // from being read for them.
    if (openings == 0) return;
    P_SeparatorRow(&form, y, 1);
    const TOeffE& in = EDaten.LvbE[n].LKanOeffE(a, 1);
    const TOeffE& out = EDaten.LvbE[n].LKanOeffE(a, 2);
    const bool grid = f_LKanOeffHasGrid(in, out);
    if (grid) {
        // A copy of y, set 4 lower, places the grille note on the line of the button that follows
        // without moving that button down.
        std::int32_t ly = y + 4;
        P_LabelRight(&form, ly, column + 3, f_EncloseText(f_Text1(st[duct_text::Grille]), "(", ")"));
    }
    P_RowButton(&form, y, column,
                {.Layout = "N.P26", .Caption = st[duct_text::Opening], .InfoIds = {duct_help::Opening}},
                {.LinkedPage = openings, .Glyph = grid ? "SB_OeffGitt" : "SB_Oeff"});
}

// Commit handler of the height. It carries HX and HXFak over to H, then lengthens the section if
// needed, and reports the change last so that the recalculation meets a consistent section.
// Without a current duct only the report remains.
void P_LKanHeightFromRise()
{
    TLKanE* d = f_CurrentLKan();
    if (d) {
        recompute_height(*d);
        // A section cannot be shorter than its height: with HX 3 and L 2, L becomes 3. An
        // undefined length takes the height as well. A length held by the program is left alone,
        // as is any length while the height is undefined.
        if (!f_IsUndefined(d->HX.Value) && (f_IsUndefined(d->L.Value) || d->HX.Value > d->L.Value) &&
            !set_by_program(d->L.State))
            d->L.Value = d->HX.Value;
    }
    P_LvbInputChanged();
}

// Handler of the direction row. The sign has changed but HX has not, and the same steps bring H
// into line with it.
void P_LKanHeightFromRise2() { P_LKanHeightFromRise(); }

// Counterpart of P_LKanHeightFromRise: here the length was edited, so it wins and the height gives
// way. With HX 3 and L 2, HX becomes 2, and H becomes -2 when HXFak is -1. Nothing is adjusted
// while either value is undefined.
void P_LKanLengthChanged()
{
    TLKanE* d = f_CurrentLKan();
    if (d && !f_IsUndefined(d->L.Value) && !f_IsUndefined(d->HX.Value) && d->HX.Value > d->L.Value &&
        !set_by_program(d->H.State)) {
        d->HX.Value = d->L.Value;
        // HX alone is not enough; H has to follow, or the next build of the page would bring the
        // old height back.
        recompute_height(*d);
    }
    P_LvbInputChanged();
}

void P_LKanFlipRise()
{
    // Turns 1 into -1 and back. The height handler then recomputes H from the new sign, and only
    // after that is the page rebuilt, because building the rows reads the direction from H.
    if (TLKanE* d = f_CurrentLKan()) d->HXFak.Code = -d->HXFak.Code;
    P_LKanHeightFromRise();
    P_RefreshPage(false, nullptr);
}

// ---- tilted window ------------------------------------------------------------------------

void P_AddKippFenSizeRows(TvxForm& form, std::int32_t& y, std::int32_t column, TZahl& width, TZahl& height,
                          TZahl& gap, const std::array<std::int32_t, 3>& infoIds)
{
    // One line per input row. The values point into the caller's records, so an edit goes straight
    // to the opening that was passed in.
    struct TKippRow {
        TZahl* Value;
        std::int32_t Caption;
        const char* Letter;
        std::int32_t List;
        // Typical is the upper end of the usual range, Max the hard limit of the entry: a width of
        // 6 is beyond the usual 4 but still accepted up to 10.
        double Typical, Max;
    };
    // The order has to match infoIds, which is read with the same index: width, height, gap.
    const TKippRow rows[] = {
        {&width, duct_text::Width, " (b)", duct_list::WindowSizes, 4, 10},
        {&height, duct_text::WindowHeight, " (h)", duct_list::WindowSizes, 4, 10},
        {&gap, duct_text::Gap, " (s)", duct_list::WindowGaps, 0.2, 1},
    };
    for (std::size_t k = 0; k < 3; ++k)
        P_RowReal(&form, y, column,
                  {.Layout = "N.R.E", .Caption = st[rows[k].Caption] + rows[k].Letter, .Value = rows[k].Value,
                   .InfoIds = {infoIds[k]}, .OnCommit = P_LvbInputChanged},
                  {.RangeLow = 0, .RangeHigh = rows[k].Typical, .MinValue = 0, .MaxValue = rows[k].Max,
                   .ListIds = {rows[k].List}});
}

// ---- fan ------------------------------------------------------------------------------------

void P_AddFanSupplyRows(TvxForm& form, int n, std::int32_t& y, int a, std::int32_t column)
{
    a = std::clamp(a, 1, 2);
    TLvbE& l = EDaten.LvbE[n];
    TGeblE& g = l.LGeblE[a];
    // The area is worked back from the volume flow, taken as shared by two openings (type 1) and
    // without the minimum area, so a small flow shows its own small area.
    P_LabelLeftRight(&form, y, column, f_Text1(st[duct_text::EffectiveArea]),
                     area_sentence(duct_text::IsArea,
                                   f_OeffAreaForFlow(l.LvbKategorie.Code, 1, false, g.Volstrom.Value)));
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[duct_text::VolumeFlow], .Value = &g.Volstrom,
               .InfoIds = {duct_help::FanVolumeFlow},
               .OnCommit = P_LvbInputChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = 0, .MaxValue = vx::range_max(vx::TRange::AirFanVolumeFlow),
               .ListIds = {duct_list::FanVolumeFlows}});
    TMV* lock = P_RowCheck(&form, y, column,
                           {.Layout = "N.C", .Caption = st[duct_text::Interlocked], .Value = &g.Verriegelt,
                            .OnCommit = P_LvbInputChanged});
    // Only fan 2, the exhaust fan, can be interlocked. Fan 1 shows the box greyed and leaves
    // before the messages.
    if (lock) lock->Editable = a == 2 ? 1 : 0;
    if (a != 2) return;
    // The check box stores 1 for off and 2 for on, as the grille does. Any other code shows
    // neither message.
    if (g.Verriegelt.Code == 1) P_LabelLeft(&form, y, column, f_MeldText(duct_message::FanNotInterlocked));
    if (g.Verriegelt.Code == 2) P_LabelLeft(&form, y, column, f_MeldText(duct_message::FanInterlocked));
}

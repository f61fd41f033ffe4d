/*
 * Adds the input rows for flue products: cross-sections, wall layers, fittings, notices about
 * silencers and draught stabilisers, and the product filter. The adding functions bind rows by
 * pointer to EDaten or UserCfg and advance the caller's y, so they are called from top to bottom.
 * Building rows also tidies the records, for example units, side ratios and jacket codes.
 * P_AddQSRows leaves the caller's callback in vx::gFlueRows.QSChained and the record in the row's
 * Context; the shape callback picks both up later, and a further P_AddQSRows call replaces the
 * stored callback.
 */
#include "heaters/pages/flue_product_rows.h"
#include "core/values/value_ranges.h"

#include "calc/heaters/heater_limits.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/materials.h"
#include "calc/walls/wall_resistance.h"
#include "chimney/chimney_service.h"
#include "core/codes/codes.h"
#include "core/geometry/cross_section.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "heaters/required_cross_section.h"
#include "heaters/pages/page_helpers.h"
#include "modules/modules_service.h"
#include "pages/result_invalidation.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/product_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/forms_state.h"
#include "ui/page_switch.h"

#include <cmath>

namespace {

using vx::heater_pages::valid_item;

// The largest signed 32-bit number, which leaves the selection rows without an upper limit on
// their codes.
constexpr std::int32_t kHighestRowCode = 2147483647;
// Help topic of the summary beside a section's first side: what it sums up
// and what its button opens (a row without a topic leaves F1 an empty
// help window).
constexpr std::int32_t kSectionSummaryHelp = 8290;

// The texts of the flue-product rows, by their number in the text table.
namespace flue_text {
constexpr int Silencer = 55;                 // Silencer | Silencers
constexpr int Count = 241;                   // Number
constexpr int CountHeading = 248;            // Number
constexpr int Off = 287;                     // off
constexpr int Selection = 337;               // Selection
constexpr int OrderNumber = 418;             // Order number
constexpr int Dimensions = 595;              // Dimensions
constexpr int Thickness = 616;               // Thickness
constexpr int ThicknessHeading = 618;        // Thickness
constexpr int InnerCornerRadius = 703;       // Inner corner radius
constexpr int SwitchTheInput = 730;          // Switch the input
constexpr int ProductFilter = 867;           // Filter | Product filter
constexpr int ExtraLength = 1003;            // Extra length
constexpr int Length = 1004;                 // Length
constexpr int HydraulicDiameter = 1211;      // Hydraulic diameter
constexpr int AtConnectingPiece = 1230;      // At the connecting piece
constexpr int AtConnectingPieceN = 1231;     // At connecting piece %%
constexpr int AtChimney = 1232;              // At the chimney
constexpr int InConnectingPiece = 1236;      // In the connecting piece
constexpr int InConnectingPieceN = 1237;     // In connecting piece %%
constexpr int CrossSectionalArea = 1453;     // Cross-sectional area
constexpr int Perimeter = 1454;              // Perimeter
constexpr int Layers = 1555;                 // Layers
constexpr int Layer = 1559;                  // Layer
constexpr int SilencerInChimney = 1658;      // Silencer in the chimney | Silencers in the chimney
constexpr int DraughtStabiliser = 1744;      // Draught stabiliser | Draught stabilisers
constexpr int Designation = 1754;            // Designation
constexpr int AvailableProductsOnly = 1816;  // Available products only
constexpr int CrossSectionShape = 2019;      // Cross-section shape
constexpr int CrossSection = 2020;           // Cross-section
constexpr int RequiredDimensions = 2022;     // Required dimensions
constexpr int ThermalResistance = 2574;      // Thermal resistance
constexpr int ThermalConductivity = 2581;    // Thermal conductivity
constexpr int Lambda = 2582;                 // Lambda
constexpr int Jacket = 2608;                 // Jacket
constexpr int Angle = 2666;                  // Angle
constexpr int Parameter = 2667;              // Parameter
constexpr int ResistanceCoefficient = 2695;  // Resistance coefficient
constexpr int Zeta = 2698;                   // Zeta
} // namespace flue_text

// The help topics (F1) of the rows.
namespace flue_help {
constexpr std::int32_t AvailableProductsOnly = 8054;
constexpr std::int32_t TypeListColumn = 8056;
constexpr std::int32_t CrossSectionShape = 8200;
constexpr std::int32_t FirstSide = 8210;
constexpr std::int32_t SecondSide = 8220;
constexpr std::int32_t Area = 8230;
constexpr std::int32_t SideRatio = 8240;
constexpr std::int32_t Designation = 8260;
constexpr std::int32_t OrderNumber = 8262;
constexpr std::int32_t InnerCornerRadius = 8270;
constexpr std::int32_t LinerLayerMaterial = 8512;
constexpr std::int32_t JacketThickness = 8520;
constexpr std::int32_t LinerLayerThickness = 8522;
constexpr std::int32_t JacketThermalResistance = 8531;
constexpr std::int32_t LinerLayerConductivity = 8532;
constexpr std::int32_t FittingCount = 8620;
constexpr std::int32_t FittingAngle = 8622;
constexpr std::int32_t FittingResistanceCoefficient = 8624;
constexpr std::int32_t FittingExtraLength = 8626;
constexpr std::int32_t FittingRows1To4 = 8630;
constexpr std::int32_t FittingRows5To8 = 8632;
constexpr std::int32_t FittingRow9 = 8634;
constexpr std::int32_t Silencer = 8710;
constexpr std::int32_t DraughtStabiliser = 8720;
constexpr std::int32_t ZoneLayerMaterial = 8920;
constexpr std::int32_t ZoneLayerThickness = 8922;
constexpr std::int32_t ZoneLayerConductivity = 8924;
} // namespace flue_help

// The selection lists of the rows.
namespace flue_list {
constexpr std::int32_t FittingCounts = 100;
constexpr std::int32_t CrossSectionShapes = 200;
constexpr std::int32_t Areas = 220;
constexpr std::int32_t SideRatios = 230;
// This list and the next six take their number from the help topic of the same row. Renumbering
// such a topic would therefore switch the list as well.
constexpr std::int32_t TypeListColumn = flue_help::TypeListColumn; // list 8056
constexpr std::int32_t InnerCornerRadii = flue_help::InnerCornerRadius; // list 8270
constexpr std::int32_t LayerMaterials = flue_help::LinerLayerMaterial; // list 8512
constexpr std::int32_t LayerThicknesses = flue_help::LinerLayerThickness; // list 8522
constexpr std::int32_t LayerConductivities = flue_help::LinerLayerConductivity; // list 8532
constexpr std::int32_t FittingAngles = flue_help::FittingAngle; // list 8622
constexpr std::int32_t FittingResistanceCoefficients = flue_help::FittingResistanceCoefficient; // list 8624
constexpr std::int32_t Lengths = 8700;
// the sizes of the flue-product catalogue (data file 3)
constexpr std::int32_t CatalogueSizes = 90001;
} // namespace flue_list

// The messages the flue-product rows show.
namespace flue_message {
constexpr std::int64_t ProductDataLocked = 40062;  // "... are taken over and locked. ..."
constexpr std::int64_t ProductDataOpen = 40063;    // "... are taken over and can be changed."
constexpr std::int64_t ChooseTypeColumn = 41300;   // "Choose the column in which the manufacturer's types are ..."
// the note of a dimension row's list where the product lists no sizes
constexpr std::int64_t NoSizesToChoose = 98270;    // "No sizes are listed for this product ... type the dimension"
} // namespace flue_message

// A row whose input does not apply stays in place, greyed.
void set_enabled(TMV* row, bool enabled)
{
    // Works one way only: with enabled true the row keeps the state its builder gave it. A row
    // that was not made is accepted, so the result of a row builder can be passed straight in.
    if (row == nullptr || enabled) return;
    row->ReadOnly = 1;
    row->P_SetInputEnabled(false);
}

// The angle and zeta of a fitting are the user's to give, also where the
// fitting kind's list row filled them: the filled angle is the kind's usual
// one and the filled zeta is computed from kind and angle until the user
// types or picks his own (which then stays his, see the value take-over).
void set_fitting_value_open(TMV* row, bool open)
{
    if (row == nullptr) return;
    if (!open) {
        set_enabled(row, false);
        return;
    }
    // set_enabled never unlocks a row, so opening is done explicitly here, whatever lock the
    // builder has set.
    row->ReadOnly = 0;
    row->P_SetInputEnabled(true);
}

// The shapes with one free dimension. Callers use it to keep the sides equal and to leave out the
// side ratio.
bool shape_round_or_square(std::int32_t shape) { return shape == 1 || shape == 3 || shape == 9; }

// The section is square or rectangular and gets the product's default
// corner radius.
bool default_radius_applies(int item, int section)
{
    // The item and section are checked before the call, so f_AKQSetDefaultCornerRadius is not
    // reached with an index out of range.
    return valid_item(item) && (section == 1 || section == 2) && f_AKQSetDefaultCornerRadius(item, section);
}

// The flue count stands in the ten-thousands of a shape code: 20003 gives 2. A plain code such as
// 3 divides to 0 and is raised to 1, as are negative codes.
std::int32_t flue_count_of(std::int32_t code) { return std::max(code / 10000, 1); }

std::string join_below_35(const std::string& text, const std::string& part)
{
    // A part is added whole or not at all: if the joined text would reach 35 characters, the text
    // stays as it was. A shorter part offered later can still fit.
    if (part.empty()) return text;
    const std::string joined = text.empty() ? part : text + ", " + part;
    return joined.size() < 35 ? joined : text;
}

// The two bands that frame a block of rows: the header band and the band of
// the rows, the latter reaching to the bottom of the form when asked. The
// band shapes of the form stand above its labels and rows on the screen and
// would hide them, so only the bands' rules are drawn.
void row_bands(TvxForm* form, std::int32_t top, std::int32_t middle, std::int32_t bottom, bool toBottom)
{
    // P_TopLineRow gets a copy of each height, because it takes a running y and the heights passed
    // in are not meant to move.
    for (std::int32_t at : {top, middle}) {
        std::int32_t y = at;
        P_TopLineRow(form, y, 0, true);
    }
    // A block that reaches to the bottom of the form has no closing rule.
    if (!toBottom) {
        std::int32_t y = bottom;
        P_TopLineRow(form, y, 0, true);
    }
}

} // namespace

// ---- cross-section rows -----------------------------------------------------------

bool f_IsAKItem(int a) { return a >= 0 && f_AKItemKind(a) != 0; }

// Sums up a section for the window row beside its first side. The parts are added in order of
// importance, designation, dimensions, order number, since the length limit drops whichever no
// longer fits. "+++" stands for an invalid item or section and for a section with nothing to tell.
std::string f_QSSummaryText(int item, int section)
{
    if (!valid_item(item) || section < 1 || section > 2) return "+++";
    TQuerschnittE& q = EDaten.AKManE[item].QS[section];
    const bool active = f_IsActiveWallPart(item, section);
    std::string text;
    if (active) text = join_below_35(text, q.NWBez.Text);
    // The dimensions are named only if the section has a corner radius above zero.
    if (default_radius_applies(item, section) && f_RealGT(q.EckenRadius.Value, 0.0))
        text = join_below_35(text, f_EncloseText(f_CrossSectionText(q, false, false), "(", ")"));
    if (active && !q.BestellNummer.Text.empty())
        text = join_below_35(text, f_Text1(st[flue_text::OrderNumber]) + " " + q.BestellNummer.Text);
    return text.empty() ? "+++" : text;
}

namespace {

// The cross-section made ready for its rows; its shape code. The shape row
// shows shape and flue count in one code; a round or square shape has equal
// sides, and the side ratio is kept at 1 or above.
std::int32_t prepare_cross_section(TQuerschnittE& q, bool multiFlue)
{
    // The whole selection is copied, text and state included; afterwards only the code of the copy
    // is changed, so QForm keeps the plain shape.
    q.QFormX = q.QForm;
    // A multi-flue caller keeps the count already stored. In all other cases the count is read
    // back from the shape code, which gives at least 1.
    q.QZ.Code = multiFlue && q.QZ.Code >= 1 ? q.QZ.Code : flue_count_of(q.QForm.Code);
    if (q.QZ.Code < 1) q.QZ.Code = 1;
    // Shape 3 with two flues becomes 3 + 2 * 10000 = 20003. A code above 10000 already carries its
    // count and stays as copied.
    if (q.QForm.Code <= 10000) q.QFormX.Code = q.QForm.Code % 10000 + q.QZ.Code * 10000;

    // Sides of older projects carry no quantity: they are kept in m, and
    // the rows and their range messages say so.
    for (TZahl* side : {&q.QX, &q.QY})
        if (side->Quantity == 0) {
            side->Quantity = vx::qLength;
            side->Unit = 1;
        }
    if (q.QA.Quantity == 0) {
        q.QA.Quantity = vx::qArea;
        q.QA.Unit = 1;
    }

    // Entry by area is possible only for shapes 1 to 5; any other shape is set back to entry by
    // sides, here and thus at each build of the rows.
    const std::int32_t shape = f_ShapeCode(q.QForm.Code);
    if (shape < 1 || shape > 5) q.AlterXY.Code = 1;
    // For these shapes the second side always follows the first, so a differing QY in the record
    // is overwritten.
    if (shape_round_or_square(shape)) {
        q.QSV.Value = 1;
        q.QY.Value = q.QX.Value;
    }
    // A ratio of 0.5 is turned into 2. Undefined, zero and negative values are left alone, which
    // also keeps the division away from zero.
    if (!f_IsUndefined(q.QSV.Value) && q.QSV.Value > 0 && f_RealLT(q.QSV.Value, 1.0)) q.QSV.Value = 1.0 / q.QSV.Value;
    return shape;
}

} // namespace

// Adds the rows of one cross-section. The record is prepared first, as the shape code decides on
// the button, the number of sides and the kind of entry. After the shape row come either the sides
// (AlterXY 1) or area and side ratio (AlterXY 2). Without a record nothing is added and y stays.
void P_AddQSRows(TvxForm* form, std::int32_t& y, const TQSRowsArgs& a)
{
    if (a.Record == nullptr) return;
    TQuerschnittE& q = *a.Record;
    const std::int32_t x = a.Column;
    const bool itemValid = f_IsAKItem(a.Item);
    const bool flueSection = itemValid && a.Section == f_AKManFlueSection(a.Item);
    // The summary is offered where the details page would have something to show: a corner radius
    // or the designation of an active wall part.
    const bool summary = default_radius_applies(a.Item, a.Section) || f_IsActiveWallPart(a.Item, a.Section);

    // The shape row commits to P_OnQSShapeChosen and not to the caller, so the caller's callback
    // is stored for that function to run at its end.
    vx::gFlueRows.QSChained = a.OnCommit;
    const std::int32_t shape = prepare_cross_section(q, a.MultiFlue);

    std::string glyph, hint;
    TRowProc button = NoCallback;
    // One button place serves two purposes. Switching between sides and area has priority;
    // otherwise a product offers the calculation of its required dimensions, as long as bit 1 of
    // the first side's state is clear.
    if (a.Toggle && shape >= 1 && shape <= 5) {
        glyph = q.AlterXY.Code == 1 ? "SB_F5Alter1" : "SB_F5Alter2";
        hint = st[flue_text::SwitchTheInput];
        button = P_OnQSAlterToggle;
    } else if (itemValid && !f_HasBits(q.QX.State, 1)) {
        glyph = "SB_F5Durchm";
        hint = st[flue_text::RequiredDimensions];
        button = flueSection ? P_OnRequiredDimensions : P_OnRequiredOuterDimension;
    }

    // For an article listed this way the shape is shown as plain text and cannot be chosen.
    const bool listedLiner = itemValid && f_TessmarApplicable() &&
                             f_TessmarArticleListed(EDaten.AKManE[a.Item].Hersteller.Code,
                                                    EDaten.AKManE[a.Item].Typ.Code);
    if (listedLiner) {
        P_LabelLeftRight(form, y, x, st[flue_text::CrossSectionShape],
                         f_AuswahlText(q.QFormX, TAwlIds{flue_list::CrossSectionShapes}));
    } else if (a.RowMode < 0) {
        // The copy took over the state of QForm; these two bits are removed from the copy only,
        // before the row is made from it.
        P_ClearBits(q.QFormX.State, 1 | 4);
        const bool multi = a.MultiFlue || q.QZ.Code > 1;
        TMV* r = P_RowSelect(form, y, x,
                             {.Layout = "N.12", .Caption = st[flue_text::CrossSectionShape], .Value = &q.QFormX,
                              .InfoIds = {flue_help::CrossSectionShape},
                              .OnCommit = P_OnQSShapeChosen},
                             {.LowestCode = 1, .HighestCode = kHighestRowCode,
                              .ListIds = {flue_list::CrossSectionShapes}, .OnExtra = button,
                              .ExtraHint = hint, .ExtraGlyph = glyph,
                              .ListFilter = a.KindLetters + (multi ? "M" : "E")});
        // The callbacks have no parameters and find their record through the active row's Context.
        // The record must therefore live as long as the row.
        if (r != nullptr) r->Context = &q;
    }

    // Row 2's line: the summary and, in row mode 10, the second side stand on it.
    const std::int32_t beside = a.RowMode == 10 ? 10 : 0;
    const std::int32_t sideCount = f_SideCount(shape);
    if (q.AlterXY.Code == 1) {
        // The derived values are brought up to date before the captions and rows are made from the
        // record.
        P_QUpdateDerived(q, false);
        const std::int32_t lineY = y;
        // With a negative row mode the button belongs to the shape row, so the side row goes
        // without one. The other modes have no such shape row, and the first side carries the
        // button instead.
        TMV* firstSide = P_RowReal(form, y, x,
                  {.Layout = "N.R.E", .Caption = f_DimensionCaptionRec(q, 1, 0), .Value = &q.QX,
                   .InfoIds = {flue_help::FirstSide},
                   .OnCommit = a.OnCommit},
                  {.RangeLow = a.Sides[0], .RangeHigh = a.Sides[1], .MinValue = a.Sides[2], .MaxValue = a.Sides[3],
                   .ListIds = a.ListIds, .OnExtra = a.RowMode < 0 ? NoCallback : button,
                   .ExtraHint = a.RowMode < 0 ? "" : hint, .ExtraGlyph = a.RowMode < 0 ? "" : glyph,
                   .FillRecs = a.Governed});
        if (firstSide) firstSide->EmptyListNote = f_MeldText(flue_message::NoSizesToChoose);
        if (summary) {
            // A copy of the line's height, so the summary stands beside the first side and does
            // not push the following rows down.
            std::int32_t sy = lineY;
            const std::int32_t offset = UserCfg.HighlightFeld.Code < 0 ? 8 : 10;
            P_RowWindow(form, sy, x + offset,
                        {.Layout = "0.X3", .Caption = st[flue_text::Dimensions], .InfoIds = {kSectionSummaryHelp},
                         .OnCommit = a.OnCommit},
                        {.LinkedPage = static_cast<std::uint8_t>(flueSection ? page_id::ProductSectionInner
                                                                                  : page_id::ProductSectionOuter),
                         .WindowText = f_QSSummaryText(a.Item, a.Section)});
        }
        if (sideCount == 2) {
            // Side by side, the row is built on the first side's line and y is left alone.
            // Otherwise it is built at y, which then has to take over the advanced height.
            std::int32_t sy = beside != 0 ? lineY : y;
            TMV* secondSide = P_RowReal(
                form, sy, x + beside,
                {.Layout = "N.R.E", .Caption = beside != 0 ? std::string("x") : f_DimensionCaptionRec(q, 2, 0),
                 .Value = &q.QY, .InfoIds = {flue_help::SecondSide}, .OnCommit = a.OnCommit},
                {.RangeLow = a.Sides[0], .RangeHigh = a.Sides[1], .MinValue = a.Sides[2], .MaxValue = a.Sides[3],
                 .ListIds = {flue_list::CatalogueSizes}});
            if (secondSide) secondSide->EmptyListNote = f_MeldText(flue_message::NoSizesToChoose);
            if (beside == 0) y = sy;
        }
    } else if (q.AlterXY.Code == 2) {
        const std::int32_t lineY = y;
        // The caller's limits are side lengths, so the area row needs their squares: sides from
        // 0.1 to 0.5 give areas from 0.01 to 0.25.
        auto sq = [](double v) { return v * v; };
        P_RowReal(form, y, x,
                  {.Layout = "N.R.E", .Caption = f_DimensionCaptionRec(q, 1, 0), .Value = &q.QA,
                   .InfoIds = {flue_help::Area},
                   .OnCommit = a.OnCommit},
                  {.RangeLow = sq(a.Sides[0]), .RangeHigh = sq(a.Sides[1]), .MinValue = sq(a.Sides[2]),
                   .MaxValue = sq(a.Sides[3]), .ListIds = {flue_list::Areas}});
        // A round or square section is fixed by its area alone; the ratio is asked for only with
        // the other shapes.
        if (!shape_round_or_square(shape)) {
            std::int32_t sy = beside != 0 ? lineY : y;
            P_RowReal(form, sy, x + beside,
                      {.Layout = "N.R.E", .Caption = beside != 0 ? std::string("x") : f_DimensionCaptionRec(q, 2, 0),
                       .Value = &q.QSV, .InfoIds = {flue_help::SideRatio}, .OnCommit = a.OnCommit},
                      {.RangeLow = a.Ratios[0], .RangeHigh = a.Ratios[1], .MinValue = a.Ratios[2],
                       .MaxValue = a.Ratios[3], .ListIds = {flue_list::SideRatios}});
            if (beside == 0) y = sy;
        }
    }
    if (a.RowMode < 0) P_HalfRow(y);
}

// Variant for callers that have their limits as areas and no product. The item -1 leaves out all
// that depends on a product, such as the summary and the button for required dimensions.
void P_AddQSRowsByArea(TvxForm* form, std::int32_t& y, std::int32_t column, TQuerschnittE* record,
                       const std::array<double, 4>& areas, const std::array<double, 4>& ratios, TRowProc onCommit,
                       bool multiFlue, bool toggle)
{
    std::array<double, 4> sides{};
    // P_AddQSRows expects side lengths: an area limit of 0.04 becomes 0.2, and entry by area
    // squares it back to 0.04. Limits of zero or less become 0, so no root of a negative number is
    // taken.
    for (int i = 0; i < 4; ++i) sides[i] = areas[i] > 0 ? std::sqrt(areas[i]) : 0.0;
    P_AddQSRows(form, y,
                {.Item = -1, .Section = 1, .Column = column, .Record = record, .Sides = sides, .Ratios = ratios,
                 .ListIds = {flue_list::CatalogueSizes}, .RowMode = -1, .OnCommit = onCommit, .MultiFlue = multiFlue,
                 .Toggle = toggle});
}

// Takes the chosen combined code apart and then runs the callback of the page that built the rows.
void P_OnQSShapeChosen()
{
    TMV* row = f_ActiveElement();
    auto* q = row != nullptr ? static_cast<TQuerschnittE*>(row->Context) : nullptr;
    if (q != nullptr) {
        // Code 20003 leaves shape 3 in QForm and count 2 in QZ. The count is read from QFormX,
        // because QForm has just lost its ten-thousands.
        q->QForm = q->QFormX;
        q->QForm.Code = q->QForm.Code % 10000;
        q->QZ.Code = flue_count_of(q->QFormX.Code);
    }
    // Runs also when no record was found, so the page still gets its notice of the commit.
    const TRowProc chained = vx::gFlueRows.QSChained;
    if (chained != nullptr && chained != NoCallback) chained();
}

// Switches one cross-section between entry by sides and entry by area, then rebuilds the page,
// since the two need different rows.
void P_OnQSAlterToggle()
{
    TMV* row = f_ActiveElement();
    auto* q = row != nullptr ? static_cast<TQuerschnittE*>(row->Context) : nullptr;
    if (q == nullptr) return;
    // Has to come before the switch: the derivation runs while AlterXY still names the values the
    // user entered, so the other pair of fields holds matching values when it is shown.
    P_QUpdateDerived(*q, false);
    // Swaps the two codes: 3 - 1 = 2 and 3 - 2 = 1.
    q->AlterXY.Code = 3 - q->AlterXY.Code;
    P_RefreshPage(false, nullptr);
}

// Shows the details of one section of the current product: corner radius with the resulting
// geometry, designation and order number. The geometry of the page is set before the item is
// checked, so an invalid item or section leaves an empty page of the right layout.
void P_QSDetailsPage(TvxForm& form, int section, bool keepRadius)
{
    std::int32_t band = 13; // label column 16
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    const std::int32_t x = 16;
    std::int32_t y = 12;
    P_HalfRow(y);
    const int a = CurrentAKItem;
    if (!valid_item(a) || section < 1 || section > 2) return;
    TQuerschnittE& q = EDaten.AKManE[a].QS[section];
    // The radius is either given its default treatment or cleared in the working record itself;
    // opening the page can thus change the data. The two pages below both ask to keep it.
    if (keepRadius) {
        P_QDefaultCornerRadius(q);
    } else {
        q.EckenRadius.Value = 0;
        q.EckenRadius.State = 0;
    }
    if (default_radius_applies(a, section)) {
        // Kept for the picture further down, which starts level with the radius row.
        const std::int32_t radiusY = y;
        P_RowReal(&form, y, x,
                  {.Layout = "N.R.E", .Caption = st[flue_text::InnerCornerRadius], .Value = &q.EckenRadius,
                   .InfoIds = {flue_help::InnerCornerRadius},
                   .OnCommit = P_InvalidateResults},
                  {.RangeLow = 0, .RangeHigh = 0.1, .MinValue = vx::range_min(vx::TRange::InnerCornerRadius),
                   .MaxValue = vx::range_max(vx::TRange::InnerCornerRadius), .ListIds = {flue_list::InnerCornerRadii}});
        P_NextRow(y);
        // Area and perimeter are calculated from a copy, so a change these calls might make to
        // their argument does not reach the working record.
        TQuerschnittE copy = q;
        const double area = f_QArea(copy, true, true);
        const double perimeter = f_QPerimeter(copy, true, true);
        const double dh = f_QHydraulicDiameter(q, true);
        P_LabelLeftRight(&form, y, x, st[flue_text::CrossSectionalArea], f_FmtValueUnit(2, 2, f_RoundDecimals(5,
                                                                                                              area)));
        P_LabelLeftRight(&form, y, x, st[flue_text::Perimeter], f_FmtValueUnit(1, 3, f_RoundDecimals(3, perimeter)));
        P_LabelLeftRight(&form, y, x, st[flue_text::HydraulicDiameter], f_FmtValueUnit(1, 3, f_RoundDecimals(3, dh)));
        // The picture is 102 px wide, so starting 132 px before the inner edge leaves 30 px free
        // on its right.
        std::int32_t px = form.TargetInnerWidth - 132;
        // The picture of the inner section is used only for products with two sections; with one
        // section the outer picture serves, even though that section carries the flue gas.
        const bool inner = f_AKManTwoSections(a) && section == f_AKManFlueSection(a);
        P_AddPicture(&form, px, radiusY, 102, 102, inner ? "QiEckRad" : "QaEckRad", st[flue_text::CrossSection], true,
                     vx::widgets::clNone);
        P_NextRow(y);
        P_HalfRow(y);
        P_SeparatorRow(&form, y, x);
    }
    if (f_IsActiveWallPart(a, section)) {
        // The state is reset before the row is made, so a state left over from earlier does not
        // carry into the input; the order number is treated alike.
        q.NWBez.State = 0;
        P_RowString(&form, y, x, {.Layout = "N.X1", .Caption = st[flue_text::Designation], .Value = &q.NWBez,
                                  .InfoIds = {flue_help::Designation}});
        P_HalfRow(y);
    }
    if (f_IsActiveWallPart2(a, section)) {
        q.BestellNummer.State = 0;
        P_RowString(&form, y, x,
                    {.Layout = "N.X1", .Caption = st[flue_text::OrderNumber], .Value = &q.BestellNummer,
                     .InfoIds = {flue_help::OrderNumber}});
    }
    // The ratio belongs to the product and not to a section, so it appears on the page of either
    // section. Its caption is fixed German text, which is why the line is tied to the German
    // language.
    const TZahl& qv = EDaten.AKManE[a].TessmarQV;
    if (f_RealGT(qv.Value, 0.0) && f_TessmarApplicable() && f_LanguageGerman()) {
        P_NextRow(y);
        P_LabelLeftRight(&form, y, x, "Querschnittsverh. Luft/Abgas", f_FmtValueRecUnit(qv));
    }
}

void PA_ProductSectionInner(TvxForm& form)
{
    // The inner and outer pages differ only in the section number they look up; the current
    // product decides which section that is.
    P_QSDetailsPage(form, f_AKManFlueSection(CurrentAKItem), true);
}

void PA_ProductSectionOuter(TvxForm& form)
{
    P_QSDetailsPage(form, f_AKManOuterSection(CurrentAKItem), true);
}

// ---- wall layers ------------------------------------------------------------------

bool f_IsActiveWallPart(int a, int f)
{
    // Only the section that carries the flue gas can be active, and in editions 10 and 11 none is.
    // The index test comes first, so f_AKManFlueSection is asked only for 0 to 95.
    if (a < 0 || a > 95 || f_Edition10() || f_Edition11()) return false;
    return f == f_AKManFlueSection(a);
}

// The same condition under a second name: designation and order number therefore appear together.
bool f_IsActiveWallPart2(int a, int f) { return f_IsActiveWallPart(a, f); }

void P_ShellCodeThicknessRange(std::int32_t code, double& lo, double& hi)
{
    // The bands are tested in ascending order, so each needs only its upper end. Code 121 gives
    // 0.05 to 0.115, 139 gives 0.02 to 0.24, 150 gives 0.05 to 0.5 and 165 gives 0.1 to 0.5. A
    // missing code of -1 falls into the first band, 0 to 0.115.
    if (code < 112) {
        lo = 0;
        hi = 0.115;
    } else if (code <= 121) {
        lo = 0.05;
        hi = 0.115;
    } else if (code <= 139) {
        lo = 0.02;
        hi = 0.24;
    } else {
        lo = code > 164 ? 0.1 : 0.05;
        hi = 0.5;
    }
}

namespace {

void layer_header(TvxForm* form, std::int32_t& y, std::int32_t x)
{
    // The column offsets 0, 14 and 24 are the same as in layer_row; they have to be changed
    // together, or the headings no longer stand above their fields.
    P_Labels3(form, y, {TColumnText{x, f_Text1(st[flue_text::Layer])},
                        TColumnText{x + 14, f_Text1(st[flue_text::ThicknessHeading])},
                        TColumnText{x + 24, f_Text1(st[flue_text::Lambda])}});
    P_HalfRow(y);
}

// The help topics of a layer's three fields, in the order in which they stand on the row. Liner
// and zone layers use the same row with different topics.
struct TLayerTopics {
    std::int32_t Mat, Dicke, Wlz;
};

// One layer on one row: material, thickness, conductivity.
void layer_row(TvxForm* form, std::int32_t& y, std::int32_t x, TSchichtE& s, const std::string& letters,
               std::int32_t lowest, const TLayerTopics& topics, std::vector<TValueRec> governed,
               TRowProc onCommit)
{
    // lo and hi go into the call with these values, which remain in force where it leaves them
    // unchanged.
    double lo = 0.005, hi = 0.1;
    P_LayerThicknessRange(s.Mat.Code, lo, hi);
    // All three fields stand on one line. Each builder advances the height it is given, so ry is
    // set back to this top before the next one, and y moves on only once at the end.
    const std::int32_t top = y;
    std::int32_t ry = top;
    P_RowSelect(form, ry, x,
                {.Layout = "0.12", .Caption = st[flue_text::Layers], .Value = &s.Mat, .InfoIds = {topics.Mat},
                 .OnCommit = onCommit},
                {.LowestCode = lowest, .HighestCode = kHighestRowCode, .ListIds = {flue_list::LayerMaterials},
                 .ListFilter = letters,
                 .FillRecs = std::move(governed)});
    // Code -1 means no material: thickness and conductivity are then greyed but stay in place, so
    // the table keeps its shape.
    const bool material = s.Mat.Code > -1;
    ry = top;
    set_enabled(P_RowReal(form, ry, x + 14,
                          {.Layout = "0.4.4", .Caption = st[flue_text::Thickness], .Value = &s.Dicke,
                           .InfoIds = {topics.Dicke},
                           .OnCommit = onCommit},
                          {.RangeLow = lo, .RangeHigh = hi, .MinValue = 0,
                           .MaxValue = vx::value_range(vx::TRange::ShellThickness).Max,
                           .ListIds = {flue_list::LayerThicknesses}}),
                material);
    ry = top;
    // For material codes 510 to 539 the conductivity is greyed while the thickness remains open.
    const bool gap = s.Mat.Code >= 510 && s.Mat.Code <= 539;
    set_enabled(P_RowReal(form, ry, x + 24,
                          {.Layout = "0.4.4.4", .Caption = st[flue_text::ThermalConductivity], .Value = &s.Wlz,
                           .InfoIds = {topics.Wlz},
                           .OnCommit = onCommit},
                          {.RangeLow = 0, .RangeHigh = 200, .MinValue = 0,
                           .MaxValue = vx::value_range(vx::TRange::LayerConductivity).Max,
                           .ListIds = {flue_list::LayerConductivities}}),
                material && !gap);
    y = ry;
}

} // namespace

// Adds the wall of one part of a product. If MArt has code 1, the wall is entered as a table of
// six layers; otherwise as a jacket with one thickness and one thermal resistance. An invalid item
// or part adds nothing.
void P_AddWallLayerRows(TvxForm* form, std::int32_t& y, std::int32_t x, std::int32_t shellColumn, int item,
                        int part, const std::string& kindPrefix, TRowProc onCommit, bool bandFlag)
{
    if (!valid_item(item) || part < 1 || part > 2) return;
    TAKManE& p = EDaten.AKManE[item];
    if (p.MArt[part].Code == 1) {
        (void)f_TessmarApplicable(); // the material lists read the module's answer
        const std::int32_t top = y;
        layer_header(form, y, x);
        // Each layer has its own list filter, the prefix followed by the layer number. The first
        // layer cannot be set to none, as its lowest code is 0 and that of the others -1.
        for (int j = 1; j <= 6; ++j) {
            TSchichtE& s = p.Schicht(part, j);
            std::vector<TValueRec> governed{&s.Wlz};
            // The first layer is the inner surface, so choosing its material also fills the
            // roughness of this part.
            if (j == 1) governed.emplace_back(&p.IWRauh[part]);
            layer_row(form, y, x, s, kindPrefix + std::to_string(j), j == 1 ? 0 : -1,
                      {flue_help::LinerLayerMaterial, flue_help::LinerLayerThickness,
                       flue_help::LinerLayerConductivity},
                      std::move(governed), onCommit);
        }
        // The three heights are the top of the heading, the line between heading and layers, and
        // the end of the last layer.
        row_bands(form, top, top + 24, y, bandFlag);
        P_NextRow(y);
        return;
    }
    TMantelE& m = p.Mantel[part];
    // Takes back 12 px of the space above, so the separator moves closer to the preceding row.
    y -= 12;
    P_SeparatorRow(form, y, shellColumn);
    const int kind = f_AKItemKind(item);
    const bool groups = f_WdwGroupsUsed(kind);
    double lo = 0, hi = 0.115;
    if (groups) {
        // Some product kinds know the resistance only in groups. The stored value is replaced by
        // its group's value already while the page is built; an undefined result leaves value and
        // code as they are.
        const double grouped = f_WdwGroupValue(kind, m.Wdw.Value);
        if (!f_IsUndefined(grouped)) {
            m.Wdw.Value = grouped;
            // The code is the resistance in hundredths plus 100, rounded to the nearest whole:
            // 0.12 gives 112 and 0.65 gives 165. P_ShellCodeThicknessRange reads the code in this
            // form.
            m.Bez.Code = static_cast<std::int32_t>(std::floor(grouped * 100 + 0.5)) + 100;
        }
        // One number serves as both help topic and list, and it depends on the product kind.
        const std::int32_t list = f_TextId8510ByRule(kind);
        P_RowSelect(form, y, shellColumn,
                    {.Layout = "N.X1", .Caption = st[flue_text::Jacket], .Value = &m.Bez, .InfoIds = {list},
                     .OnCommit = onCommit},
                    {.LowestCode = -1, .HighestCode = kHighestRowCode, .ListIds = {list}, .FillRecs = {&m.Wdw}});
    }
    // Must follow the group step, which may have changed the code. For a resistance of 0.65 the
    // code 165 leads to a thickness range of 0.1 to 0.5.
    P_ShellCodeThicknessRange(m.Bez.Code, lo, hi);
    // Where groups are used, thickness and resistance stay greyed until a group is chosen; without
    // groups they are open from the start.
    const bool coded = !groups || m.Bez.Code > -1;
    // The two rows are held as functions because their order depends on the kind. They use y, lo
    // and hi by reference, so they may be called only once the range is known.
    auto thickness = [&] {
        set_enabled(P_RowReal(form, y, shellColumn,
                              {.Layout = "N.R.E", .Caption = st[flue_text::Thickness], .Value = &m.Dicke,
                               .InfoIds = {flue_help::JacketThickness},
                               .OnCommit = onCommit},
                              {.RangeLow = lo, .RangeHigh = hi, .MinValue = 0,
                               .MaxValue = vx::value_range(vx::TRange::ShellThickness).Max}),
                    coded);
    };
    auto resistance = [&] {
        set_enabled(P_RowReal(form, y, shellColumn,
                              {.Layout = "N.R.E", .Caption = st[flue_text::ThermalResistance], .Value = &m.Wdw,
                               .InfoIds = {flue_help::JacketThermalResistance},
                               .OnCommit = onCommit},
                              {.RangeLow = 0, .RangeHigh = 0.65, .MinValue = 0,
                               .MaxValue = vx::value_range(vx::TRange::ShellResistance).Max}),
                    coded);
    };
    // With groups the resistance already follows from the choice above, so the thickness comes
    // first; without groups the resistance leads.
    if (groups) {
        thickness();
        resistance();
    } else {
        resistance();
        thickness();
    }
    P_SeparatorRow(form, y, shellColumn);
}

// Adds the table of four additional layers for one of the zones 1 to 3; another zone number adds
// nothing. It is built like the product's layer table, but all four layers may be empty and
// choosing a material fills the conductivity only.
void P_AddSZusSchichtRows(TvxForm* form, std::int32_t& y, std::int32_t x, int zone, TRowProc onCommit,
                          bool bandFlag)
{
    if (zone < 1 || zone > 3) return;
    const std::int32_t top = y;
    layer_header(form, y, x);
    for (int i = 1; i <= 4; ++i) {
        TSchichtE& s = EDaten.SZusSchicht(zone, i);
        layer_row(form, y, x, s, "Z", -1,
                  {flue_help::ZoneLayerMaterial, flue_help::ZoneLayerThickness, flue_help::ZoneLayerConductivity},
                  {&s.Wlz}, onCommit);
    }
    row_bands(form, top, top + 24, y, bandFlag);
    P_NextRow(y);
}

// ---- fitting rows -------------------------------------------------------------------

std::int32_t f_WidRowTopicId(int r)
{
    // The nine fitting rows fall into three groups with a common help topic and list: 1 to 4, 5 to
    // 8, and 9. f_WidRowCaptionId uses the same split, and the two have to stay in step. 0 stands
    // for a row outside 1 to 9.
    if (r >= 1 && r <= 4) return flue_help::FittingRows1To4;
    if (r >= 5 && r <= 8) return flue_help::FittingRows5To8;
    if (r == 9) return flue_help::FittingRow9;
    return 0;
}

std::int32_t f_WidRowCaptionId(int r)
{
    // The numbers come from functions and not from constants, so the list of a group is settled at
    // the time the row is built.
    if (r >= 1 && r <= 4) return f_AwlId8630();
    if (r >= 5 && r <= 8) return f_AwlId8632();
    if (r == 9) return f_AwlId8634A();
    return 0;
}

namespace {

// Finds the record behind a fitting row. Kinds "S" and "V" take it from a geometry set and ignore
// the duct; "z", "a" and "d" select run 1, 2 or 3 of a duct. Null is returned for an unknown kind
// and for any index out of range, and the caller then skips the row.
TWidE* wid_row(const std::string& kind, int set, int duct, int r)
{
    if (r < 1 || r > 9) return nullptr;
    if (kind == "S" || kind == "V") return valid_item(set) ? &EDaten.AKGeoE[set].Wid[r] : nullptr;
    const int run = kind == "z" ? 1 : kind == "a" ? 2 : kind == "d" ? 3 : 0;
    // The bounds are tested before the records are reached: sets 1 to 30 and ducts 1 to 3.
    if (run == 0 || set < 1 || set > 30 || duct < 1 || duct > 3) return nullptr;
    return &EDaten.LvbE[set].LKanE(run, duct).Wid[r];
}

// The product whose fitting list the rows of a geometry set offer: the
// product set of the set's first letter.
std::int32_t product_fitting_list(const std::string& kind, int set)
{
    // 0 means that the product brings no fitting list of its own; every failing step on the way
    // from set to letter to product ends there.
    if (!valid_item(set)) return 0;
    std::string letters;
    if (kind == "S") P_SGeoSetLetters(set, letters);
    else if (kind == "V") P_VGeoSetLetters(set, letters);
    else return 0;
    if (letters.empty()) return 0;
    // Only the first letter is looked at, so all sections that share the geometry set are offered
    // the fittings of the first one's product.
    const std::int32_t letter = f_DigitValue(letters[0]);
    const std::int32_t d = kind == "S" ? f_SManSetOfLetter(letter) : f_VManSetOfLetter(letter);
    return valid_item(d) ? EDaten.AKManE[d].SpezWidANr.Code : 0;
}

} // namespace

// A fitting typed on a page turns the flow by at most a right angle and
// has no negative coefficient; the range of the fitting records holds more
// (an outlet fitting's angle, a junction's computed coefficient).
constexpr double kTypedFittingAngleMax = 90;
constexpr double kTypedFittingZetaMin = 0;

// Adds the table of fittings from row first to row last, one line each with count, kind, angle,
// zeta and, if asked for, extra length. Records are found through wid_row. The headings are
// written after the rows, because one of them depends on what the rows contain.
void P_AddWidRows(TvxForm* form, std::int32_t& y, const std::string& kindIn, int set, int duct,
                  const std::string& caption, int first, int last, TRowProc onCommit, bool bandFlag,
                  bool lengthFlag)
{
    // Settled before anything else, since the records, the product list, the angle range and the
    // list filter all depend on the kind.
    const std::string kind = kindIn == "S" && f_LageVerlaufIs4() ? std::string("V") : kindIn;
    const std::int32_t c0 = form != nullptr ? form->BandColumns : 0;
    // Rows and headings both use these columns, so a shift made here keeps them aligned.
    const std::int32_t c1 = c0 + 4, c2 = c0 + 14, c3 = c0 + 20, c4 = c0 + 26;
    const std::int32_t y0 = y;
    y = y0 + 36;
    // This limits only the usual range of the angle; the hard limit stays at
    // kTypedFittingAngleMax. For kind "S" without positive-pressure operation it is 30 degrees.
    const double maxAngle = kind == "S" && !f_PositivePressureOperation() ? 30 : 90;
    const std::int32_t productList = product_fitting_list(kind, set);
    std::string countCaption = st[flue_text::CountHeading];
    std::string angleHeader = st[flue_text::Angle];
    // Start value for the case that no row is added: the closing rule then falls on the line below
    // the headings.
    std::int32_t lastMiddle = y0 + 24;
    // Wid has rows 1 to 9, so a wider request is cut to that; first above last adds no rows.
    first = std::max(first, 1);
    last = std::min(last, 9);
    for (int r = first; r <= last; ++r) {
        TWidE* w = wid_row(kind, set, duct, r);
        if (w == nullptr) continue;
        // Row 9 has no count heading, and the empty text is what greys its count field further
        // down.
        const std::string rowCount = r <= 8 ? f_Text1(st[flue_text::CountHeading]) : std::string();
        const bool special = w->Art.Code > -1 && f_IsSpecialFittingKind(w->Art.Code);
        // A single special kind is enough to change the heading of the whole column to the
        // parameter, also for the ordinary fittings in it.
        if (special) angleHeader = f_Text1(st[flue_text::Parameter]);
        const std::int32_t top = y;
        // The picture needs a count as well as a kind; a fitting that is set to none shows
        // nothing.
        if (w->Anz.Code > 0 && w->Art.Code > -1) {
            std::int32_t px = vx::column_pixels(c0) - 12;
            P_AddPicture(form, px, top - 4, 23, 23, f_FittingPicName(w->Art.Code, w->Win.Value), w->Art.Text, true,
                         vx::widgets::clNone);
        }
        std::int32_t ry = top;
        // The count is always added, as it is the field that brings up the others: with a count of
        // 0 the rest of the line stays empty.
        set_enabled(P_RowSelect(form, ry, c0,
                                // Three columns: "none" is the widest count.
                                {.Layout = "0.3", .Caption = st[flue_text::Count], .Value = &w->Anz,
                                 .InfoIds = {flue_help::FittingCount},
                                 .OnCommit = onCommit},
                                {.LowestCode = 0, .HighestCode = 4, .ListIds = {flue_list::FittingCounts}}),
                    !rowCount.empty());
        if (w->Anz.Code > 0) {
            // The list number after the singular one holds the plural names, so a count of 3 adds
            // 1 to the number of both lists.
            const std::int32_t plural = w->Anz.Code >= 2 ? 1 : 0;
            std::vector<std::int32_t> lists{f_WidRowCaptionId(r) + plural};
            // The product's own fittings are offered in addition to the general list and after it.
            if (productList != 0) lists.push_back(productList + plural);
            ry = top;
            // Choosing a kind also fills angle and zeta of this row from the list entry.
            P_RowSelect(form, ry, c1,
                        {.Layout = "0.12", .Caption = caption, .Value = &w->Art, .InfoIds = {f_WidRowTopicId(r)},
                         .OnCommit = onCommit},
                        {.LowestCode = -1, .HighestCode = kHighestRowCode, .ListIds = lists, .ListFilter = kind,
                         .FillRecs = {&w->Win, &w->Zeta}});
            ry = top;
            // Open only for special kinds, where the field holds their parameter; for the other
            // kinds the value is shown but locked.
            set_fitting_value_open(P_RowReal(form, ry, c2,
                               {.Layout = "0.3.1", .Caption = st[flue_text::Angle], .Value = &w->Win,
                                .InfoIds = {flue_help::FittingAngle},
                                .OnCommit = onCommit},
                               {.RangeLow = 0, .RangeHigh = maxAngle, .MinValue = vx::range_min(vx::TRange::FittingAngle),
                                .MaxValue = kTypedFittingAngleMax,
                                .ListIds = {flue_list::FittingAngles}}),
                     w->Art.Code > -1 && special);
            ry = top;
            // Needs only a chosen kind: the coefficient can be typed for ordinary and special
            // fittings alike.
            set_fitting_value_open(P_RowReal(form, ry, c3,
                               {.Layout = "0.4", .Caption = st[flue_text::ResistanceCoefficient], .Value = &w->Zeta,
                                .InfoIds = {flue_help::FittingResistanceCoefficient},
                                .OnCommit = onCommit},
                               {.RangeLow = 0, .RangeHigh = 10, .MinValue = kTypedFittingZetaMin,
                                .MaxValue = vx::range_max(vx::TRange::FittingZeta),
                                .ListIds = {flue_list::FittingResistanceCoefficients}}),
                     w->Art.Code > -1);
            ry = top;
            // The field is built even when lengthFlag is off, but it is then greyed and has no
            // heading.
            set_enabled(P_RowReal(form, ry, c4,
                                  {.Layout = "0.3.2", .Caption = st[flue_text::ExtraLength], .Value = &w->dL,
                                   .InfoIds = {flue_help::FittingExtraLength},
                                   .OnCommit = onCommit},
                                  {.RangeLow = 0, .RangeHigh = 3, .MinValue = vx::range_min(vx::TRange::FittingLength), .MaxValue = vx::range_max(vx::TRange::FittingLength),
                                   .ListIds = {flue_list::Lengths}}),
                        lengthFlag && w->Art.Code > -1);
        }
        // The rows have a fixed pitch of 23 px, whatever height the builders return. With y0 = 0,
        // three rows start at 36, 59 and 82, y ends at 105 and lastMiddle at 82 + 11 = 93.
        y = top + 23;
        lastMiddle = top + 11;
    }
    // Written back at the top of the table with a height of its own, so y keeps pointing below the
    // last row.
    std::int32_t hy = y0 + 6;
    if (lengthFlag)
        P_Labels5(form, hy, {TColumnText{c0, f_Text1(countCaption)}, TColumnText{c1, f_Text1(caption)},
                             TColumnText{c2, f_Text1(angleHeader)}, TColumnText{c3, f_Text1(st[flue_text::Zeta])},
                             TColumnText{c4, f_Text1(st[flue_text::Length])}});
    else
        P_Labels4(form, hy, {TColumnText{c0, f_Text1(countCaption)}, TColumnText{c1, f_Text1(caption)},
                             TColumnText{c2, f_Text1(angleHeader)}, TColumnText{c3, f_Text1(st[flue_text::Zeta])}});
    row_bands(form, y0, y0 + 24, lastMiddle, bandFlag);
}

// ---- silencer and draught-stabiliser notices --------------------------------------

namespace {

// Every "%%" (or only the first) replaced by the digit of section n.
std::string with_section_digit(std::string text, std::int32_t n, bool all)
{
    // A section is shown by a single character, so the text gets one character shorter with each
    // replacement and the search can go on at p + 1.
    const std::string digit(1, f_DigitChar(n));
    for (std::size_t p = text.find("%%"); p != std::string::npos; p = text.find("%%", p + 1)) {
        text.replace(p, 2, digit);
        if (!all) break;
    }
    return text;
}

void notice_row(TvxForm* form, std::int32_t& y, std::int32_t x, const std::string& picture,
                std::int32_t captionId, std::int32_t topic, std::uint8_t page, const std::string& text)
{
    // The picture is placed before the caption, which needs a form to measure with; without one it
    // falls back to the fixed column 10.
    std::int32_t px = form ? f_PictureBeforeText(*form, vx::column_pixels(x), st[captionId], 23, vx::column_pixels(10))
                           : vx::column_pixels(10);
    P_AddPicture(form, px, y, 23, 23, picture, st[captionId], true, vx::widgets::clNone);
    // The row stands 4 px lower than the top of its 23 px picture. The shift is taken back
    // afterwards, so it does not add to the distance of the next row.
    y += 4;
    P_RowWindow(form, y, x,
                {.Layout = "N.X1", .Caption = st[captionId], .InfoIds = {topic}},
                {.LinkedPage = page, .WindowText = text});
    y -= 4;
    P_HalfRow(y);
}

} // namespace

// Points out a silencer and a draught stabiliser in the sections named by letters, each with a
// link to its page. Kind 1 looks at the connecting pieces, any other kind at the chimney. The two
// notices are independent of each other: both, one or none may appear.
void P_AddNLVASDRow(TvxForm* form, std::int32_t& y, std::int32_t x, const std::string& letters, int kind)
{
    const bool verb = kind == 1;
    // With a single connecting piece the text needs no number; with several, section 2 gives "in
    // connecting piece 2".
    const bool single = f_VerbSectionCount(-1) <= 1;
    const std::int32_t s = f_ASDSectionInLetters(verb ? 1 : 2, letters);
    const std::int32_t n = f_NLVSectionInLetters(verb ? 1 : 2, letters);
    // The two searches differ in what counts as found: a silencer needs a section above 0, while
    // for the stabiliser 0 is a valid place as well, namely at the chimney itself.
    if (s > 0) {
        std::string text;
        std::uint8_t page = page_id::ChimneySilencer;
        if (verb) {
            page = page_id::ConnectorSilencer;
            text = single ? f_LowerFirst(f_Text1(st[flue_text::InConnectingPiece]))
                          : with_section_digit(f_LowerFirst(f_Text1(st[flue_text::InConnectingPieceN])), s, false);
        } else {
            text = f_Text1(st[flue_text::SilencerInChimney]);
        }
        notice_row(form, y, x, "ASD", flue_text::Silencer, flue_help::Silencer, page, text);
    }
    if (n >= 0) {
        std::string text;
        std::uint8_t page = page_id::ChimneyStabiliser;
        // For connecting pieces the text says in which piece the stabiliser sits; for the chimney
        // it says whether it is at the chimney or at a connecting piece.
        if (verb) {
            page = page_id::ConnectorStabiliser;
            text = single ? f_Text1(st[flue_text::InConnectingPiece])
                          : with_section_digit(f_Text1(st[flue_text::InConnectingPieceN]), n, true);
        } else if (n == 0) {
            text = f_Text1(st[flue_text::AtChimney]);
        } else {
            text = single ? f_Text1(st[flue_text::AtConnectingPiece])
                          : with_section_digit(f_Text1(st[flue_text::AtConnectingPieceN]), n, true);
        }
        // The first letter is lowered here once for all the variants above; the silencer's text is
        // lowered where it is formed, and only for connecting pieces.
        notice_row(form, y, x, "NLV", flue_text::DraughtStabiliser, flue_help::DraughtStabiliser, page,
                   f_LowerFirst(text));
    }
}

// ---- product filter -------------------------------------------------------------------

namespace {

// Maps a list kind to its filter in the user settings: 0 for the heat generators, 1 and 2 for the
// flue products. Null for any other kind, which both callers check.
TFilter* filter_of(int listKind)
{
    if (listKind == 0) return &UserCfg.WerzFilter;
    if (listKind == 1 || listKind == 2) return &UserCfg.AKFilter[listKind];
    return nullptr;
}

} // namespace

bool f_ProductFilterOn(int listKind)
{
    const TFilter* f = filter_of(listKind);
    // The filter is off only if both settings stand at their neutral codes, -1 and 1; changing
    // either of them switches it on. An unknown list kind counts as off.
    return f != nullptr && !(f->Art.Code == -1 && f->NurLieferbare.Code == 1);
}

// Builds the page of one product filter: its state with picture and message, the check for
// available products, and the choice of the type column. An unknown list kind leaves the form
// untouched.
void P_AddProductFilterRows(TvxForm& form, int listKind)
{
    TFilter* f = filter_of(listKind);
    if (f == nullptr) return;
    std::int32_t band = 9; // label column 12
    P_PageGeometry(form, -1, -1, -1, 17, band, true);
    // The rows of this page write to the user settings and not to the working records; the flag is
    // cleared before they are added.
    vx::gPageSwitch.PageMarksModified = false;
    // The captions end at column 12; the rows stand at 16 so that the
    // captions of the standard name width stay on the form.
    const std::int32_t x = 16;
    std::int32_t y = 12;
    const bool on = f_ProductFilterOn(listKind);
    std::int32_t px = vx::column_pixels(10);
    P_AddPicture(&form, px, y, 23, 23, on ? "SB_F5FilterEin" : "SB_F5FilterAus",
                 on ? st[flue_text::ProductFilter]
                    : st[flue_text::ProductFilter] + " (" + f_Text1(st[flue_text::Off]) + ")",
                 true, vx::widgets::clNone);
    // Keeps the index inside the product records. With no current product, a negative number
    // becomes 0 and the message names the maker of record 0.
    const int a = std::clamp(CurrentAKItem, 0, 95);
    std::string text = f_MeldText(on ? flue_message::ProductDataLocked : flue_message::ProductDataOpen);
    if (const auto p = text.find("%%"); p != std::string::npos) text.replace(p, 2, EDaten.AKManE[a].Hersteller.Text);
    P_LabelRight(&form, y, x, text);
    P_SeparatorRow(&form, y, x);
    P_RowCheck(&form, y, x, {.Layout = "N.C", .Caption = st[flue_text::AvailableProductsOnly],
                             .Value = &f->NurLieferbare, .InfoIds = {flue_help::AvailableProductsOnly}});
    // A state left from an earlier choice is cleared before the row is built on this field.
    f->TypCol3.State = 0;
    P_SeparatorRow(&form, y, x);
    P_LabelRight(&form, y, x, f_MeldText(flue_message::ChooseTypeColumn));
    P_RowSelect(&form, y, x,
                {.Layout = "N.X1", .Caption = st[flue_text::Selection], .Value = &f->TypCol3,
                 .InfoIds = {flue_help::TypeListColumn}},
                {.LowestCode = -1, .HighestCode = kHighestRowCode, .ListIds = {flue_list::TypeListColumn}});
}

/*
 * Builds four pages for the surface temperature next to a chimney: an overview with sketch and
 * result, and one page each for the flue, the insulation and the wall. All of them refer directly
 * to EDaten.ObTE, so a value committed on a part page enters the result when the overview is next
 * built. P_ObTLayerRows draws the layer table or the shell rows for the three part pages and
 * reports changes to material_chosen, which first fills in a waiting thickness and then runs
 * P_ObTUpdateLambdas on the part concerned. P_RegisterSurfacePages ties the builders to their page
 * numbers.
 */
#include "heaters/pages/surface_pages.h"

#include "calc/walls/materials.h"
#include "calc/walls/wall_resistance.h"
#include "core/ids/page_ids.h"
#include "core/notices/notices.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "heaters/pages/surface_sketch.h"
#include "heaters/surface_temperature.h"
#include "texts/captions/product_texts.h"
#include "texts/format/value_format.h"
#include "texts/info/help_texts.h"
#include "texts/languages/languages.h"
#include "texts/lists/picture_keys.h"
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
#include "ui/forms/screen_metrics.h"
#include "ui/page_table.h"

#include <algorithm>
#include <cmath>

namespace vx {
// Puts the whole page state back to its defaults and then prepares the thickness store as a real
// number of value 0. Zero means that no thickness is waiting, because P_ObTTakeLayerThickness
// accepts only values above 0. Quantity 1 and unit 3 are the pair that thickness_text also formats
// with.
void reset_surface_pages()
{
    gSurfacePages = TSurfacePagesState{};
    TZahl& t = gSurfacePages.LayerThicknessTake;
    t.Kind = 'R';
    t.State = 0;
    t.Value = 0;
    t.Quantity = 1;
    t.Unit = 3;
}
} // namespace vx

namespace {

constexpr std::int32_t kSurfaceColumn = 16;
constexpr std::int32_t kHighestSurfaceCode = 2147483647;

// The texts of the surface-temperature pages, by their number in the text table.
namespace surface_text {
constexpr int Chimney = 33;                // Chimney  |  Chimneys
constexpr int FlueGasTemperature = 63;     // Flue-gas temperature
constexpr int AirPath = 164;               // Air path
constexpr int Insulation = 560;            // Insulation | Insulations
constexpr int Thickness = 616;             // Thickness
constexpr int Information = 1253;          // Information
constexpr int InformationTitle = 1256;     // Information
constexpr int NotPresent = 1326;           // Not present
constexpr int WallPosition = 1427;         // Wall position
constexpr int Layer = 1559;                // Layer
constexpr int SurfaceTemperature = 1839;   // Surface temperature
constexpr int NotStated = 1876;            // Not stated
constexpr int CrossSectionShape = 2019;    // Cross-section shape
constexpr int SootFire = 2130;             // Soot fire:
constexpr int Sketch = 2253;               // Sketch
constexpr int ThermalResistance = 2574;    // Thermal resistance
constexpr int ThermalConductivity = 2581;  // Thermal conductivity
constexpr int Wall = 2593;                 // Wall
} // namespace surface_text

// The help topics (F1) of the rows.
namespace surface_help {
constexpr std::int32_t Notices = 850;
constexpr std::int32_t CrossSectionShape = 8202;
constexpr std::int32_t FirstSide = 8210;
constexpr std::int32_t SecondSide = 8220;
constexpr std::int32_t WallDescription = 8500;
constexpr std::int32_t LayerMaterial = 8512;
constexpr std::int32_t JacketThickness = 8520;
constexpr std::int32_t LayerThickness = 8522;
constexpr std::int32_t JacketThermalResistance = 8531;
constexpr std::int32_t LayerConductivity = 8532;
constexpr std::int32_t FlueGasTemperature = 16000;
constexpr std::int32_t FluePart = 16200;
constexpr std::int32_t InsulationPart = 16400;
constexpr std::int32_t Insulation = 16405;
constexpr std::int32_t WallPart = 16600;
constexpr std::int32_t WallPosition = 16605;
} // namespace surface_help

// The selection lists of the rows.
namespace surface_list {
constexpr std::int32_t CrossSectionShapes = 202;
constexpr std::int32_t FlueGasTemperatures = 6250;
constexpr std::int32_t WallDescriptions = 8500;
constexpr std::int32_t AllLayerMaterials = 8514;
constexpr std::int32_t JacketThicknesses = 8520;
constexpr std::int32_t JacketThermalResistances = 8531;
constexpr std::int32_t FlueLayerMaterials = 16220;
constexpr std::int32_t FlueLayerThicknesses = 16230;
constexpr std::int32_t FlueLayerConductivities = 16240;
constexpr std::int32_t InsulationLayerMaterials = 16420;
constexpr std::int32_t InsulationLayerThicknesses = 16430;
constexpr std::int32_t InsulationLayerConductivities = 16440;
constexpr std::int32_t WallPositions = 16605;
constexpr std::int32_t WallLayerMaterials = 16620;
constexpr std::int32_t WallLayerThicknesses = 16630;
constexpr std::int32_t WallLayerConductivities = 16640;
constexpr std::int32_t CatalogueSizes = 90001;
} // namespace surface_list

// The messages the surface-temperature pages show.
namespace surface_message {
constexpr std::int64_t DistancesFollowFrom = 40210;  // "The requirements for the distances follow from %%."
} // namespace surface_message
TObTE& obt() { return EDaten.ObTE; }
using vx::text1;

// Column 32, on which the overview aligns the soot fire label and the part thicknesses.
std::int32_t second_label_column() { return kSurfaceColumn + 16; }

std::string thickness_text(double m) { return f_FmtValueUnit(1, 3, m); }

// Two rows above the bottom of the form, or where y already is below that.
std::int32_t foot_row(const TvxForm& form, std::int32_t y)
{
    // With a client height of 400 and a line height of 20 the foot row lies at 360. Content that
    // ends at 300 is followed by a gap, while content that ends at 380 keeps 380 and the label
    // follows directly.
    return std::max(y, form.TargetClientHeight - 2 * f_LineHeight());
}

// The plane resistance of an insulation or wall as a labelled value.
void resistance_label(TvxForm& form, std::int32_t y, double R)
{
    // An undefined resistance gives no label at all, so callers can pass their result without
    // checking it.
    if (f_IsUndefined(R)) return;
    P_LabelLeftRight(&form, y, kSurfaceColumn, st[surface_text::ThermalResistance],
                     f_FmtValueUnit(16, 1, f_RoundDecimals(3, R)));
}

// Click handler of the information button on the overview. The notice text is fetched at the time
// of the click, not when the page is built.
void show_notices(TDatSB&) { P_ShowInfoText(surface_help::Notices, f_Text2(st[surface_text::InformationTitle]),
                                            f_ObTHinweisText(true)); }

// The three selection lists of a layer row, together with the letter that filters the material
// list.
struct LayerIds {
    std::int32_t materials, thicknesses, conductivities;
    std::string letter;
};

// Kind 1 is the flue and kind 2 the insulation; any other value, such as the 3 passed by
// PA_ObTShell2, gets the wall lists.
LayerIds layer_ids(int kind)
{
    switch (kind) {
    case 1: return {surface_list::FlueLayerMaterials, surface_list::FlueLayerThicknesses,
                    surface_list::FlueLayerConductivities, "N"};
    case 2: return {surface_list::InsulationLayerMaterials, surface_list::InsulationLayerThicknesses,
                    surface_list::InsulationLayerConductivities, "D"};
    default: return {surface_list::WallLayerMaterials, surface_list::WallLayerThicknesses,
                     surface_list::WallLayerConductivities, "W"};
    }
}

// Finds the layers a waiting thickness belongs to. The result points into the project record and
// is not owned by the caller; null means that neither the insulation nor the wall page is on the
// form, which includes the flue page.
Arr<TSchichtE, 1, 6>* take_target()
{
    // Only the insulation and wall pages offer the take-over; the active one
    // is the page on its form.
    const TvxForm* form = FormTable[fkDat1];
    // Without a form the page number becomes 0, and the comparisons below decide what is returned.
    const int page = form ? form->PageNo : 0;
    if (page == page_id::SurfaceInsulation) return &obt().DaemmE.Schicht;
    if (page == page_id::SurfaceWall) return &obt().WandE.Schicht;
    return nullptr;
}

void insulation_changed() { P_ObTUpdateLambdas(obt().DaemmE.MArt.Code, obt().DaemmE.Mantel, obt().DaemmE.Schicht); }

} // namespace

// Width in columns shared by the flue, insulation and wall pages; the overview passes -1 instead.
std::int32_t f_ObTPageColumns() { return 58; }

// Writes the name of the first layer that has a material, or the text for not present when none
// has. A material code of 0 or more counts as a material. highest is one less than the number of
// layers examined: 5 covers layers 1 to 6, and 2 covers layers 1 to 3.
void P_ObTFirstLayerMaterialText(const Arr<TSchichtE, 1, 6>& layers, int highest, std::string& text)
{
    for (int i = 1; i <= 6 && i <= highest + 1; ++i)
        if (layers[i].Mat.Code >= 0) {
            text = f_AuswahlText(layers[i].Mat, {surface_list::AllLayerMaterials});
            return;
        }
    text = text1(surface_text::NotPresent);
}

// Moves the waiting thickness into the first layer that has a material but no thickness yet, and
// uses it up. If layer 1 has 0.05, layer 2 has a material with thickness 0 and 0.03 is waiting,
// layer 2 becomes 0.03 and the store 0. On a page without a target nothing changes, and the store
// keeps its value.
void P_ObTTakeLayerThickness()
{
    Arr<TSchichtE, 1, 6>* layers = take_target();
    if (layers == nullptr) return;
    for (int i = 1; i <= 6; ++i) {
        TSchichtE& l = (*layers)[i];
        // Layers without a material and layers that already have a thickness are passed over, so a
        // thickness entered by the user is not overwritten.
        if (l.Mat.Code < 0 || f_RealGT(l.Dicke.Value, 0)) continue;
        // The search ends at the first candidate even when nothing is waiting.
        if (!f_RealGT(LayerThicknessTake.Value, 0)) break;
        l.Dicke.Value = LayerThicknessTake.Value;
        l.Dicke.State = 0;
        // Clearing the store keeps the same thickness from being given to a further layer at the
        // next commit.
        LayerThicknessTake.Value = 0;
        break;
    }
}

namespace {

// Commit handler for the layer and shell rows of all three part pages. The thickness is taken over
// first, so that the update that follows already receives the completed layers.
void material_chosen()
{
    P_ObTTakeLayerThickness();
    if (Arr<TSchichtE, 1, 6>* layers = take_target()) {
        // Comparing addresses tells the two possible targets apart, since take_target returns
        // either the wall layers or the insulation layers.
        const bool wall = layers == &obt().WandE.Schicht;
        if (wall)
            P_ObTUpdateLambdas(obt().WandE.MArt.Code, obt().WandE.Mantel, obt().WandE.Schicht);
        else
            insulation_changed();
    } else {
        // No target means the flue page, whose material rows do not fill the thickness store.
        P_ObTUpdateLambdas(obt().AKE.MArt.Code, obt().AKE.Mantel, obt().AKE.Schicht);
    }
}

} // namespace

// Adds the rows for the structure of one part and moves y past them. wallKind 1 gives a table of
// layers and wallKind 2 the resistance and thickness of a shell; with any other value no row is
// added and y stays as it is. kind selects the lists, and highest is again one less than the
// number of layers offered.
void P_ObTLayerRows(TvxForm& form, std::int32_t& y, std::int32_t x, bool band, TRowProc onChange, int kind,
                    int highest, Arr<TSchichtE, 1, 6>& layers, TMantelE& shell, int wallKind, std::int32_t first)
{
    const LayerIds ids = layer_ids(kind);
    // first overrides x as the left column when it is positive.
    const std::int32_t b = first > 0 ? first : x;
    if (wallKind == 1) {
        const std::int32_t headTop = y;
        P_HeadingsRight3(&form, y,
                         {TColumnText{b, text1(surface_text::Layer)}, {b + 18, text1(surface_text::Thickness)},
                          {b + 28, text1(surface_text::ThermalConductivity)}});
        P_HalfRow(y);
        const std::int32_t layersTop = y;
        // The second limit keeps the index inside the array even if highest is larger than 5.
        for (int m = 1; m <= 6 && m <= highest + 1; ++m) {
            TSchichtE& l = layers[m];
            const bool hasMaterial = l.Mat.Code >= 0;
            // The three cells of a layer start at the same height, so two of them work on copies
            // of y. The larger of the three end positions then becomes the start of the next
            // layer.
            std::int32_t y1 = y, y2 = y;
            std::vector<TValueRec> fill{nullptr};
            // For insulation and wall, choosing a material can also fill the thickness store,
            // which material_chosen then empties into a layer. The flue rows receive only the
            // conductivity.
            if (kind != 1) fill = {&l.Wlz, &LayerThicknessTake};
            else fill = {&l.Wlz};
            // From the second layer on, code -1 is within the range, which the rest of the code
            // treats as no material; the first layer starts at 0. The flue filters its list by
            // layer, giving N1 for the first and N2 for the second, whereas insulation and wall
            // use the bare letter D or W for all layers.
            P_RowSelect(&form, y1, b,
                        {.Layout = "N.16", .Caption = std::to_string(m) + ".", .Value = &l.Mat,
                         .InfoIds = {surface_help::LayerMaterial},
                         .OnCommit = onChange},
                        {.LowestCode = m == 1 ? 0 : -1, .HighestCode = kHighestSurfaceCode, .ListIds = {ids.materials},
                         .ListFilter = kind == 1 ? ids.letter + std::to_string(m) : ids.letter, .FillRecs = fill});
            // The range 0 to 1 serves as a stand-by for a layer without material, whose inputs are
            // disabled below anyway.
            double lo = 0, hi = 1;
            if (hasMaterial) P_LayerThicknessRange(l.Mat.Code, lo, hi);
            if (TMV* r = P_RowReal(&form, y2, b + 18,
                                   {.Layout = "0.4.4", .Caption = text1(surface_text::Thickness), .Value = &l.Dicke,
                                    .InfoIds = {surface_help::LayerThickness},
                                    .OnCommit = onChange},
                                   {.RangeLow = lo, .RangeHigh = hi, .MinValue = vx::range_min(vx::TRange::ShellThickness),
                                    .MaxValue = vx::range_max(vx::TRange::ShellThickness), .ListIds = {ids.thicknesses}}))
                r->P_SetInputEnabled(hasMaterial);
            if (TMV* r = P_RowReal(&form, y, b + 28,
                                   {.Layout = "0.4.44", .Caption = text1(surface_text::ThermalConductivity),
                                    .Value = &l.Wlz, .InfoIds = {surface_help::LayerConductivity},
                                    .OnCommit = onChange},
                                   {.RangeLow = 0, .RangeHigh = 200, .MinValue = vx::range_min(vx::TRange::LayerConductivity),
                                    .MaxValue = vx::range_max(vx::TRange::LayerConductivity),
                                    .ListIds = {ids.conductivities}}))
                r->P_SetInputEnabled(hasMaterial);
            // Taking the maximum prevents the next layer from overlapping the tallest of the three
            // cells.
            y = std::max({y, y1, y2});
        }
        // The bands stay off on the pages: a band shown on top of the rows
        // hides the first ones on the window system.
        if (band) {
            const std::int32_t quarter = f_LineHeight() / 4;
            // The bands can be placed only now, because their lower edge depends on where the last
            // layer ended. The heading band stops one unit above the first layer so that the two
            // do not overlap.
            P_RowBand(&form, headTop, layersTop - 1, vx::gForms.Colours.TableBand, false);
            P_RowBand(&form, layersTop, y + quarter, vx::gForms.Colours.Band, false);
        }
        P_NextRow(y);
        return;
    }
    if (wallKind == 2) {
        y -= 12;
        P_SeparatorRow(&form, y, 1);
        // A negative code means that no shell is chosen. Both values are then shown but cannot be
        // entered, and the thickness range stays at 0 to 1.
        const bool hasCode = shell.Bez.Code >= 0;
        double lo = 0, hi = 1;
        if (hasCode) P_ShellThicknessRange(shell.Bez.Code, lo, hi);
        if (TMV* r = P_RowReal(&form, y, b,
                               {.Layout = "N.R.E", .Caption = text1(surface_text::ThermalResistance),
                                .Value = &shell.Wdw, .InfoIds = {surface_help::JacketThermalResistance},
                                .OnCommit = onChange},
                               {.RangeLow = 0, .RangeHigh = 0.65, .MinValue = 0, .MaxValue = vx::kSurfaceShellResistanceMax,
                                .ListIds = {surface_list::JacketThermalResistances}}))
            r->P_SetInputEnabled(hasCode);
        if (TMV* r = P_RowReal(&form, y, b,
                               {.Layout = "N.R.E", .Caption = text1(surface_text::Thickness), .Value = &shell.Dicke,
                                .InfoIds = {surface_help::JacketThickness},
                                .OnCommit = onChange},
                               {.RangeLow = lo, .RangeHigh = hi, .MinValue = vx::range_min(vx::TRange::ShellThickness),
                                .MaxValue = vx::range_max(vx::TRange::ShellThickness),
                                .ListIds = {surface_list::JacketThicknesses}}))
            r->P_SetInputEnabled(hasCode);
        P_SeparatorRow(&form, y, 1);
    }
}

// Paint callback of the sketch panel. It starts from the origin on every call, because y and x are
// local and what the drawing leaves in them is dropped.
void P_PaintObTSketch(vx::widgets::TCanvas& canvas)
{
    int y = 0, x = 0;
    P_DrawObTSketch(1, canvas, y, true, x);
}

// ---- page 152 ------------------------------------------------------------------------

void PA_ObTOverview(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    TObTE& o = obt();
    std::int32_t y = f_LineHeight();
    const std::int32_t x = kSurfaceColumn, c = second_label_column();
    // The result is computed anew each time the overview is built, so it reflects edits made on
    // the part pages.
    const double T = f_ObTSurfaceTemperature();
    // Rounding to one decimal happens before storing, so the record holds the same figure as the
    // page shows. An undefined result is stored as undefined and not rounded.
    o.TObf.Value = f_IsUndefined(T) ? Undefiniert : f_RoundDecimals(1, T);

    std::int32_t px = -10;
    P_AddPicture(&form, px, 15, 23, 23, "SB_Ab_ObT", st[surface_text::SurfaceTemperature], true,
                 vx::gForms.Colours.Page);
    // The placeholder %% in the message is replaced by the name of the standard.
    std::string intro = f_MeldText(surface_message::DistancesFollowFrom);
    vx::replace_first(intro, "%%", "DIN 18160");
    P_LabelRight(&form, y, x, intro);
    P_HalfRow(y);

    std::int32_t sx = -(16 * 12);
    // The sketch's texts stand beside the drawing: the panel gives them the
    // room they have on paper.
    P_AddPaintPanel(&form, sx, y, std::clamp(f_ObTSketchWidth(), 260, 396), 140, P_PaintObTSketch,
                    st[surface_text::Sketch],
                    vx::widgets::clWhite);
    // A copy of y keeps the caption level with the top of the sketch; y itself is moved past the
    // panel by the loop below.
    std::int32_t captionY = y;
    P_LabelLeft(&form, captionY, x, st[surface_text::Sketch]);
    // The paint panel is placed without moving the row position here, so these eight rows reserve
    // its height.
    for (int i = 0; i < 8; ++i) P_NextRow(y);

    // The label appears from 1273 upwards, which is also the top of the usual range of the row
    // below. It is drawn on a copy of y and so shares the line with that row.
    if (f_RealGE(o.Te.Value, 1273)) {
        std::int32_t ly = y;
        P_LabelRight(&form, ly, c, st[surface_text::SootFire]);
    }
    P_RowReal(&form, y, x,
              {.Layout = "N.R.E", .Caption = st[surface_text::FlueGasTemperature], .Value = &o.Te,
               .InfoIds = {surface_help::FlueGasTemperature}},
              {.RangeLow = 293, .RangeHigh = 1273, .MinValue = vx::range_min(vx::TRange::SurfaceFlueGasTemperature),
               .MaxValue = vx::range_max(vx::TRange::SurfaceFlueGasTemperature),
               .ListIds = {surface_list::FlueGasTemperatures},
               .ListFilter = "A"});
    P_HalfRow(y);

    // PA_ObTWall adds its rows only while this code is 1, so building the overview makes the flue
    // page usable.
    o.AKE.VonDINE.State = 129;
    o.AKE.VonDINE.Code = 1;

    // Code 2 means that insulation is present. Otherwise the row says that it is not stated and
    // its thickness is left out, although the stored layers remain.
    const bool insulated = o.DaemmE.Vorhanden.Code == 2;
    std::string insulation;
    if (insulated)
        P_ObTFirstLayerMaterialText(o.DaemmE.Schicht, 5, insulation);
    else
        insulation = text1(surface_text::NotStated);
    // One line of the overview: the text of the link, its caption and help topic, the page it
    // opens and the thickness beside it.
    struct Part {
        std::string shown;
        int caption;
        std::int32_t info;
        std::uint8_t page;
        double thickness;
        bool showThickness;
    };
    // The order here is the order on the page: flue, insulation, wall. The link texts differ in
    // origin, being the cross-section for the flue, the first layer material for the insulation
    // and the position for the wall.
    const Part parts[] = {
        {f_CrossSectionText(o.AKE.QS, true, false), surface_text::Chimney, surface_help::FluePart, page_id::SurfaceFlue,
         f_ObTPartThickness(o.AKE.MArt.Code, o.AKE.Mantel, o.AKE.Schicht, 5), true},
        {insulation, surface_text::Insulation, surface_help::InsulationPart, page_id::SurfaceInsulation,
         f_ObTPartThickness(o.DaemmE.MArt.Code, o.DaemmE.Mantel, o.DaemmE.Schicht, 5), insulated},
        {f_AuswahlText(o.WandE.InnenAussen, {surface_list::WallPositions}), surface_text::Wall, surface_help::WallPart,
         page_id::SurfaceWall, f_ObTPartThickness(o.WandE.MArt.Code, o.WandE.Mantel, o.WandE.Schicht, 5), true},
    };
    for (const Part& p : parts) {
        std::int32_t ly = y;
        P_RowWindow(&form, y, x,
                    {.Layout = "N.15", .Caption = st[p.caption], .InfoIds = {p.info}},
                    {.LinkedPage = p.page, .WindowText = p.shown});
        // Uses the position saved before the link row moved y, so the thickness stands on the same
        // line.
        if (p.showThickness) P_LabelRight(&form, ly, c, thickness_text(p.thickness));
    }

    P_SeparatorRow(&form, y, 1);
    P_HalfRow(y);
    // Remembered so that the information button can be aligned with the result after y has moved
    // on.
    const std::int32_t resultY = y;
    // Without complete inputs there is no result to show, only that it is missing.
    const std::string result =
        f_IsUndefined(o.TObf.Value) ? text1(surface_text::NotStated) : f_FmtValueUnit(12, 2, o.TObf.Value);
    P_LabelLeftRight(&form, y, x, st[surface_text::SurfaceTemperature], result);
    // The button needs both available information texts and at least one notice in use.
    if (f_InfoTextsAvailable() && f_ObTHinweisUsed())
        P_SpeedButton(&form,
                      {.Top = resultY - 4, .Glyph = "SB_Info", .Hint = st[surface_text::Information],
                       .OnClick = show_notices});
}

// ---- page 153: the flue part -----------------------------------------------------------

void PA_ObTWall(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, f_ObTPageColumns(), 20, band, true);
    TObTAKE& p = obt().AKE;
    // Any code other than 1 leaves the page with its frame only. The overview sets this code each
    // time it is built.
    if (p.VonDINE.Code != 1) return;
    const std::int32_t x = kSurfaceColumn;
    std::int32_t y = f_LineHeight();
    // Runs before any row is added, so the conductivities shown below are those after the update.
    P_ObTUpdateLambdas(p.MArt.Code, p.Mantel, p.Schicht);
    // The cross-section rows.
    p.QS.AlterXY.Code = 1;
    P_RowSelect(&form, y, x,
                {.Layout = "N.10", .Caption = st[surface_text::CrossSectionShape], .Value = &p.QS.QForm,
                 .InfoIds = {surface_help::CrossSectionShape}},
                {.LowestCode = 1, .HighestCode = kHighestSurfaceCode, .ListIds = {surface_list::CrossSectionShapes}});
    P_RowReal(&form, y, x,
              {.Layout = "N.R.E", .Caption = f_LayerTitleRec(p.QS, 1, 1), .Value = &p.QS.QX,
               .InfoIds = {surface_help::FirstSide}},
              {.RangeLow = 0, .RangeHigh = 1, .MinValue = 0, .MaxValue = vx::kSurfaceSectionMax, .ListIds = {surface_list::CatalogueSizes}});
    // Only the shapes listed here get a row for the second side. For shape 1, for instance, QY
    // keeps its stored value but is not shown.
    const int shape = p.QS.QForm.Code;
    if (shape == 2 || shape == 4 || shape == 111 || shape == 113 || shape == 131 || shape == 133)
        P_RowReal(&form, y, x,
                  {.Layout = "N.R.E", .Caption = f_LayerTitleRec(p.QS, 2, 1), .Value = &p.QS.QY,
                   .InfoIds = {surface_help::SecondSide}},
                  {.RangeLow = 0, .RangeHigh = 1, .MinValue = 0, .MaxValue = vx::kSurfaceSectionMax,
                   .ListIds = {surface_list::CatalogueSizes}});
    P_NextRow(y);

    // Gives the air path row a minimum height on the page, so it does not move up when the row for
    // the second side is missing.
    y = std::max(y, 4 * f_LineHeight());
    std::int32_t px = -10;
    P_AddPicture(&form, px, y - 4, 0, 0, f_SMArtPicName(p.MArt.Code),
                 f_AuswahlText(p.MArt, {surface_list::WallDescriptions}), true,
                 vx::gForms.Colours.Page);
    P_RowSelect(&form, y, x,
                {.Layout = "N.X1", .Caption = st[surface_text::AirPath], .Value = &p.MArt,
                 .InfoIds = {surface_help::WallDescription}},
                {.LowestCode = 1, .HighestCode = kHighestSurfaceCode, .ListIds = {surface_list::WallDescriptions}});
    P_NextRow(y);
    // The code chosen in the row above decides the form of these rows: 1 gives the layer table and
    // 2 the shell values.
    P_ObTLayerRows(form, y, x, false, material_chosen, 1, 5, p.Schicht, p.Mantel, p.MArt.Code, x);

    y = foot_row(form, y);
    // The resistance is shown only for a structure made of layers. With a shell it is an input of
    // its own in the rows above.
    if (p.MArt.Code == 1) {
        double R = f_WallResistance(p.QS, p.MArt.Code, p.Mantel, false, p.Schicht);
        if (!f_IsUndefined(R)) {
            R = f_RoundDecimals(3, R);
            // The rounded value, not the raw one, is assigned to its group. When groups are in
            // use, the label shows the value of the group instead of the computed one.
            if (f_WdwGroupsUsed(2)) R = f_WdwGroupValue(2, R);
            resistance_label(form, y, R);
        }
    }
}

// ---- pages 154 and 155: insulation and wall ----------------------------------------------

void PA_ObTShell1(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, f_ObTPageColumns(), 15, band, true);
    TObTDaemmE& d = obt().DaemmE;
    const std::int32_t x = kSurfaceColumn;
    std::int32_t y = f_LineHeight();
    P_RowCheck(&form, y, x,
               {.Layout = "N.C", .Caption = text1(surface_text::Insulation) + "?", .Value = &d.Vorhanden,
                .InfoIds = {surface_help::Insulation}});
    // Without insulation the page ends after the check box. The layers are neither updated nor
    // cleared, so they are there again when the box is ticked later.
    if (d.Vorhanden.Code != 2) return;
    P_ObTUpdateLambdas(d.MArt.Code, d.Mantel, d.Schicht);
    P_NextRow(y);
    P_ObTLayerRows(form, y, x, false, material_chosen, 2, 5, d.Schicht, d.Mantel, d.MArt.Code, x);
    // An undefined sum simply leaves the foot of the page empty, since resistance_label then adds
    // nothing.
    resistance_label(form, foot_row(form, y), f_ShellResistanceSum(d.MArt.Code, d.Mantel, d.Schicht));
}

// Same structure as the insulation page, but without a check box in front, so the layers are
// always offered. Kind 3 selects the wall lists and the filter letter W.
void PA_ObTShell2(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, f_ObTPageColumns(), 15, band, true);
    TObTWandE& w = obt().WandE;
    const std::int32_t x = kSurfaceColumn;
    std::int32_t y = f_LineHeight();
    P_ObTUpdateLambdas(w.MArt.Code, w.Mantel, w.Schicht);
    // The position is limited to the codes 1 and 2, unlike the open upper end of the other
    // selections on these pages.
    P_RowSelect(&form, y, x,
                {.Layout = "N.X1", .Caption = st[surface_text::WallPosition], .Value = &w.InnenAussen,
                 .InfoIds = {surface_help::WallPosition}},
                {.LowestCode = 1, .HighestCode = 2, .ListIds = {surface_list::WallPositions}});
    P_NextRow(y);
    P_ObTLayerRows(form, y, x, false, material_chosen, 3, 5, w.Schicht, w.Mantel, w.MArt.Code, x);
    resistance_label(form, foot_row(form, y), f_ShellResistanceSum(w.MArt.Code, w.Mantel, w.Schicht));
}

void PA_ObTSurfaceTemperature(TvxForm& form) { PA_ObTOverview(form); }
void PA_ObTFluePart(TvxForm& form) { PA_ObTWall(form); }
void PA_ObTInsulation(TvxForm& form) { PA_ObTShell1(form); }

// Has to run before these page numbers can lead to their builders. The wall page is registered
// with PA_ObTShell2 directly, while the other three go through the one-line functions above.
void P_RegisterSurfacePages()
{
    P_RegisterPageBuilder(page_id::SurfaceTemperature, PA_ObTSurfaceTemperature);
    P_RegisterPageBuilder(page_id::SurfaceFlue, PA_ObTFluePart);
    P_RegisterPageBuilder(page_id::SurfaceInsulation, PA_ObTInsulation);
    P_RegisterPageBuilder(page_id::SurfaceWall, PA_ObTShell2);
}

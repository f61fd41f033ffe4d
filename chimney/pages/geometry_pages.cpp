// The set pages of the chimney (product sets 102, geometry sets 112) and
// the geometry of one set: height and length (113) and fittings (114).
#include "chimney/pages/product_pages.h"
#include "core/values/value_ranges.h"
#include "core/ids/page_ids.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/geometry/item_lengths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/air_gap_rules.h"
#include "chimney/outlet_fitting_update.h"
#include "chimney/pages/page_services.h"
#include "chimney/product_rules.h"
#include "chimney/product_upkeep.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/values/magnitude_and_sign.h"
#include "heaters/pages/approval_rows.h"
#include "heaters/pages/connector_geometry_pages.h"
#include "heaters/pages/flue_product_rows.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/product_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "heaters/required_cross_section.h"

#include <algorithm>

namespace {

// The texts of the geometry pages, by their number in the text table.
namespace geometry_text {
constexpr int Sections = 93;           // Sections
constexpr int Geometry = 983;          // Geometry | Geometries
constexpr int Length = 998;            // Length
constexpr int FurtherFittings = 2258;  // Further fittings
constexpr int Overview = 2439;         // Overview
constexpr int BendsAndFittings = 2455; // Bends and fittings
constexpr int ExtensionPiece = 2525;   // Extension piece | Extension pieces
constexpr int Resistances = 2650;      // Resistances
constexpr int Height = 2668;           // Height
} // namespace geometry_text

// The help topics (F1) of the rows.
namespace geometry_help {
// the rows of the overviews: a section set, and the extension piece's set
constexpr std::int32_t ProductSet = 2860;
constexpr std::int32_t GeometrySet = 2862;
constexpr std::int32_t ExtensionProductSet = 2864;
constexpr std::int32_t ExtensionGeometrySet = 2866;
constexpr std::int32_t Resistances = 8600;
constexpr std::int32_t Height = 8700;
constexpr std::int32_t Length = 8704;
} // namespace geometry_help

// The notes under the geometry rows: which sections the data apply to.
namespace geometry_message {
constexpr std::int64_t AppliesToSections = 41072;  // "The data apply to chimney sections %%."
constexpr std::int64_t AppliesToSection = 41073;   // "The data apply to chimney section %%."
constexpr std::int64_t AppliesToExtension = 41074; // "The data apply to the extension piece %%."
} // namespace geometry_message

// The selection lists of the rows.
namespace geometry_list {
constexpr std::int32_t Lengths = 8700;
} // namespace geometry_list

constexpr std::int32_t kLabelColumn = 16;

std::string geo_letters(int a)
{
    std::string letters;
    if (vx::flue_items::chimney(a)) P_SGeoSetLetters(a, letters);
    return letters;
}

bool extension_present() { return EDaten.KonzepE.Verlaengerung.Code == 2; }

// Page 102 is built after the product page below it, so its check is the
// one that runs and it covers every set, the product page's among them.
bool fill_missing_dims_of_sets(double)
{
    bool any = false;
    for (int s = 1; s <= std::clamp(EDaten.E2B.SManEN, 0, 32); ++s) any = f_FillMissingQSDims(s) || any;
    if (extension_present()) any = f_FillMissingQSDims(33) || any;
    // The product page below is built once more: with the marks its first
    // build showed.
    if (any) {
        ApprovalButtonsBlink = vx::gApprovalRows.SavedApprovalBlink;
        PortalInfoBlink = vx::gApprovalRows.SavedPortalBlink;
    }
    return any;
}

constexpr std::int32_t kChimneyProductsText = 355, kChimneyGeometriesText = 983;

// The rows of the sets of page 102 (product) or 112 (geometry), each with
// its info text beside it.
void set_rows(TvxForm& form, bool product)
{
    std::int32_t y = f_LineHeight();
    std::int32_t band = -1;
    P_PageGeometry(form, 3, -1, -1, -1, band, true);
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    // The products and the geometry each have their overview: the title and
    // the heading over the sets' descriptions name which one.
    const std::string view = f_Text2(st[product ? kChimneyProductsText : kChimneyGeometriesText]);
    PageCaptionOverride = f_Text2(f_CapFlueSections()) + " " + view + " - " + f_Text2(st[geometry_text::Overview]);
    P_HeadingWithRule(&form, y, st[geometry_text::Sections], view);
    auto& sets = product ? EDaten.E2B.SManES : EDaten.E2B.SGeoES;
    const TRowProc changed = product ? P_ChimneySetsChanged : P_ChimneyGeoSetsChanged;
    const std::uint8_t page = product ? page_id::ChimneyProduct : page_id::ChimneyGeometry;
    auto row = [&](int i, const std::string& caption, std::int32_t topic, TRowProc onCommit) {
        const std::int32_t top = y;
        TMV* r = P_RowTextWin(&form, y, 3,
                              {.Layout = "3.8", .Caption = caption, .Value = &sets[i], .InfoIds = {topic},
                               .OnCommit = onCommit, .LinkId = i},
                              {.LinkedPage = page});
        // The window opens the data of this row's set, by its first section,
        // not those of the set last edited.
        if (r && !sets[i].Text.empty()) r->PageArg1 = i == 33 ? 33 : f_DigitValue(sets[i].Text.front());
        std::string info;
        if (product) P_ChimneyProductInfoText(i, info);
        else P_ChimneyGeoInfoText(i, info);
        std::int32_t ly = top;
        P_LabelRightTag(&form, ly, 14, info, i);
        y = std::max({y, ly, top + 4 * f_LineHeight()});
    };
    if (extension_present()) {
        sets[33].State = 129;
        row(33, st[geometry_text::ExtensionPiece],
            product ? geometry_help::ExtensionProductSet : geometry_help::ExtensionGeometrySet,
             product ? P_ChimneySetsChanged : P_InputChanged);
    }
    const std::int32_t n = std::clamp(product ? EDaten.E2B.SManEN : EDaten.E2B.SGeoEN, 0, 32);
    // The letters of a set stand under the heading "Abschnitte": a caption
    // "Wert" before them would say nothing.
    for (int i = 1; i <= n; ++i) row(i, std::string(), product ? geometry_help::ProductSet : geometry_help::GeometrySet,
                                     changed);
    if (product) AfterPageCheck = fill_missing_dims_of_sets;
}

} // namespace

void P_ChimneySetsChanged()
{
    P_NormalizeE2BList(page_id::ChimneyProductAssignment, f_E2BCurrentSet());
    P_SetChimneyGapFromProducts();
    P_InputChanged();
}

void P_ChimneyGeoSetsChanged()
{
    P_NormalizeE2BList(page_id::ChimneyGeometryAssignment, f_E2BCurrentSet());
    P_InputChanged();
}

void P_ChimneyWidthsChanged()
{
    P_AKGeoSyncWidths(CurrentAKItem, "W");
    P_InputChanged();
}

void PA_SchoProductAssignment(TvxForm& form) { set_rows(form, true); }
void PA_SchoGeoAssignment(TvxForm& form) { set_rows(form, false); }

// ---- page 113 ----------------------------------------------------------------------------------

std::string f_SchoGeoPictureName(int a)
{
    const std::string letters = geo_letters(a);
    if (letters.empty() || a == 33) return "SchoHLV";
    if (f_IsSingleWerz()) return "SchoHLEfb";
    const char k = f_DigitChar(f_StrandCount());
    if (letters == std::string(1, k)) return "SchoHL2MfB";
    if (letters.find(k) != std::string::npos) return "SchoHL12MfB";
    return "SchoHL1Mfb";
}

void P_SchoHXChanged()
{
    const int a = CurrentAKItem;
    if (a < 1 || a > 95) return;
    TAKGeoE& g = EDaten.AKGeoE[a];
    P_NumberFromMagnitudeAndSign(g.H, g.HX, g.HXFak);
    if (f_HasBits(g.L.State, 1)) g.L.Value = f_AKGeoLength(a);
    else if (f_RealGT(g.HX.Value, g.L.Value)) g.L.Value = g.HX.Value;
    P_AKGeoSyncLengths(a, "H");
    P_SyncBuildingHeight(true);
    P_InputChanged();
}

void P_SchoLChanged()
{
    const int a = CurrentAKItem;
    if (a < 1 || a > 95) return;
    P_AKGeoHXWithinL(a);
    P_InputChanged();
    P_SyncBuildingHeight(true);
}

void PA_SchoGeometry(TvxForm& form)
{
    const int a = f_SchoGeoItemOfSelection();
    CurrentAKItem = a;
    const std::int32_t x = kLabelColumn;
    std::int32_t band = 26;
    P_PageGeometry(form, -1, -1, -1, 20, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    const std::string letters = geo_letters(a);
    P_AKManProductText(a, 0, st[geometry_text::Geometry], PageCaptionOverride, letters);

    P_UpdateMuendWid();
    P_AKGeoDefaultLength(a);
    TAKGeoE& g = EDaten.AKGeoE[a];
    P_NumberToMagnitudeAndSign(g.H, g.HX, g.HXFak);
    g.L.Value = f_AKGeoLength(a);
    P_AKGeoSyncLengths(a, "H");

    P_RowWindow(&form, y, x,
                {.Layout = "N.X2", .Caption = st[geometry_text::Resistances], .InfoIds = {geometry_help::Resistances}},
                {.LinkedPage = page_id::ChimneyResistances,
                 .WindowText = f_PartListExt(g.Wid, 4, f_AwlId8630(), true, 4, 1, g.Wid, 8, f_AwlId8632(), 8, 5)});
    P_SeparatorRow(&form, y, x);
    P_HalfRow(y);

    const std::int32_t hxTop = y;
    const bool kindLabel = f_HueSApplies();
    const std::string kind = f_VerKindLabel(a);
    P_RowReal(&form, y, x,
              {.Layout = "N.R.E", .Caption = f_Text1(st[geometry_text::Height]) + " (H)", .Value = &g.HX,
               .InfoIds = {geometry_help::Height},
               .OnCommit = P_SchoHXChanged},
              {.RangeLow = 0, .RangeHigh = 100, .MinValue = 0,
               .MaxValue = vx::value_range(vx::TRange::ChimneyHeight).Max, .ListIds = {geometry_list::Lengths}});
    if (kindLabel) {
        std::int32_t ly = hxTop;
        P_LabelRight(&form, ly, x + 8, kind);
    }
    const std::int32_t lTop = y;
    P_RowReal(&form, y, x,
              {.Layout = "N.R.E", .Caption = f_Text1(st[geometry_text::Length]) + " (L)", .Value = &g.L,
               .InfoIds = {geometry_help::Length},
               .OnCommit = P_SchoLChanged},
              {.RangeLow = 0, .RangeHigh = 100, .MinValue = 0,
               .MaxValue = vx::value_range(vx::TRange::ChimneyLength).Max, .ListIds = {geometry_list::Lengths}});
    if (kindLabel) {
        std::int32_t ly = lTop;
        P_LabelRight(&form, ly, x + 8, kind);
    }
    std::int32_t px = form.TargetInnerWidth - 132;
    P_AddPicture(&form, px, hxTop - 8, 120, 120, f_SchoGeoPictureName(a),
                 f_Text1(st[geometry_text::Height]) + " / " + f_Text1(st[geometry_text::Length]), true, vx::widgets::clNone);

    y = std::max(y, 10 * f_LineHeight());
    P_SeparatorRow(&form, y, x);
    if (f_SchoSectionCount() > 1 || extension_present()) {
        P_HalfRow(y);
        std::string label;
        if (EDaten.KonzepE.LageVerlauf.Code != 4) {
            const std::int32_t id = a == 33                ? geometry_message::AppliesToExtension
                                      : letters.size() == 1 ? geometry_message::AppliesToSection
                                                            : geometry_message::AppliesToSections;
            label = f_MeldText(id);
            const std::string runs = f_CompressCodeRuns(letters);
            for (std::size_t at = label.find("%%"); at != std::string::npos; at = label.find("%%", at + runs.size()))
                label.replace(at, 2, runs);
        }
        P_LabelRight(&form, y, x, label);
    }
    P_AddNLVASDRow(&form, y, x, letters, 2);
}

// ---- page 114 -----------------------------------------------------------------------------------

void PA_SchoResistances(TvxForm& form)
{
    const int a = f_SchoGeoItemOfSelection();
    CurrentAKItem = a;
    P_AKManProductText(a, 0, st[geometry_text::Resistances], PageCaptionOverride, geo_letters(a));
    P_UpdateWidZetas('S', a, 0, 0);
    // The fitting rows start at the band's edge: the label column.
    std::int32_t band = kLabelColumn;
    P_PageGeometry(form, -1, -1, -1, 16, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    P_AddWidRows(&form, y, "S", a, 0, st[geometry_text::BendsAndFittings], 1, 4, P_ChimneyWidthsChanged, false, false);
    if (!f_Edition90()) {
        y += 9;
        P_AddWidRows(&form, y, "S", a, 0, st[geometry_text::FurtherFittings], 5, 8, P_ChimneyWidthsChanged, false,
                     false);
    }
}

// The sub-pages of a chimney product: classification (106), the walls of
// part 1 and part 2 (108, 109) and the approval stamps (110).
#include "chimney/pages/product_pages.h"
#include "core/values/value_ranges.h"

#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/wall_resistance.h"
#include "chimney/pages/page_services.h"
#include "chimney/product_rules.h"
#include "chimney/product_upkeep.h"
#include "chimney/pages/page_helpers.h"
#include "core/codes/codes.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "heaters/pages/approval_rows.h"
#include "heaters/pages/flue_product_rows.h"
#include "heaters/item_product_takeover.h"
#include "shell/project/current_items.h"
#include "texts/captions/designations.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"

#include <algorithm>

namespace {

// The texts of the wall pages, by their number in the text table.
namespace walls_text {
constexpr int Distance = 99;                   // Distance
constexpr int OutdoorInstallation = 329;       // Outdoor installation
constexpr int ReactionToFire = 508;            // Reaction to fire
constexpr int Dimensions = 595;                // Dimensions
constexpr int WallThickness = 617;             // Wall thickness
constexpr int PressureClass = 681;             // Pressure class
constexpr int Position = 719;                  // Position
constexpr int MaterialDesignation = 854;       // Material designation
constexpr int JacketMaterial = 1269;           // Jacket material
constexpr int Condensate = 1380;               // Condensate
constexpr int CorrosionResistance = 1406;      // Corrosion resistance
constexpr int Marking = 1557;                  // Designation
constexpr int Roughness = 2028;                // Roughness
constexpr int SootFireResistance = 2133;       // Soot-fire resistance
constexpr int TemperatureClass = 2370;         // Temperature class
constexpr int CorrosionResistanceClass = 2523; // Corrosion resistance
} // namespace walls_text

// The help topics (F1) of the rows.
namespace walls_help {
constexpr std::int32_t ClassificationFor = 8120;
constexpr std::int32_t CorrosionResistance = 8170;
constexpr std::int32_t SootFireResistance = 8174;
constexpr std::int32_t Distance = 8176;
constexpr std::int32_t MaterialDesignation = 8178;
constexpr std::int32_t CorrosionResistanceClass = 8182;
constexpr std::int32_t Marking = 8184;
constexpr std::int32_t WallThickness = 8186;
constexpr std::int32_t Position = 8187;
constexpr std::int32_t ReactionToFire = 8188;
constexpr std::int32_t OutdoorInstallation = 8189;
constexpr std::int32_t MaterialKind = 8500;
constexpr std::int32_t JacketMaterial = 8512;
constexpr std::int32_t Roughness = 8550;
} // namespace walls_help

// The selection lists of the rows.
namespace walls_list {
constexpr std::int32_t ClassificationFor = 8120;
constexpr std::int32_t PressureClasses = 8130;
constexpr std::int32_t TemperatureClasses = 8150;
constexpr std::int32_t CondensateResistances = 8152;
constexpr std::int32_t MaterialDesignation = 8178;
constexpr std::int32_t MaterialKinds = 8500;
constexpr std::int32_t JacketMaterial = 8512;
constexpr std::int32_t Roughness = 8550;
} // namespace walls_list

// The messages the wall pages show.
namespace walls_message {
constexpr std::int64_t ClassificationAppliesInnerPipe = 40510; // "The classification applies to the inner pipe."
constexpr std::int64_t ClassificationAppliesOuterPipe = 40511; // "The classification applies to the outer pipe."
constexpr std::int64_t ClassificationAppliesProduct = 40512; // "The classification applies to the product."
} // namespace walls_message

using vx::chimney_pages::kHighestCode;

constexpr std::int32_t kWallLabelColumn = 16;

// Makes no range check of its own, because both callers pass an item number from 1 to 33.
std::string wall_set_letters(int s)
{
    std::string letters;
    P_SManSetLetters(s, letters);
    return letters;
}

// A row of the classification: its selection list has the number of its
// help topic.
void select_row(TvxForm& form, std::int32_t& y, TAuswahl& v, std::int32_t caption, std::int32_t topic,
                std::int32_t flag)
{
    // Fits only fields whose help topic and list share one number. Rows whose topic depends on the
    // rule in force, such as pressure class and condensate, call P_RowSelect themselves. The flag
    // is the lowest code the row accepts.
    P_RowSelect(&form, y, kWallLabelColumn,
                {.Layout = "N.X1", .Caption = st[caption], .Value = &v, .InfoIds = {topic}, .OnCommit = P_InputChanged},
                {.LowestCode = flag, .HighestCode = kHighestCode, .ListIds = {topic}});
}

void toggle_system_klass_button(TDatSB&) { P_ToggleAlterSystemKlass(); }

void classification_entry(TvxForm& form, std::int32_t& y, TAKManE& p, int entry)
{
    // Each number stands for one element of the classification and may place more than one row. y
    // is moved on by what is placed, so the order of the calls is the order on the page.
    switch (entry) {
    case 1: {
        // The row below moves y on, while the label and the button belong on its height, so that
        // height is kept.
        const std::int32_t top = y;
        P_RowReal(&form, y, kWallLabelColumn,
                  {.Layout = "N.R.E", .Caption = st[walls_text::TemperatureClass], .Value = &p.Tmax,
                   .InfoIds = {f_TextId8150ByRule()},
                   .OnCommit = P_InputChanged},
                  {.RangeLow = 273, .RangeHigh = 673, .MinValue = vx::range_min(vx::TRange::LayerMaxTemperature),
                   .MaxValue = vx::range_max(vx::TRange::LayerMaxTemperature),
                   .ListIds = {walls_list::TemperatureClasses}});
        if (!f_IsIndustrial()) {
            // The label column is worked out from the button's position in units of 12. With an
            // inner width of 600 the button stands at 573, and (573 - 4) / 12 gives column 47. The
            // label moves its own copy ly, so the next row is not pushed down.
            const std::int32_t bx = form.TargetInnerWidth - 27;
            // The text ends left of the button.
            std::int32_t ly = top;
            P_LabelLeft(&form, ly, (bx - 4) / 12, st[walls_text::Dimensions]);
            // The glyph shows what a click will do: with a code other than 0 the details are on
            // and the button offers to switch them off.
            P_SpeedButton(&form, {.Top = top - 4, .Left = bx,
                                  .Glyph = CommonData0.AlterSystemKlass[2].Code != 0 ? "SB_DetailsAus" : "SB_Details",
                                  .Hint = st[walls_text::Dimensions], .OnClick = toggle_system_klass_button});
        }
        break;
    }
    case 2:
        P_RowSelect(&form, y, kWallLabelColumn,
                    {.Layout = "N.X1", .Caption = st[walls_text::PressureClass], .Value = &p.NPH,
                     .InfoIds = {f_TextId8130ByRule()},
                     .OnCommit = P_InputChanged},
                    {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {walls_list::PressureClasses}});
        break;
    case 4:
        // Soot-fire resistance and distance are placed together here, while element 9 places the
        // distance alone. A list naming both 4 and 9 would show the same field twice.
        select_row(form, y, p.RussB, walls_text::SootFireResistance, walls_help::SootFireResistance, -1);
        select_row(form, y, p.XC, walls_text::Distance, walls_help::Distance, -1);
        break;
    case 5:
        P_RowSelect(&form, y, kWallLabelColumn,
                    {.Layout = "N.X1", .Caption = st[walls_text::Condensate], .Value = &p.FU,
                     .InfoIds = {f_TextId8152ByRule()},
                     .OnCommit = P_InputChanged},
                    {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {walls_list::CondensateResistances}});
        break;
    case 6: select_row(form, y, p.Korr, walls_text::CorrosionResistance, walls_help::CorrosionResistance, -1); break;
    case 8: select_row(form, y, p.XL, walls_text::MaterialDesignation, walls_help::MaterialDesignation, -1); break;
    case 9: select_row(form, y, p.XC, walls_text::Distance, walls_help::Distance, -1); break;
    case 11:
        select_row(form, y, p.XV, walls_text::CorrosionResistanceClass, walls_help::CorrosionResistanceClass, -1);
        break;
    case 12:
        // Marking and wall thickness are two fields of one element, so they always appear together
        // and in this order.
        select_row(form, y, p.XLMat, walls_text::Marking, walls_help::Marking, -1);
        select_row(form, y, p.XLDicke, walls_text::WallThickness, walls_help::WallThickness, -1);
        break;
    case 13: select_row(form, y, p.XOrt, walls_text::Position, walls_help::Position, -1); break;
    case 14: select_row(form, y, p.XBrand, walls_text::ReactionToFire, walls_help::ReactionToFire, -1); break;
    case 15:
        select_row(form, y, p.XAussen, walls_text::OutdoorInstallation, walls_help::OutdoorInstallation, -1);
        break;
    case -1: P_HalfRow(y); break;
    default: break; // 0, 3, 7 and 10 place nothing
    }
}

} // namespace

std::string f_SchoClassificationElements(int norm)
{
    // The text lists the elements in page order, with -1 as a half-row gap. Norm 10 gives
    // temperature, pressure, condensate, corrosion class, marking with wall thickness, a gap, then
    // soot fire with distance. Elements 3 and 7 are named in some lists but place nothing, so norm
    // -1 shows three rows. An unknown norm gives an empty text and therefore no rows.
    switch (norm) {
    case -3: return "1,2,5";
    case -2: return "1,2,5,6,-1,4,8,7";
    case -1: return "1,2,5,7";
    case 10: return "1,2,5,11,12,-1,4";
    case 11: return "1,2,5,6,-1,4,8";
    case 12: return "1,2,3,5,6,-1,4,-1,13,14,15";
    default: return "";
    }
}

// ---- page 106 ---------------------------------------------------------------------------------

void PA_SchoProductData(TvxForm& form)
{
    const int s = f_SchoManItemOfSelection();
    // The item is made current before any row exists, since shared routines and callbacks take the
    // item from there. The selection always gives a number from 1 to 33, so the record access
    // below needs no check.
    CurrentAKItem = s;
    const std::int32_t x = kWallLabelColumn;
    // Stays raised while the rows are placed and is lowered on the last line, so an early return
    // added in between would have to lower it as well.
    vx::gApprovalRows.Building = true;
    std::int32_t band = 26;
    P_PageGeometry(form, -1, -1, -1, 60, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    TAKManE& p = EDaten.AKManE[s];
    P_AKManProductText(s, f_AKManFlueSection(s), f_ProductTypeCaption1(s), PageCaptionOverride, wall_set_letters(s));
    // Brings the selections up to date before the pictures and rows read them.
    P_SyncAKManSelections(s, true);

    std::int32_t px = 10;
    P_AddPicture(&form, px, 15, 23, 23, f_MoistureClassPicName(p.FU.Code), f_MoistureClassText(p.FU.Code), true,
                 vx::widgets::clNone);
    P_AddPicture(&form, px, 15, 23, 23, f_PressureClassPicName(p.NPH.Code), f_AuswahlText(p.NPH, TAwlIds{8130}),
                 true, vx::widgets::clNone);

    const std::string heading = "[@F+]" + f_ProductTypeCaption1(s);
    // Only a product with a designation and two sections leaves open which pipe the classification
    // concerns, so only then is there a choice. Otherwise the heading is a plain label, with the
    // note for the whole product if there is a designation.
    if (f_HasDesignation(s) && f_AKManTwoSections(s)) {
        std::string note;
        // If neither question holds, the note stays empty and the label below shows no text.
        if (f_AKManKlassifizFuer1(s)) note = f_MeldText(walls_message::ClassificationAppliesInnerPipe);
        else if (f_AKManKlassifizFuer2(s)) note = f_MeldText(walls_message::ClassificationAppliesOuterPipe);
        P_RowSelect(&form, y, x,
                    {.Layout = "N.X1", .Caption = heading, .Value = &p.KlassifizFuer,
                     .InfoIds = {walls_help::ClassificationFor},
                     .OnCommit = P_InputChanged},
                    {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {walls_list::ClassificationFor}});
        P_HalfRow(y);
        P_LabelRight(&form, y, x, note);
    } else {
        P_LabelLeftRight(&form, y, x, heading,
                         f_HasDesignation(s) ? f_MeldText(walls_message::ClassificationAppliesProduct) : std::string());
    }
    // The classification begins at five line heights at the earliest, so it starts at the same
    // place whether the choice or the shorter label was placed above. Content that reaches further
    // down pushes it lower.
    y = std::max(y, 5 * f_LineHeight());
    P_SeparatorRow(&form, y, x);
    // The designation norm picks the elements. Each pass of the loop cuts the first number off the
    // text, which is what ends the loop. A token that is no number counts as 0 and places nothing.
    std::string elements = f_SchoClassificationElements(f_DesignationNorm(s));
    while (!elements.empty()) classification_entry(form, y, p, f_StrToIntDef(f_CutToken(elements, ","), 0));

    // The designation is formed after the classification rows, from the record as they leave it.
    // If it is empty, separator and line are both left out.
    std::string designation;
    f_Designation(s, designation);
    if (!designation.empty()) {
        P_SeparatorRow(&form, y, x);
        P_LabelLeftRight(&form, y, x, "[@F+]" + f_ProductTypeCaption1(s), designation);
    }
    // Approval rows belong to the ordinary products, so an industrial one ends with its
    // designation.
    if (!f_IsIndustrial()) {
        P_SeparatorRow(&form, y, x);
        P_AddApprovalRows(&form, s, x, y);
    }
    vx::gApprovalRows.Building = false;
}

// ---- pages 108 and 109 --------------------------------------------------------------------------

void P_ChimneyWallRows(TvxForm& form, int s, int part)
{
    const std::int32_t x = kWallLabelColumn;
    // Item 33, the extension piece, is accepted too. Anything else outside the range leaves before
    // the current item or the page is touched, as s and part index the records below.
    if (s < 1 || s > 33 || part < 1 || part > 2) return;
    CurrentAKItem = s;
    std::int32_t band = 14;
    P_PageGeometry(form, -1, -1, -1, 17, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    TAKManE& p = EDaten.AKManE[s];
    P_AKManProductText(s, part, f_SectionFlowText(s, part, true), PageCaptionOverride, wall_set_letters(s));
    P_SyncAKManSelections(s, true);
    // The layer conductivities and the roughness are updated before their rows are placed, so the
    // rows show the values for the present product.
    P_AKManUpdateLayerLambdas(s, part, false);
    P_AKManAutoRoughness(s, part);

    std::int32_t px = 10;
    P_AddPicture(&form, px, 12, 23, 23, f_SMArtPicName(p.MArt[part].Code), f_AuswahlText(p.MArt[part], TAwlIds{8500}),
                 true, vx::widgets::clNone);
    // The callback receives no part number, so each part has a reset function of its own. Changing
    // the material kind thus resets the layer values of this part and leaves the other part alone.
    P_RowSelect(&form, y, x,
                {.Layout = "N.X1", .Caption = f_SectionFlowText(s, part, false), .Value = &p.MArt[part],
                 .InfoIds = {walls_help::MaterialKind}, .OnCommit = part == 1 ? P_ResetLayerLambdasPart1 : P_ResetLayerLambdasPart2},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {walls_list::MaterialKinds}});
    P_NextRow(y);
    // Code 1 describes the wall by its layers alone. Other kinds get a jacket material row after
    // the layers.
    if (p.MArt[part].Code == 1) {
        // The layer rows get the letter U only if condensate code 2 meets the flue-carrying part.
        // The outer part of the same product gets N.
        const bool wet = p.FU.Code == 2 && part == f_AKManFlueSection(s);
        P_AddWallLayerRows(&form, y, x, x, s, part, wet ? "U" : "N", P_InputChanged, false);
    } else {
        P_AddWallLayerRows(&form, y, x, x, s, part, "", P_InputChanged, false);
        // The jacket material is the material of layer 1, not a field of its own. The roughness is
        // passed as its fill record, so a choice here can also set the value in the roughness row
        // below.
        P_RowSelect(&form, y, x,
                    {.Layout = "N.X1", .Caption = st[walls_text::JacketMaterial], .Value = &p.Schicht(part, 1).Mat,
                     .InfoIds = {walls_help::JacketMaterial},
                     .OnCommit = P_InputChanged},
                    {.LowestCode = 0, .HighestCode = kHighestCode, .ListIds = {walls_list::JacketMaterial},
                     .ListFilter = "1",
                     .FillRecs = {&p.IWRauh[part]}});
    }
    // Placed for both kinds of wall, after the rows that can influence the value. The upper limit
    // comes from the shared range table, so it is changed there and not here.
    P_RowReal(&form, y, x,
              {.Layout = "N.R.E", .Caption = st[walls_text::Roughness], .Value = &p.IWRauh[part],
               .InfoIds = {walls_help::Roughness},
               .OnCommit = P_InputChanged},
              {.RangeLow = 0.001, .RangeHigh = 0.01, .MinValue = 0,
               .MaxValue = vx::value_range(vx::TRange::ChimneyRoughness).Max, .ListIds = {walls_list::Roughness}});
    P_AKManMinCode1090(s);
    // The extra material designation edits XXL, a different field from the XL row of page 106,
    // although both use the same caption and list.
    if (f_IsSpecialProductCase(s, part)) {
        P_SeparatorRow(&form, y, x);
        P_RowSelect(&form, y, x,
                    {.Layout = "N.X1", .Caption = st[walls_text::MaterialDesignation], .Value = &p.XXL,
                     .InfoIds = {walls_help::MaterialDesignation},
                     .OnCommit = P_InputChanged},
                    {.LowestCode = -1, .HighestCode = kHighestCode, .ListIds = {walls_list::MaterialDesignation}});
    }
}

// Pages 108 and 109 share one body and differ only in the part number. A change in
// P_ChimneyWallRows therefore affects both.
void PA_SchoProduct108(TvxForm& form) { P_ChimneyWallRows(form, f_SchoManItemOfSelection(), 1); }
void PA_SchoProduct109(TvxForm& form) { P_ChimneyWallRows(form, f_SchoManItemOfSelection(), 2); }

// ---- page 110 --------------------------------------------------------------------------------------

void PA_SchoStamps(TvxForm& form)
{
    // The current item is set first and then passed on, so the stamp rows and any callback that
    // reads CurrentAKItem work on the same product.
    CurrentAKItem = f_SchoManItemOfSelection();
    P_AddStampRows(form, 2, CurrentAKItem);
}

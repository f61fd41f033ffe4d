/*
 * Builds two pages for the draught diverter of a heat generator: one for entering the diverter and
 * its loss, one that draws the characteristic curve. Both work on the EDaten.RSSE record at the
 * index that f_WerzDetailPageStart returns. The entry page goes from presence to built-in or
 * separate, then to the product and its loss, and each answer decides which rows follow. Building
 * the entry page also writes to the record: values that do not fit the generator, the edition or
 * the missing product are corrected before their rows are laid out. The curve page takes its
 * horizontal limit from gHeaterPages, which P_RSSDiagram reads as well.
 */
#include "core/ids/page_ids.h"
#include "heaters/pages/heater_detail_pages.h"

#include "calc/predicates/heater_predicates.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "core/values/value_codec.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/heater_detail_callbacks.h"
#include "heaters/pages/heater_pages_state.h"
#include "heaters/rss_curve.h"
#include "heaters/pages/page_helpers.h"
#include "print/print_service.h"
#include "core/text/text_helpers.h"
#include "shell/project/current_items.h"
#include "shell/editions/editions.h"
#include "shell/shell_service.h"
#include "texts/lists/selection_lists.h"
#include "texts/languages/languages.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"

#include <algorithm>

namespace {

using vx::heater_pages::kHighestCode;

// The texts of the draught-diverter pages, by their number in the text table.
namespace diverter_text {
constexpr int VolumeFlow = 66;                // Volume flow
constexpr int VolumeFlowUpTo = 604;           // Volume flow up to
constexpr int DeliveryPressure = 683;         // Delivery pressure
constexpr int NotGiven = 702;                 // not given
constexpr int Manufacturer = 1166;            // Manufacturer
constexpr int BuiltIntoHeater = 1240;         // Built into the heat generator
constexpr int Information = 1253;             // Information
constexpr int DiverterCharacteristic = 1342;  // Draught-diverter characteristic
constexpr int CharacteristicCurves = 1344;    // Characteristic curves
constexpr int DiverterPressureLoss = 2121;    // Pressure loss of the draught diverter
constexpr int Type = 2420;                    // Type
constexpr int SwitchTheInput = 2462;          // Switch the input
constexpr int ResistanceCoefficient = 2695;   // Resistance coefficient
constexpr int Draught = 2701;                 // Draught
} // namespace diverter_text

// The help topics (F1) of the rows.
namespace diverter_help {
constexpr std::int32_t DiverterPressureLoss = 6450;
constexpr std::int32_t BuiltIntoHeater = 6451;
constexpr std::int32_t Manufacturer = 6452;
constexpr std::int32_t Type = 6454;
constexpr std::int32_t ResistanceCoefficient = 6456;
constexpr std::int32_t Draught = 6457;
constexpr std::int32_t CharacteristicCurves = 6460;
constexpr std::int32_t VolumeFlowUpTo = 6462;
} // namespace diverter_help

// The selection lists of the rows.
namespace diverter_list {
constexpr std::int32_t Pressures = 6260;
constexpr std::int32_t DiagramLimits = 6462;
constexpr std::int32_t ResistanceCoefficients = 8624;
// the makers of the product catalogue, and the base of the list of one
// maker's types (base + maker code)
constexpr std::int32_t Makers = 100000;
constexpr std::int32_t TypesOfMakerBase = 900000;
} // namespace diverter_list

// The messages the draught-diverter pages show.
namespace diverter_message {
constexpr std::int64_t NoDiverterNoLoss = 72072;  // "This heat generator has no draught diverter, so no ..."
} // namespace diverter_message
// Takes the button record only to match the signature of a speed button's OnClick; the call behind
// it needs no argument.
void show_rss_info(TDatSB&) { P_ShowRSSInfo(); }
void show_rss_type_help(TDatSB&) { P_ShowRSSTypeHelp(); }

// The product rows of a diverter set in the flue.
void product_rows(TvxForm& form, std::int32_t& y, std::int32_t c, TRSS& r)
{
    r.Hersteller.State = 0;
    // An edition that sells its own product groups offers only those.
    ProductGroupList = P_ProductGroupList(1, -1);
    // An empty list means no restriction, and the stored maker stays. Otherwise a maker outside
    // the list is replaced by the first allowed group, and everything that depends on the maker
    // has to follow: its text, its information line and the type.
    if (!ProductGroupList.empty()) {
        UserCfg.SchoHerListe.Code = 2;
        if (!f_ProductGroupAllowed(r.Hersteller.Code)) {
            r.Hersteller.Code = f_FirstProductGroup(1);
            r.Hersteller.Text = f_AuswahlText(r.Hersteller, TAwlIds{diverter_list::Makers});
            // The working list must be filled before the loop below searches it. The information
            // text is emptied first, so it stays empty when no line has the maker's code in its
            // first field; with several matches the last one stays.
            P_FillWorkingList({diverter_list::Makers}, "", "", true);
            r.HerstInfo.Text.clear();
            for (const std::string& line : AwWorkList)
                if (f_SemiField(line, 1) == std::to_string(r.Hersteller.Code)) r.HerstInfo.Text = line;
            // The old type belongs to the replaced maker. Code 0 also tells loss_rows that no
            // product is chosen.
            r.Typ.Code = 0;
            r.Typ.Text.clear();
        }
    }
    // Building the row moves y on, so its top is kept here for the information button that sits
    // beside it.
    const std::int32_t makerY = y;
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[diverter_text::Manufacturer], .Value = &r.Hersteller,
                 .InfoIds = {diverter_help::Manufacturer},
                 .OnCommit = P_RSSMakerChosen},
                {.LowestCode = -1, .HighestCode = kHighestCode, .ListIds = {diverter_list::Makers}, .ListFilter = "P"});
    if (f_InfoTextsAvailable() && r.Hersteller.Code > 0)
        P_SpeedButton(&form,
                      {.Top = makerY - 4, .Glyph = "SB_Info", .Hint = st[diverter_text::Information],
                       .OnClick = show_rss_info});
    // A chosen type fills these ten records in this order: the kind of loss, the two loss values,
    // then the coefficients a[0] to a[6]. The order has to match the columns of the type list, or
    // values land in the wrong fields.
    std::vector<TValueRec> fill{&r.AlterZetaDP, &r.Zeta, &r.dP};
    for (int i = 0; i <= 6; ++i) fill.emplace_back(&r.a[i]);
    const std::int32_t typeY = y;
    // The list of types depends on the maker: code 12 gives list 900012. The maker row admits -1,
    // which is raised to 0 here so that the number does not fall below the base.
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[diverter_text::Type], .Value = &r.Typ,
                 .InfoIds = {diverter_help::Type},
                 .OnCommit = P_RSSTypeChosen},
                {.LowestCode = -1, .HighestCode = kHighestCode,
                 .ListIds = {diverter_list::TypesOfMakerBase + std::max(r.Hersteller.Code, 0)},
                 .FillRecs = fill});
    if (r.Typ.Code > 0 && !r.TypInfo.Text.empty())
        P_SpeedButton(&form,
                      {.Top = typeY - 4, .Glyph = "SB_Info", .Hint = st[diverter_text::Information],
                       .OnClick = show_rss_type_help});
}

// Shows the loss in the form that AlterZetaDP selects: 1 a resistance coefficient, 2 a draught, 3
// a characteristic curve. It must run after product_rows, which may clear the type that is tested
// first.
void loss_rows(TvxForm& form, std::int32_t& y, std::int32_t c, TRSS& r)
{
    if (r.Typ.Code <= 0) {
        // Without a product the loss is the user's: nothing is program-set,
        // and a characteristic needs a product.
        r.Zeta.State = 0;
        r.dP.State = 0;
        // Only the curve form is turned into the draught form; a choice of 1 or 2 stays as the
        // user made it.
        if (r.AlterZetaDP.Code > 2) {
            r.AlterZetaDP.Code = 2;
            r.AlterZetaDP.State = 0;
        }
    }
    const std::string glyph = f_AlterPicName(r.AlterZetaDP.Code, 1, 2);
    // The lowest bit of State marks a program-set value. State 0 therefore offers the switch
    // button, while an odd one such as 129 drops its callback, hint and glyph together.
    auto switchable = [](const TZahl& z) { return (z.State & 1) == 0; };
    switch (r.AlterZetaDP.Code) {
    case 1:
        P_HalfRow(y);
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[diverter_text::ResistanceCoefficient], .Value = &r.Zeta,
                   .InfoIds = {diverter_help::ResistanceCoefficient},
                   .OnCommit = P_WerzRefresh},
                  {.RangeLow = 1, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::DiverterZeta), .MaxValue = vx::range_max(vx::TRange::DiverterZeta),
                   .ListIds = {diverter_list::ResistanceCoefficients},
                   .OnExtra = switchable(r.Zeta) ? P_ToggleRSSAlterZetaDP : NoCallback,
                   .ExtraHint = switchable(r.Zeta) ? st[diverter_text::SwitchTheInput] : "",
                   .ExtraGlyph = switchable(r.Zeta) ? glyph : ""});
        break;
    case 2:
        P_HalfRow(y);
        // Set before the row is built, and only where no quantity is stored yet; an existing one
        // is kept.
        if (r.dP.Quantity == 0) r.dP.Quantity = 14;
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[diverter_text::Draught], .Value = &r.dP,
                   .InfoIds = {diverter_help::Draught},
                   .OnCommit = P_WerzRefresh},
                  {.RangeLow = 0, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::DiverterLoss), .MaxValue = vx::range_max(vx::TRange::DiverterLoss),
                   .ListIds = {diverter_list::Pressures},
                   .OnExtra = switchable(r.dP) ? P_ToggleRSSAlterZetaDP : NoCallback,
                   .ExtraHint = switchable(r.dP) ? st[diverter_text::SwitchTheInput] : "",
                   .ExtraGlyph = switchable(r.dP) ? glyph : ""});
        break;
    case 3:
        // There is no single number to enter here, so the row says so and a button leads to the
        // curve page. This case needs a chosen type, since without one the code was lowered to 2
        // above.
        P_LabelLeftRight(&form, y, c, f_Text1(st[diverter_text::Draught]), f_Text1(st[diverter_text::NotGiven]));
        P_SeparatorRow(&form, y, c);
        P_RowButton(&form, y, c,
                    {.Layout = "N.P26", .Caption = st[diverter_text::CharacteristicCurves],
                     .InfoIds = {diverter_help::CharacteristicCurves}},
                    {.Height = 27, .LinkedPage = page_id::HeaterCatalogueCurve, .Glyph = "SB_Kennlinien"});
        break;
    default:
        break;
    }
}

} // namespace

// The index is limited to 1 to 30 before the lookup, so 0 asks about generator 1 and 35 about
// generator 30.
bool f_WerzAdmitsRSS(int w) { return f_WerzFanOrUnknownE(std::clamp(w, 1, 30)); }

// The diagram works in cubic metres per hour and the curve in cubic metres per second: 360 becomes
// 0.1. The generator comes from f_CurrentWerzNo because a curve function receives nothing but x.
double f_RSSCurveOfFlow(double x) { return f_RSSCurveValue(f_CurrentWerzNo(), x / 3600.0); }

// Fills the diagram record with two curves, held at indices 1 and 2. P_DiagInit has to come first,
// as everything after it sets individual fields.
void P_RSSDiagram(TDiagRec& d)
{
    P_DiagInit(d);
    d.CurveCount = 2;
    d.Width = 274;
    d.Height = 184;
    d.MarginLeft = 40;
    d.MarginBottom = 40;
    const double xMax = vx::gHeaterPages.RSSDiagramMax.Value;
    d.XMin = 0;
    d.XMax = xMax;
    // The rounded limit is discarded: the axis ends exactly at the value the user entered, and
    // only the ticks and their step are used.
    double niceX = 0;
    const double step = f_DiagNiceTicks(niceX, d.XTicks, xMax);
    d.YMin = 0;
    // The first estimate takes the higher of the two end values. With a limit of 100 and a step of
    // 20, the loop below then samples 0, 20, 40, 60 and 80; the end is already covered. Its test
    // for a positive step prevents an endless loop.
    f_DiagNiceTicks(d.YMax, d.YTicks, std::max(f_RSSCurveOfFlow(0), f_RSSCurveOfFlow(xMax)));
    // The curve may rise between the ends: the range follows it at the
    // tick steps (between them it may still leave the box).
    if (step > 0)
        for (double x = 0; f_RealLT(x, xMax); x += step) d.YMax = std::max(d.YMax, f_RSSCurveOfFlow(x));
    // The escape is the single-byte superscript three. The slash ends it; a digit or a letter from
    // a to f directly behind it would be read as part of the escape.
    d.XCaption = f_Text1(st[diverter_text::VolumeFlow]) + " (m\xB3/h)";
    d.YCaption = f_Text1(st[diverter_text::DeliveryPressure]) + " (Pa)";
    d.CurveFunc[1] = f_RSSCurveOfFlow;
    d.CurveXFrom[1] = 0;
    d.CurveXTo[1] = xMax;
    d.CurveColour[1] = 4213208;
    d.CurveWidth[1] = 2;
    const TWerzE& w = EDaten.WerzE[f_CurrentWerzNo()];
    d.CurveFunc[2] = f_ZeroCallback2;
    d.CurveXFrom[2] = 0;
    d.CurveXTo[2] = xMax;
    // The mark lies at the product of the two values divided by 273, so 100 and 546 give 200. If
    // either is undefined the mark is undefined too, which keeps the placeholder out of the
    // arithmetic.
    d.CurveMarkX[2] = f_IsUndefined(w.VW[2].Value) || f_IsUndefined(w.TW[2].Value)
                          ? Undefiniert
                          : w.VW[2].Value * w.TW[2].Value / 273.0;
    d.CurveColour[2] = 13080463;
    d.CurveWidth[2] = 2;
    d.DiagHint = f_Text1(st[diverter_text::DiverterCharacteristic]);
}

void PA_WerzCatalogue(TvxForm& form)
{
    constexpr std::int32_t c = 20;
    std::int32_t y = 0;
    const int w = f_WerzDetailPageStart(form, c, st[diverter_text::DiverterPressureLoss], true, y);
    TRSS& r = EDaten.RSSE[w];
    // Where the generator admits no diverter, both answers are forced to 1, meaning no, and locked
    // as program-set. Where it admits one, only the lock is lifted: a forced no stays until the
    // user changes it.
    const bool admits = f_WerzAdmitsRSS(w);
    if (admits) {
        r.Vorh.State = 0;
        r.ImWErz.State = 0;
    } else {
        r.Vorh.Code = 1;
        r.Vorh.State = 129;
        r.ImWErz.Code = 1;
        r.ImWErz.State = 129;
    }
    P_SpeedButton(&form, {.Top = y - 4, .Left = 10, .Glyph = "RSS", .Hint = st[diverter_text::DiverterPressureLoss]});
    P_RowCheck(&form, y, c,
               {.Layout = "N.X2", .Caption = "[@F+]" + f_Text1(st[diverter_text::DiverterPressureLoss]),
                .Value = &r.Vorh, .InfoIds = {diverter_help::DiverterPressureLoss},
                .OnCommit = P_WerzRefresh});
    P_SeparatorRow(&form, y, c);
    if (r.Vorh.Code == 2) {
        P_RowCheck(&form, y, c,
                   {.Layout = "N.X2", .Caption = st[diverter_text::BuiltIntoHeater], .Value = &r.ImWErz,
                    .InfoIds = {diverter_help::BuiltIntoHeater},
                    .OnCommit = P_WerzRefresh});
        P_HalfRow(y);
        // A built-in diverter needs neither product nor loss rows.
        if (r.ImWErz.Code != 2) {
            product_rows(form, y, c, r);
            loss_rows(form, y, c, r);
        }
    } else if (!admits) {
        // The explanation appears only when the generator rules a diverter out; a no chosen by the
        // user ends the page without it.
        P_HalfRow(y);
        P_LabelRight(&form, y, c, f_MeldText(diverter_message::NoDiverterNoLoss));
    }
}

void PA_WerzCurve(TvxForm& form)
{
    constexpr std::int32_t c = 16;
    std::int32_t y = 0;
    const int w = f_WerzDetailPageStart(form, c, "", false, y);
    // The limit belongs to the shared page state, not to the diverter record, so it does not
    // change with the generator.
    TZahl& max = vx::gHeaterPages.RSSDiagramMax;
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[diverter_text::VolumeFlowUpTo], .Value = &max,
               .InfoIds = {diverter_help::VolumeFlowUpTo}, .OnCommit = P_WerzRefresh},
              {.RangeLow = 10, .RangeHigh = 200, .MinValue = vx::range_min(vx::TRange::DiverterChartFlow),
               .MaxValue = vx::range_max(vx::TRange::DiverterChartFlow),
               .ListIds = {diverter_list::DiagramLimits}});
    P_SeparatorRow(&form, y, c);
    const TRSS& r = EDaten.RSSE[w];
    P_LabelRight(&form, y, c, r.Hersteller.Text + " " + r.Typ.Text);
    P_HalfRow(y);
    // The label advances its own copy of y, so the diagram starts level with it. With c at 16 the
    // label may be 158 wide, and the diagram begins at 192.
    std::int32_t labelY = y;
    // The caption wraps within the label column beside the diagram.
    P_LabelLeft(&form, labelY, c, f_Text1(st[diverter_text::DiverterCharacteristic]), true, c * 12 - 34);
    TDiagRec d;
    P_RSSDiagram(d);
    P_DiagOnPage(&form, y, c * 12, d);
}

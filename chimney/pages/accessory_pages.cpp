/*
 * Builds three pages for the accessories of a flue system and registers their builders by page
 * number. A builder calls start_page, sets PageCaptionOverride and then hands one running y to the
 * row builders, which place a row and move y on, so the order of the calls is the order on the
 * screen. The rows get the addresses of fields in EDaten.KonzepE, so input goes straight into that
 * shared record. The overview mostly links to the pages of single accessories, with a picture
 * beside those in use, while the nozzle page edits its values itself.
 */
#include "chimney/pages/accessory_pages.h"

#include "calc/outlet/outlet_zeta.h"
#include "calc/predicates/heater_predicates.h"
#include "chimney/pages/accessory_rows.h"
#include "chimney/air_routing.h"
#include "chimney/draught_stabiliser.h"
#include "chimney/pages/outlet_fitting_block.h"
#include "chimney/outlet_fitting_update.h"
#include "chimney/silencers.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "exchange/exchange_service.h"
#include "shell/shell_service.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

namespace {

// The texts of the accessory pages, by their number in the text table.
namespace accessory_text {
constexpr int Silencer = 55;                 // Silencer | Silencers
constexpr int OutletNozzle = 692;            // Outlet nozzle | Outlet nozzles
constexpr int SecondFan = 720;               // Second fan
constexpr int ConeAngle = 1390;              // Cone angle
constexpr int Accessory = 1392;              // Accessory | Accessories
constexpr int FlueGasFan = 1396;             // Flue-gas fan
constexpr int OutletFitting = 1656;          // Outlet fitting | Outlet fittings
constexpr int SilencerInTheChimney = 1658;   // Silencer in the chimney | Silencers in the chimney
constexpr int DraughtStabiliser = 1744;      // Draught stabiliser | Draught stabilisers
constexpr int DocumentsOnTheInternet = 2311; // Documents on the internet
constexpr int Accessories = 2779;            // Accessories
constexpr int DiameterRatio = 2521;          // Diameter ratio
constexpr int ExtensionPiece = 2525;         // Extension piece | Extension pieces
constexpr int Present = 2565;                // present
} // namespace accessory_text

// The help topics (F1) of the rows.
namespace accessory_help {
constexpr std::int32_t DocumentsOnTheInternet = 400;
constexpr std::int32_t ExtensionPiece = 4350;
constexpr std::int32_t OutletFitting = 4388;
constexpr std::int32_t Fans = 4401;
constexpr std::int32_t Silencer = 4501;
constexpr std::int32_t DraughtStabiliser = 4601;
constexpr std::int32_t OutletNozzleRow = 4700;
constexpr std::int32_t NozzlePresent = 4710;
constexpr std::int32_t ConeAngle = 4720;
constexpr std::int32_t DiameterRatio = 4730;
} // namespace accessory_help

// The selection lists of the rows.
namespace accessory_list {
// Equal to accessory_help::DiameterRatio, but this one goes into ListIds and the other into
// InfoIds.
constexpr std::int32_t DiameterRatio = 4730;
constexpr std::int32_t ConeAngles = 8622;
} // namespace accessory_list

constexpr std::int32_t kOverviewColumn = 20, kNozzleColumn = 16;
constexpr std::int32_t kWebDocumentAccessories = 5;

using vx::text;

// Both halves go through f_Text2. The outlet-fitting page joins its caption itself because it
// needs f_Text1 for the second half.
std::string accessories_caption(int second) { return f_Text2(st[accessory_text::Accessory]) + " - " + f_Text2(st[second]); }

// Overwrites y with one line height, whatever the caller passed in, so it has to run before the
// first row is placed. The band value is a local that is dropped afterwards.
void start_page(TvxForm& form, std::int32_t& y)
{
    y = f_LineHeight();
    std::int32_t band = -1;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
}

// The 21 px picture of an accessory at the left of the row that starts at y.
void row_picture(TvxForm& form, std::int32_t y, const char* name, int hint)
{
    // The picture sits 2 px above the y it is given: a row at y = 40 gets it at 38. The nozzle
    // page passes y + 2 and so gets it level with its row.
    std::int32_t x = 10;
    P_AddPicture(&form, x, y - 2, 21, 21, name, st[hint], true, vx::widgets::clNone);
}

// The caption list of the fan row: its entries are joined by "~".
std::string fan_row_caption()
{
    std::string list = f_HintTextList();
    std::string out;
    for (char c : list) {
        // A separator is added only once there is some text, so a leading "~" leaves no trace, and
        // the loop after the scan cuts trailing ones. "~A~B~" grows to "A / B / " and ends as "A /
        // B". Two "~" in a row between entries still give two separators.
        if (c == '~') {
            if (!out.empty()) out += " / ";
        } else {
            out += c;
        }
    }
    while (out.size() >= 3 && out.compare(out.size() - 3, 3, " / ") == 0) out.erase(out.size() - 3);
    return out;
}

} // namespace

void P_OpenAccessoryDocs() { f_OpenWebDocument(kWebDocumentAccessories, "", false); }

void PA_AccessoryList(TvxForm& form)
{
    // A reference, not a copy: the rows take addresses of its fields, and the callbacks work on
    // EDaten.KonzepE. A copy would cut the input off from the record and be gone when the function
    // returns.
    TKonzepE& k = EDaten.KonzepE;
    std::int32_t y = 0;
    start_page(form, y);
    PageCaptionOverride = accessories_caption(accessory_text::Accessories);
    const std::int32_t c = kOverviewColumn;

    P_RowCheck(&form, y, c,
               {.Layout = "N.X1", .Caption = text(accessory_text::ExtensionPiece), .Value = &k.Verlaengerung,
                .InfoIds = {accessory_help::ExtensionPiece},
                .OnCommit = P_ExtensionChanged},
               {.Text = st[accessory_text::Present]});
    P_SeparatorRow(&form, y, 1);

    // Has to come before the row, since f_OutletSelectionLine is evaluated while the row is being
    // built and its text should follow the update.
    P_UpdateMuendWid();
    P_RowWindow(&form, y, c,
                {.Layout = "N.X1", .Caption = text(accessory_text::OutletFitting),
                 .InfoIds = {accessory_help::OutletFitting}},
                {.LinkedPage = page_id::AccessoryOutletFittings, .WindowText = f_OutletSelectionLine()});
    P_HalfRow(y);

    // The picture is placed before the row because P_RowWindow moves y on; afterwards y would
    // already belong to the next row. The fan, silencer and stabiliser rows below keep the same
    // order.
    if (f_DueseVorh()) row_picture(form, y, "Duese", accessory_text::OutletNozzle);
    P_RowWindow(&form, y, c,
                {.Layout = "N.X1", .Caption = text(accessory_text::OutletNozzle),
                 .InfoIds = {accessory_help::OutletNozzleRow}},
                {.LinkedPage = page_id::AccessoryOutletNozzle, .WindowText = f_AccessoryCaptionC()});
    P_QuarterRow(y);

    if (f_FanPageAvailable()) {
        // Both pictures would take the same place, so at most one is drawn, and the flue-gas fan
        // wins if both fans are active. With neither active the row still appears, just without a
        // picture.
        if (f_SKVActive()) row_picture(form, y, "SKV", accessory_text::FlueGasFan);
        else if (f_VEVActive()) row_picture(form, y, "VEVW", accessory_text::SecondFan);
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = fan_row_caption(), .InfoIds = {accessory_help::Fans}},
                    {.LinkedPage = page_id::AccessoryFans, .WindowText = f_HintText()});
    }

    if (f_LanguageGerman()) {
        P_RowButton(&form, y, c,
                    {.Layout = "N.P26", .Caption = text(accessory_text::DocumentsOnTheInternet),
                     .InfoIds = {accessory_help::DocumentsOnTheInternet}},
                    {.Height = 27, .OnExecute = P_OpenAccessoryDocs, .Glyph = "SB_Internet"});
    }

    // Stands outside the language check, so the silencer row is set off by a line whether or not
    // the documents button was added.
    P_SeparatorRow(&form, y, 1);
    if (f_ASDVorh()) {
        if (f_ASDInScho(1)) row_picture(form, y, "MSD", accessory_text::SilencerInTheChimney);
        else row_picture(form, y, "ASD", accessory_text::Silencer);
    }
    P_RowWindow(&form, y, c,
                {.Layout = "N.X1", .Caption = text(accessory_text::Silencer), .InfoIds = {accessory_help::Silencer}},
                {.LinkedPage = page_id::AccessorySilencer, .WindowText = f_AccessoryCaptionA()});

    // The gap is inside the condition together with the row, so nothing is left at the end of the
    // page when the stabiliser is not offered.
    if (f_NLVPossible() && !f_Edition90()) {
        P_QuarterRow(y);
        if (f_NLVActive()) row_picture(form, y, "NLVG", accessory_text::DraughtStabiliser);
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = text(accessory_text::DraughtStabiliser),
                     .InfoIds = {accessory_help::DraughtStabiliser}},
                    {.LinkedPage = page_id::AccessoryStabiliser, .WindowText = f_AccessoryCaptionB()});
    }
}

// Supplies only the page geometry and the caption; the rows come from P_MuendWidBlock, which
// continues at the y that start_page has set.
void PA_AccessoryPage41(TvxForm& form)
{
    std::int32_t y = 0;
    start_page(form, y);
    // The page of the outlet fitting says so, as the page table names it.
    PageCaptionOverride = f_Text2(st[accessory_text::Accessory]) + " - " + f_Text1(st[accessory_text::OutletFitting]);
    P_MuendWidBlock(form, y);
}

void PA_AccessoryNozzle(TvxForm& form)
{
    TKonzepE& k = EDaten.KonzepE;
    std::int32_t y = 0;
    start_page(form, y);
    PageCaptionOverride = accessories_caption(accessory_text::OutletNozzle);
    row_picture(form, y + 2, "Duese", accessory_text::OutletNozzle);
    P_RowCheck(&form, y, kNozzleColumn,
               {.Layout = "N.X1", .Caption = text(accessory_text::OutletNozzle), .Value = &k.DueseVorh,
                .InfoIds = {accessory_help::NozzlePresent},
                .OnCommit = P_AccessoryRowChanged},
               {.Text = st[accessory_text::Present]});
    P_SeparatorRow(&form, y, 1);
    // Code 2 means that the nozzle is present. With any other code the page ends after the check
    // row, but the cone angle and diameter ratio stay in the record untouched, so they are there
    // again when the nozzle is switched back on.
    if (k.DueseVorh.Code != 2) return;
    // Two pairs of limits are passed: the fixed 30 to 90 and the NozzleAngle pair from the value
    // ranges. They are independent, so a change to one does not reach the other.
    P_RowReal(&form, y, kNozzleColumn,
              {.Layout = "N.R.E", .Caption = text(accessory_text::ConeAngle), .Value = &k.Duese.KonusWin,
               .InfoIds = {accessory_help::ConeAngle},
               .OnCommit = P_AccessoryRowChanged},
              {.RangeLow = 30, .RangeHigh = 90, .MinValue = vx::range_min(vx::TRange::NozzleAngle),
               .MaxValue = vx::range_max(vx::TRange::NozzleAngle), .ListIds = {accessory_list::ConeAngles}});
    P_QuarterRow(y);
    // Limits in two pairs as for the cone angle, here 0.1 to 2 and NozzleRatio.
    P_RowReal(&form, y, kNozzleColumn,
              {.Layout = "N.R.E", .Caption = text(accessory_text::DiameterRatio), .Value = &k.Duese.Dh2_Dh1,
               .InfoIds = {accessory_help::DiameterRatio},
               .OnCommit = P_AccessoryRowChanged},
              {.RangeLow = 0.1, .RangeHigh = 2, .MinValue = vx::range_min(vx::TRange::NozzleRatio),
               .MaxValue = vx::range_max(vx::TRange::NozzleRatio),
               .ListIds = {accessory_list::DiameterRatio}});
}

void PA_AccessoryOverview(TvxForm& form) { PA_AccessoryList(form); }
void PA_OutletFitting(TvxForm& form) { PA_AccessoryPage41(form); }
void PA_Nozzle(TvxForm& form) { PA_AccessoryNozzle(form); }

// Ties page numbers to builders. The registered functions are thin wrappers around the
// PA_Accessory functions, so a change to a page belongs in those. A page added here also needs its
// number in page_id.
void P_RegisterAccessoryPages()
{
    P_RegisterPageBuilder(page_id::AccessoryList, PA_AccessoryOverview);
    P_RegisterPageBuilder(page_id::AccessoryOutletFittings, PA_OutletFitting);
    P_RegisterPageBuilder(page_id::AccessoryOutletNozzle, PA_Nozzle);
}

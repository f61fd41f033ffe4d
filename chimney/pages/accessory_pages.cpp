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

constexpr std::int32_t kOverviewColumn = 20, kNozzleColumn = 16;
constexpr std::int32_t kWebDocumentAccessories = 5;

using vx::text;

std::string accessories_caption(int second) { return f_Text2(st[1392]) + " - " + f_Text2(st[second]); }

void start_page(TvxForm& form, std::int32_t& y)
{
    y = f_LineHeight();
    std::int32_t band = -1;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
}

// The 21 px picture of an accessory at the left of the row that starts at y.
void row_picture(TvxForm& form, std::int32_t y, const char* name, int hint)
{
    std::int32_t x = 10;
    P_AddPicture(&form, x, y - 2, 21, 21, name, st[hint], true, vx::widgets::clNone);
}

// The caption list of the fan row: its entries are joined by "~".
std::string fan_row_caption()
{
    std::string list = f_HintTextList();
    std::string out;
    for (char c : list) {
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
    TKonzepE& k = EDaten.KonzepE;
    std::int32_t y = 0;
    start_page(form, y);
    PageCaptionOverride = accessories_caption(2779);
    const std::int32_t c = kOverviewColumn;

    P_RowCheck(&form, y, c,
               {.Layout = "N.X1", .Caption = text(2525), .Value = &k.Verlaengerung, .InfoIds = {4350},
                .OnCommit = P_ExtensionChanged},
               {.Text = st[2565]});
    P_SeparatorRow(&form, y, 1);

    P_UpdateMuendWid();
    P_RowWindow(&form, y, c,
                {.Layout = "N.X1", .Caption = text(1656), .InfoIds = {4388}},
                {.LinkedPage = page_id::AccessoryOutletFittings, .WindowText = f_OutletSelectionLine()});
    P_HalfRow(y);

    if (f_DueseVorh()) row_picture(form, y, "Duese", 692);
    P_RowWindow(&form, y, c,
                {.Layout = "N.X1", .Caption = text(692), .InfoIds = {4700}},
                {.LinkedPage = page_id::AccessoryOutletNozzle, .WindowText = f_AccessoryCaptionC()});
    P_QuarterRow(y);

    if (f_FanPageAvailable()) {
        if (f_SKVActive()) row_picture(form, y, "SKV", 1396);
        else if (f_VEVActive()) row_picture(form, y, "VEVW", 720);
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = fan_row_caption(), .InfoIds = {4401}},
                    {.LinkedPage = page_id::AccessoryFans, .WindowText = f_HintText()});
    }

    if (f_LanguageGerman()) {
        P_RowButton(&form, y, c,
                    {.Layout = "N.P26", .Caption = text(2311), .InfoIds = {400}},
                    {.Height = 27, .OnExecute = P_OpenAccessoryDocs, .Glyph = "SB_Internet"});
    }

    P_SeparatorRow(&form, y, 1);
    if (f_ASDVorh()) {
        if (f_ASDInScho(1)) row_picture(form, y, "MSD", 1658);
        else row_picture(form, y, "ASD", 55);
    }
    P_RowWindow(&form, y, c,
                {.Layout = "N.X1", .Caption = text(55), .InfoIds = {4501}},
                {.LinkedPage = page_id::AccessorySilencer, .WindowText = f_AccessoryCaptionA()});

    if (f_NLVPossible() && !f_Edition90()) {
        P_QuarterRow(y);
        if (f_NLVActive()) row_picture(form, y, "NLVG", 1744);
        P_RowWindow(&form, y, c,
                    {.Layout = "N.X1", .Caption = text(1744), .InfoIds = {4601}},
                    {.LinkedPage = page_id::AccessoryStabiliser, .WindowText = f_AccessoryCaptionB()});
    }
}

void PA_AccessoryPage41(TvxForm& form)
{
    std::int32_t y = 0;
    start_page(form, y);
    // The page of the outlet fitting says so, as the page table names it.
    PageCaptionOverride = f_Text2(st[1392]) + " - " + f_Text1(st[1656]);
    P_MuendWidBlock(form, y);
}

void PA_AccessoryNozzle(TvxForm& form)
{
    TKonzepE& k = EDaten.KonzepE;
    std::int32_t y = 0;
    start_page(form, y);
    PageCaptionOverride = accessories_caption(692);
    row_picture(form, y + 2, "Duese", 692);
    P_RowCheck(&form, y, kNozzleColumn,
               {.Layout = "N.X1", .Caption = text(692), .Value = &k.DueseVorh, .InfoIds = {4710},
                .OnCommit = P_AccessoryRowChanged},
               {.Text = st[2565]});
    P_SeparatorRow(&form, y, 1);
    if (k.DueseVorh.Code != 2) return;
    P_RowReal(&form, y, kNozzleColumn,
              {.Layout = "N.R.E", .Caption = text(1390), .Value = &k.Duese.KonusWin, .InfoIds = {4720},
               .OnCommit = P_AccessoryRowChanged},
              {.RangeLow = 30, .RangeHigh = 90, .MinValue = vx::range_min(vx::TRange::NozzleAngle), .MaxValue = vx::range_max(vx::TRange::NozzleAngle), .ListIds = {8622}});
    P_QuarterRow(y);
    P_RowReal(&form, y, kNozzleColumn,
              {.Layout = "N.R.E", .Caption = text(2521), .Value = &k.Duese.Dh2_Dh1, .InfoIds = {4730},
               .OnCommit = P_AccessoryRowChanged},
              {.RangeLow = 0.1, .RangeHigh = 2, .MinValue = vx::range_min(vx::TRange::NozzleRatio), .MaxValue = vx::range_max(vx::TRange::NozzleRatio),
               .ListIds = {4730}});
}

void PA_AccessoryOverview(TvxForm& form) { PA_AccessoryList(form); }
void PA_OutletFitting(TvxForm& form) { PA_AccessoryPage41(form); }
void PA_Nozzle(TvxForm& form) { PA_AccessoryNozzle(form); }

void P_RegisterAccessoryPages()
{
    P_RegisterPageBuilder(page_id::AccessoryList, PA_AccessoryOverview);
    P_RegisterPageBuilder(page_id::AccessoryOutletFittings, PA_OutletFitting);
    P_RegisterPageBuilder(page_id::AccessoryOutletNozzle, PA_Nozzle);
}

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

void show_rss_info(TDatSB&) { P_ShowRSSInfo(); }
void show_rss_type_help(TDatSB&) { P_ShowRSSTypeHelp(); }

// The product rows of a diverter set in the flue.
void product_rows(TvxForm& form, std::int32_t& y, std::int32_t c, TRSS& r)
{
    r.Hersteller.State = 0;
    // An edition that sells its own product groups offers only those.
    ProductGroupList = P_ProductGroupList(1, -1);
    if (!ProductGroupList.empty()) {
        UserCfg.SchoHerListe.Code = 2;
        if (!f_ProductGroupAllowed(r.Hersteller.Code)) {
            r.Hersteller.Code = f_FirstProductGroup(1);
            r.Hersteller.Text = f_AuswahlText(r.Hersteller, TAwlIds{100000});
            P_FillWorkingList({100000}, "", "", true);
            r.HerstInfo.Text.clear();
            for (const std::string& line : AwWorkList)
                if (f_SemiField(line, 1) == std::to_string(r.Hersteller.Code)) r.HerstInfo.Text = line;
            r.Typ.Code = 0;
            r.Typ.Text.clear();
        }
    }
    const std::int32_t makerY = y;
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[1166], .Value = &r.Hersteller, .InfoIds = {6452},
                 .OnCommit = P_RSSMakerChosen},
                {.LowestCode = -1, .HighestCode = kHighestCode, .ListIds = {100000}, .ListFilter = "P"});
    if (f_InfoTextsAvailable() && r.Hersteller.Code > 0)
        P_SpeedButton(&form, {.Top = makerY - 4, .Glyph = "SB_Info", .Hint = st[1253], .OnClick = show_rss_info});
    std::vector<TValueRec> fill{&r.AlterZetaDP, &r.Zeta, &r.dP};
    for (int i = 0; i <= 6; ++i) fill.emplace_back(&r.a[i]);
    const std::int32_t typeY = y;
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[2420], .Value = &r.Typ, .InfoIds = {6454},
                 .OnCommit = P_RSSTypeChosen},
                {.LowestCode = -1, .HighestCode = kHighestCode, .ListIds = {900000 + std::max(r.Hersteller.Code, 0)},
                 .FillRecs = fill});
    if (r.Typ.Code > 0 && !r.TypInfo.Text.empty())
        P_SpeedButton(&form,
                      {.Top = typeY - 4, .Glyph = "SB_Info", .Hint = st[1253], .OnClick = show_rss_type_help});
}

void loss_rows(TvxForm& form, std::int32_t& y, std::int32_t c, TRSS& r)
{
    if (r.Typ.Code <= 0) {
        // Without a product the loss is the user's: nothing is program-set,
        // and a characteristic needs a product.
        r.Zeta.State = 0;
        r.dP.State = 0;
        if (r.AlterZetaDP.Code > 2) {
            r.AlterZetaDP.Code = 2;
            r.AlterZetaDP.State = 0;
        }
    }
    const std::string glyph = f_AlterPicName(r.AlterZetaDP.Code, 1, 2);
    auto switchable = [](const TZahl& z) { return (z.State & 1) == 0; };
    switch (r.AlterZetaDP.Code) {
    case 1:
        P_HalfRow(y);
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[2695], .Value = &r.Zeta, .InfoIds = {6456},
                   .OnCommit = P_WerzRefresh},
                  {.RangeLow = 1, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::DiverterZeta), .MaxValue = vx::range_max(vx::TRange::DiverterZeta),
                   .ListIds = {8624},
                   .OnExtra = switchable(r.Zeta) ? P_ToggleRSSAlterZetaDP : NoCallback,
                   .ExtraHint = switchable(r.Zeta) ? st[2462] : "", .ExtraGlyph = switchable(r.Zeta) ? glyph : ""});
        break;
    case 2:
        P_HalfRow(y);
        if (r.dP.Quantity == 0) r.dP.Quantity = 14;
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[2701], .Value = &r.dP, .InfoIds = {6457},
                   .OnCommit = P_WerzRefresh},
                  {.RangeLow = 0, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::DiverterLoss), .MaxValue = vx::range_max(vx::TRange::DiverterLoss),
                   .ListIds = {6260},
                   .OnExtra = switchable(r.dP) ? P_ToggleRSSAlterZetaDP : NoCallback,
                   .ExtraHint = switchable(r.dP) ? st[2462] : "", .ExtraGlyph = switchable(r.dP) ? glyph : ""});
        break;
    case 3:
        P_LabelLeftRight(&form, y, c, f_Text1(st[2701]), f_Text1(st[702]));
        P_SeparatorRow(&form, y, c);
        P_RowButton(&form, y, c,
                    {.Layout = "N.P26", .Caption = st[1344], .InfoIds = {6460}},
                    {.Height = 27, .LinkedPage = page_id::HeaterCatalogueCurve, .Glyph = "SB_Kennlinien"});
        break;
    default:
        break;
    }
}

} // namespace

bool f_WerzAdmitsRSS(int w) { return f_WerzFanOrUnknownE(std::clamp(w, 1, 30)); }

double f_RSSCurveOfFlow(double x) { return f_RSSCurveValue(f_CurrentWerzNo(), x / 3600.0); }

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
    double niceX = 0;
    const double step = f_DiagNiceTicks(niceX, d.XTicks, xMax);
    d.YMin = 0;
    f_DiagNiceTicks(d.YMax, d.YTicks, std::max(f_RSSCurveOfFlow(0), f_RSSCurveOfFlow(xMax)));
    // The curve may rise between the ends: the range follows it at the
    // tick steps (between them it may still leave the box).
    if (step > 0)
        for (double x = 0; f_RealLT(x, xMax); x += step) d.YMax = std::max(d.YMax, f_RSSCurveOfFlow(x));
    d.XCaption = f_Text1(st[66]) + " (m\xB3/h)";
    d.YCaption = f_Text1(st[683]) + " (Pa)";
    d.CurveFunc[1] = f_RSSCurveOfFlow;
    d.CurveXFrom[1] = 0;
    d.CurveXTo[1] = xMax;
    d.CurveColour[1] = 4213208;
    d.CurveWidth[1] = 2;
    const TWerzE& w = EDaten.WerzE[f_CurrentWerzNo()];
    d.CurveFunc[2] = f_ZeroCallback2;
    d.CurveXFrom[2] = 0;
    d.CurveXTo[2] = xMax;
    d.CurveMarkX[2] = f_IsUndefined(w.VW[2].Value) || f_IsUndefined(w.TW[2].Value)
                          ? Undefiniert
                          : w.VW[2].Value * w.TW[2].Value / 273.0;
    d.CurveColour[2] = 13080463;
    d.CurveWidth[2] = 2;
    d.DiagHint = f_Text1(st[1342]);
}

void PA_WerzCatalogue(TvxForm& form)
{
    constexpr std::int32_t c = 20;
    std::int32_t y = 0;
    const int w = f_WerzDetailPageStart(form, c, st[2121], true, y);
    TRSS& r = EDaten.RSSE[w];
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
    P_SpeedButton(&form, {.Top = y - 4, .Left = 10, .Glyph = "RSS", .Hint = st[2121]});
    P_RowCheck(&form, y, c,
               {.Layout = "N.X2", .Caption = "[@F+]" + f_Text1(st[2121]), .Value = &r.Vorh, .InfoIds = {6450},
                .OnCommit = P_WerzRefresh});
    P_SeparatorRow(&form, y, c);
    if (r.Vorh.Code == 2) {
        P_RowCheck(&form, y, c,
                   {.Layout = "N.X2", .Caption = st[1240], .Value = &r.ImWErz, .InfoIds = {6451},
                    .OnCommit = P_WerzRefresh});
        P_HalfRow(y);
        if (r.ImWErz.Code != 2) {
            product_rows(form, y, c, r);
            loss_rows(form, y, c, r);
        }
    } else if (!admits) {
        P_HalfRow(y);
        P_LabelRight(&form, y, c, f_MeldText(72072));
    }
}

void PA_WerzCurve(TvxForm& form)
{
    constexpr std::int32_t c = 16;
    std::int32_t y = 0;
    const int w = f_WerzDetailPageStart(form, c, "", false, y);
    TZahl& max = vx::gHeaterPages.RSSDiagramMax;
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[604], .Value = &max, .InfoIds = {6462}, .OnCommit = P_WerzRefresh},
              {.RangeLow = 10, .RangeHigh = 200, .MinValue = 1, .MaxValue = 500, .ListIds = {6462}});
    P_SeparatorRow(&form, y, c);
    const TRSS& r = EDaten.RSSE[w];
    P_LabelRight(&form, y, c, r.Hersteller.Text + " " + r.Typ.Text);
    P_HalfRow(y);
    std::int32_t labelY = y;
    // The caption wraps within the label column beside the diagram.
    P_LabelLeft(&form, labelY, c, f_Text1(st[1342]), true, c * 12 - 34);
    TDiagRec d;
    P_RSSDiagram(d);
    P_DiagOnPage(&form, y, c * 12, d);
}

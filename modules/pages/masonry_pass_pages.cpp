#include "core/ids/page_ids.h"
#include "modules/pages/masonry_pages.h"

#include "calc/predicates/heater_predicates.h"
#include "ui/editor/pane_helpers.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "core/units/units.h"
#include "heaters/pages/heater_overview_pages.h"
#include "modules/masonry/masonry_checks.h"
#include "modules/masonry/masonry_derivation.h"
#include "modules/masonry/masonry_formulas.h"
#include "modules/masonry/masonry_state.h"
#include "shell/project/current_items.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"

#include <algorithm>

namespace {

constexpr std::int32_t kColumn = 16;
constexpr std::int32_t kInputColumn = kTrolInputColumn;
// The pass table reaches to the transition column and the check pictures.
constexpr std::int32_t kTableColumns = 66;
constexpr std::int32_t kPassCount = 20;
constexpr std::int32_t kNoLimit = 2147483647;


// The record holds 20 passes, whatever count an old project stored.
int pass_count(const THGZE& h) { return std::clamp(h.ZugAnz.Code, 0, kPassCount); }

using TCheck = bool (*)(int);
using TStatus = void (*)(int, std::string&);

// A count of turns or baffles: its caption is the word for the count.
void count_row(TvxForm& form, std::int32_t& y, TAuswahl& value, void (*word)(int, std::string&), std::int32_t limit,
               std::int32_t topic)
{
    std::string caption;
    word(value.Code, caption);
    // Wide enough for "Keine Angabe" beside the counts.
    P_RowSelect(&form, y, kInputColumn,
                {.Layout = "N.8", .Caption = caption, .Value = &value, .InfoIds = {topic},
                 .OnCommit = P_TrolClearResults},
                {.LowestCode = -1, .HighestCode = limit, .ListIds = {6770}});
}

// A value of a label row with its unit; records without a quantity take
// the one named.
std::string value_text(const TZahl& z, std::uint8_t quantity)
{
    TZahl v = z;
    if (v.Quantity == 0) v.Quantity = quantity;
    return f_FmtValueRecUnit(v);
}

// The summary's captions are long: its label column lies further right.
constexpr std::int32_t kSummaryColumn = 21;

void summary_row(TvxForm& form, std::int32_t& y, const std::string& caption, const std::string& value)
{
    P_LabelLeftRight(&form, y, kSummaryColumn, caption, value);
}

} // namespace

// ---- page 78 ----------------------------------------------------------------------------

void PA_TrolPasses(TvxForm& form)
{
    const int w = f_TrolPageStart(form, 1094, 3);
    THGZE& h = EDaten.HGZE[w];
    const THGZErg& r = HGZErg[w];
    const std::int32_t c = kInputColumn;
    const bool moduleA = f_TrolGOAActive();
    std::int32_t y = 12;
    P_TrolInputPageTop(form, y, c, 1094, true, moduleA);

    if (moduleA) {
        P_RowSelect(&form, y, c,
                    {.Layout = "N.12", .Caption = st[1022], .Value = &h.AnteilWaOberflaecheAw, .InfoIds = {6780},
                     .OnCommit = P_TrolClearResults},
                    {.LowestCode = 1, .HighestCode = kNoLimit, .ListIds = {6780}});
        P_SeparatorRow(&form, y, c);
    }
    const std::int32_t mark1 = y;
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[1085], .Value = &h.LGesamt, .InfoIds = {6764},
               .OnCommit = P_TrolClearResults, .OnList = P_TrolFillPassLength},
              {.RangeLow = f_TrolBound(r.LMin, 0), .RangeHigh = f_TrolBound(r.LMax, 100),
               .MinValue = vx::range_min(vx::TRange::MasonryPassLength), .MaxValue = vx::range_max(vx::TRange::MasonryPassLength), .ListIds = {6764}});
    if (moduleA)
        P_TrolCheckBeside(&form, mark1, kInputColumn, f_TrolPassCheck1, P_TrolLText, w, f_TrolLimitText(h.LGesamt, vx::qLength, r.LMin),
                     f_TrolLimitText(h.LGesamt, vx::qLength, r.LMax));
    P_SeparatorRow(&form, y, c);
    const std::int32_t mark2 = y;
    P_RowCheck(&form, y, c,
               {.Layout = "N.C", .Caption = st[2708], .Value = &h.QAbnehmend, .InfoIds = {6758},
                .OnCommit = P_TrolClearResults});
    P_HalfRow(y);
    const bool tapering = h.QAbnehmend.Code == 2;
    struct TSection {
        int Caption;
        TZahl& Value;
        double Min, Max;
        TCheck Check;
        TStatus Status;
        bool Shown;
    };
    const TSection sections[] = {
        {1082, h.QS1.QA, r.QS1Min, r.QS1Max, f_TrolPassCheck3, P_TrolQS1Text, tapering},
        {1100, h.QSm.QA, r.QSmMin, r.QSmMax, f_TrolPassCheck2, P_TrolQSmText, true},
        {1096, h.QS2.QA, r.QS2Min, r.QS2Max, f_TrolPassCheck4, P_TrolQS2Text, tapering},
    };
    for (const TSection& s : sections) {
        if (!s.Shown) continue;
        const std::int32_t rowY = y;
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[s.Caption], .Value = &s.Value, .InfoIds = {6763},
                   .OnCommit = P_TrolClearResults, .OnList = P_TrolFillCrossSection},
                  {.RangeLow = f_TrolBound(s.Min, 0), .RangeHigh = f_TrolBound(s.Max, 1),
                   .MinValue = vx::range_min(vx::TRange::MasonryPassSection), .MaxValue = vx::range_max(vx::TRange::MasonryPassSection),
                   .ListIds = {6763}});
        if (moduleA)
            P_TrolCheckBeside(&form, rowY, kInputColumn, s.Check, s.Status, w, f_TrolLimitText(s.Value, vx::qArea, s.Min),
                         f_TrolLimitText(s.Value, vx::qArea, s.Max));
    }
    P_SeparatorRow(&form, y, c);
    P_HeadingLeft(&form, y, c, st[2455]);
    P_QuarterRow(y);
    count_row(form, y, h.AnzK90, P_TrolCountWord1, kNoLimit, 6770);
    count_row(form, y, h.AnzK180, P_TrolCountWord2, kNoLimit, 6770);
    count_row(form, y, h.AnzPrall, P_TrolCountWord3, 2, 6772);
    P_HalfRow(y);
    // The heading names the first pipe in every language.
    P_HeadingLeft(&form, y, c, "F\xFCr Heizgasrohr 1");
    P_QuarterRow(y);
    count_row(form, y, h.AnzB90, P_TrolCountWord4, 2, 6771);
    // The pass table hangs under this page and has no other way in.
    P_HalfRow(y);
    P_RowWindow(&form, y, c,
                {.Layout = "N.X2", .Caption = st[244], .InfoIds = {6760}},
                {.LinkedPage = page_id::MasonryHeaterDimensions, .WindowText = std::to_string(pass_count(h)) + " / " +
                                                 f_FmtValueUnit(vx::qLength, 1, f_TrolPassTotalLength(w))});
    if (moduleA) {
        P_SeparatorRow(&form, y, c);
        P_HeadingLeft(&form, y, c, st[963]);
        P_QuarterRow(y);
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[774], .Value = &h.QSBypass.QA, .InfoIds = {6782},
                   .OnCommit = P_TrolClearResults},
                  {.RangeLow = 0.001, .RangeHigh = 1, .MinValue = vx::range_min(vx::TRange::MasonryPassSection), .MaxValue = vx::range_max(vx::TRange::MasonryPassSection)});
        P_SpeedButton(&form, {.Top = mark1 - 6, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                              .Hint = st[1253], .OnClick = P_TrolShowPassVerdict});
        P_SpeedButton(&form, {.Top = mark2 - 6, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                              .Hint = st[1253], .OnClick = P_TrolShowPassVerdict});
    }
}

// ---- page 79 ----------------------------------------------------------------------------

double f_TrolPassTotalLength(int a)
{
    if (a < 1 || a > 30) return 0;
    const THGZE& h = EDaten.HGZE[a];
    double sum = 0;
    for (int j = 1; j <= pass_count(h); ++j)
        if (!f_IsUndefined(h.Zug[j].L.Value)) sum += h.Zug[j].L.Value;
    return f_RoundDecimals(3, sum);
}

void P_TrolPassRow(TvxForm* form, std::int32_t y, const std::array<std::int32_t, 5>& columns, bool ok,
                   const std::string& glyph, const std::string& hint, int j, int a)
{
    if (a < 1 || a > 30 || j < 1 || j > kPassCount) return;
    THGZE& h = EDaten.HGZE[a];
    THGZE1& p = h.Zug[j];
    auto number = [&](int k, const std::string& layout, const std::string& caption, TZahl& value, double high,
                      vx::TRange range, std::int32_t topic, std::int32_t list, TRowProc fill) {
        std::int32_t rowY = y;
        P_RowReal(form, rowY, columns[k - 1],
                  {.Layout = layout, .Caption = caption, .Value = &value, .InfoIds = {topic},
                   .OnCommit = P_TrolClearResults, .OnList = fill, .LinkId = k * 1000 + j},
                  {.RangeLow = 0, .RangeHigh = high, .MinValue = vx::range_min(range), .MaxValue = vx::range_max(range),
                   .ListIds = {list},
                   .OnExtra = P_TrolCopyPassDown, .ExtraHint = hint, .ExtraGlyph = glyph});
    };
    number(1, "N.R.0", "Heizgaszug " + std::to_string(j), p.QS.QX, 0.5, vx::TRange::MasonryPassSide, 6762, 6762, P_TrolFill50cm);
    number(2, "1.R.0", "x", p.QS.QY, 0.5, vx::TRange::MasonryPassSide, 6762, 6762, P_TrolFill50cm);
    number(3, "0.R.0", "", p.L, 5, vx::TRange::MasonryPassPiece, 6764, 6764, P_TrolFillPassLength);
    number(4, "0.R.0", "", p.Wanddicke, 0.24, vx::TRange::MasonryPassSide, 6765, 6765, NoCallback);
    if (j < pass_count(h)) {
        std::int32_t rowY = y;
        P_RowSelect(form, rowY, columns[4],
                    {.Layout = "0.X2", .Value = &p.UeWid, .InfoIds = {6768}, .OnCommit = P_TrolClearResults,
                     .LinkId = 5000 + j},
                    {.LowestCode = -1, .HighestCode = kNoLimit, .ListIds = {6768}, .OnExtra = P_TrolCopyPassDown,
                     .ExtraHint = hint, .ExtraGlyph = glyph});
    }
    if (form)
        P_SpeedButton(form, {.Top = y + 4, .Left = form->TargetInnerWidth - 27, .Glyph = f_CheckPicName(ok),
                             .Width = 11, .Height = 11});
}

void P_TrolCopyPassDown()
{
    const TMV* active = f_ActiveElement();
    if (!active) return;
    const int k = active->LinkId / 1000, j = active->LinkId % 1000;
    if (k < 1 || k > 5 || j < 1 || j > kPassCount) return;
    THGZE& h = EDaten.HGZE[f_CurrentWerzNo()];
    const THGZE1 from = h.Zug[j];
    // Hidden passes take the values too, for a later higher count; the
    // state words stay, values only.
    for (int i = j + 1; i <= kPassCount; ++i) {
        THGZE1& to = h.Zug[i];
        switch (k) {
        case 1: case 2:
            to.QS.QX.Value = from.QS.QX.Value;
            to.QS.QY.Value = from.QS.QY.Value;
            break;
        case 3: to.L.Value = from.L.Value; break;
        case 4: to.Wanddicke.Value = from.Wanddicke.Value; break;
        default:
            to.UeWid.Code = from.UeWid.Code;
            to.UeWid.Text = from.UeWid.Text;
            break;
        }
    }
    P_RefreshPage(false, nullptr);
    P_TrolClearResults();
}

void PA_TrolDimensions(TvxForm& form)
{
    // The page is as tall as its passes need.
    P_TakeSelectedWerz();
    const int shown = pass_count(EDaten.HGZE[f_CurrentWerzNo()]);
    const std::int32_t lh = std::max(1, f_LineHeight());
    const int w = f_TrolPageStart(form, 1094, 0, kTableColumns, 8 + (shown * (lh + 4) + lh - 1) / lh);
    THGZE& h = EDaten.HGZE[w];
    std::int32_t y = 0;
    for (int i = 0; i < 3; ++i) P_NextRow(y);
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.R", .Caption = st[244], .Value = &h.ZugAnz, .InfoIds = {6760},
                 .OnCommit = P_TrolClearResults},
                {.LowestCode = -1, .HighestCode = kNoLimit, .ListIds = {6760}});
    P_NextRow(y);
    const double total = f_TrolPassTotalLength(w);
    const bool ok = f_TrolInLimits(0, total, 100);
    const std::int32_t headTop = y;
    P_Labels4(&form, y,
              {{{14, f_Text1(st[2020]) + " A (cm) x B (cm)"},
                {32, f_Text1(st[2705]) + " (m)"},
                {40, f_Text1(st[2595]) + " (cm)"},
                {50, f_Text1(st[2453])}}});
    const std::int32_t passTop = y;
    const std::array<std::int32_t, 5> columns{15, 23, 33, 41, 50};
    const int n = pass_count(h);
    for (int j = 1; j <= n; ++j) {
        P_TrolPassRow(&form, y, columns, ok, "SB_F5CopyTuerD", st[1685], j, w);
        y += f_LineHeight() + 4;
    }
    const vx::TColourScheme& colours = vx::gForms.Colours;
    P_RowBand(&form, headTop - 2, passTop - 2, colours.TableBand, false);
    P_RowBand(&form, passTop - 2, y, colours.Band, false);
    y = f_FreeHeight(form, y, 2);
    P_RowBand(&form, y - 4, y - 4, colours.TableBand, true);
    P_Labels2(&form, y,
              {{{14, f_Text1(st[988]) + " / " + f_Text1(st[1638])}, {33, f_RealToStr(total)}}});
}

// ---- page 81 ----------------------------------------------------------------------------

void PA_TrolHeatStorage(TvxForm& form)
{
    const int w = f_TrolPageStart(form, 595, 0);
    TWerzE& e = EDaten.WerzE[w];
    const TGO& g = e.GO;
    const TGOErg& gr = GOErg[w];
    const THGZErg& hr = HGZErg[w];
    std::int32_t y = 12;
    std::int32_t x = 0;
    P_SetNavPlace(&form, y, x);
    summary_row(form, y, st[1002], value_text(g.QN, vx::qPower));
    P_SeparatorRow(&form, y, kSummaryColumn);
    summary_row(form, y, st[1748], value_text(e.QN[2], vx::qPower));
    summary_row(form, y, st[851], value_text(e.Eta[2], vx::qRatio));
    summary_row(form, y, st[852], value_text(e.QF[2], vx::qPower));
    if (f_WerzIsGrundofen(w)) summary_row(form, y, st[865], f_FmtPower(gr.QLeistungGO));
    P_HalfRow(y);
    summary_row(form, y, st[160], value_text(g.AktiveOberflaeche, vx::qArea));
    summary_row(form, y, st[2276], value_text(g.SpezifischeWaermeleistung, vx::qHeatFlux));
    summary_row(form, y, st[1099], value_text(g.Heizflaechentemperatur, vx::qTemperature));
    P_HalfRow(y);
    summary_row(form, y, f_Text1(st[2269]) + " / " + f_Text1(st[1678]), value_text(g.Speicherdauer, vx::qTimeH));
    summary_row(form, y, st[518], value_text(g.Brennstoffmenge, vx::qMass));
    summary_row(form, y, st[29], value_text(g.Abbranddauer, vx::qTimeH));
    summary_row(form, y, st[516], value_text(g.Brennstoffdurchsatz, vx::qMassFlowH));
    if (f_TrolGOAActive()) {
        P_HalfRow(y);
        summary_row(form, y, f_Text1(st[963]) + " " + f_Text1(st[2020]), f_FmtValueUnit(vx::qArea, 2, hr.ABypass));
        P_HalfRow(y);
        const int wallTexts[] = {2597, 2596, 2598};
        for (int kind = 0; kind < 3; ++kind) {
            std::string range;
            P_TrolRangeText(g.Bauart.Code, kind, range);
            std::int32_t rowY = y;
            P_LabelRightCol(&form, rowY, kSummaryColumn + 14, st[2113]);
            summary_row(form, y, st[wallTexts[kind]], range);
        }
    }
    P_HalfRow(y);
    summary_row(form, y, st[1075], f_RealToStr(f_RoundDecimals(1, hr.KennwertHGZ)) + " (gK/m\xB2s)**0.5");
    summary_row(form, y, st[1110], f_RealToStr(hr.WaermeHGZ) + " gK/ms");
    const double drop = f_IsUndefined(hr.TWVorHGZ) || f_IsUndefined(hr.TWNachHGZ) ? Undefiniert
                                                                                   : hr.TWVorHGZ - hr.TWNachHGZ;
    summary_row(form, y, st[1111], f_FmtValueUnit(vx::qTemperature, 1, drop));
    P_HalfRow(y);
}

#include "heaters/pages/connector_geometry_pages.h"
#include "core/values/value_ranges.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/geometry/item_lengths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/values/magnitude_and_sign.h"
#include "heaters/pages/connector_pages.h"
#include "heaters/pages/flue_product_rows.h"
#include "heaters/pages/page_helpers.h"
#include "pages/result_invalidation.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/set_overview.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <cmath>

namespace {

using vx::heater_pages::no_connector_rows;

std::string geo_letters(int a)
{
    std::string letters;
    if (vx::flue_items::connector(a)) P_VGeoSetLetters(a, letters);
    return letters;
}

std::string replaced(std::string text, const std::string& key, const std::string& by)
{
    if (const auto p = text.find(key); p != std::string::npos) text.replace(p, key.size(), by);
    return text;
}

// The item the page works on becomes the current item; its letters go into
// the page title after the suffix text.
int open_geo_item(const std::string& suffix, std::string& letters)
{
    const int a = f_ConnectorGeoItemOfSelection();
    CurrentAKItem = a;
    letters = geo_letters(a);
    PageCaptionOverride = f_VerTitle(a, 0, suffix, letters);
    return a;
}

// The rise is stored signed in H; the page edits its magnitude HX and the
// direction HXFak, so both are derived from H before the rows show them.
void rise_from_h(TAKGeoE& g)
{
    if (f_IsUndefined(g.H.Value)) return;
    P_NumberToMagnitudeAndSign(g.H, g.HX, g.HXFak);
}

} // namespace

// ---- shared ------------------------------------------------------------------------------

int f_ConnectorGeoItemOfSelection()
{
    const std::int32_t a = SelectedElement >= 0 ? f_VGeoSetOfLetter(SelectedElement) : -1;
    if (vx::flue_items::connector(a)) return a;
    return vx::flue_items::connector(CurrentAKItem) ? CurrentAKItem : 34;
}

std::string f_AKGeoFittingsText(int a)
{
    if (a < 0 || a > 95) return f_TextNotStated();
    const TAKGeoE& g = EDaten.AKGeoE[a];
    return f_PartListExt(g.Wid, 4, f_AwlId8630(), true, 4, 1, g.Wid, 8, f_AwlId8632(), 8, 5);
}

std::string P_AKGeoInfoText(int a)
{
    if (a < 0 || a > 95) return {};
    const TAKGeoE& g = EDaten.AKGeoE[a];
    std::string text = f_Text1(st[2668]) + " " + f_FmtValueRecUnit(g.H) + "\r\n" + f_Text1(st[998]) + " " +
                       f_FmtValueRecUnit(g.L);
    const std::string fittings = f_AKGeoFittingsText(a);
    if (fittings != f_TextNotStated()) text += "\r\n" + fittings;
    return text;
}

void P_AKGeoHXFromL()
{
    const int a = CurrentAKItem;
    if (a < 0 || a > 95) return;
    P_AKGeoHXWithinL(a);
    P_ClearModuleResults1();
}

void P_AKGeoHXWithinL(int a)
{
    if (a < 0 || a > 95) return;
    TAKGeoE& g = EDaten.AKGeoE[a];
    if (f_RealGT(g.HX.Value, g.L.Value) && !f_HasBits(g.H.State, 1)) {
        g.HX.Value = g.L.Value;
        P_NumberFromMagnitudeAndSign(g.H, g.HX, g.HXFak);
    }
    P_AKGeoSyncLengths(a, "L");
}

// ---- page 94 -----------------------------------------------------------------------------

void PA_VerbGeoAssignment(TvxForm& form)
{
    std::int32_t y = P_ConnectorOverviewHead(form, kGeometriesText);
    P_SetOverviewRows(form, y, 3,
                      {.Sets = vx::e2b_sets(EDaten.E2B.VGeoES), .Count = EDaten.E2B.VGeoEN, .InfoId = 2842,
                       .OnCommit = P_NormalizeVGeoAndRefresh, .LinkedPage = page_id::ConnectorGeometry,
                       .Describe = [](std::int32_t s) { return P_AKGeoInfoText(s + 33); },
                       .FirstItemIsArgument = true, .Caption = ""});
}

// ---- page 95 -----------------------------------------------------------------------------

void PA_VerbGeometry(TvxForm& form)
{
    std::string letters;
    const int a = open_geo_item(st[983], letters);
    const std::int32_t x = 16;
    std::int32_t y = f_LineHeight();
    std::int32_t band = 20;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    if (!f_HasVerbst()) {
        no_connector_rows(form, y, x);
        return;
    }
    TAKGeoE& g = EDaten.AKGeoE[a];
    P_AKGeoDefaultLength(a);
    CurrentAKItem = a;

    P_RowWindow(&form, y, x,
                {.Layout = "N.X2", .Caption = st[2650], .InfoIds = {8600}},
                {.LinkedPage = page_id::ConnectorResistances, .WindowText = f_AKGeoFittingsText(a)});
    P_SeparatorRow(&form, y, x);
    P_HalfRow(y);

    // A piece without rise has no direction to turn.
    const bool turnable = !f_RealEQ(g.H.Value, 0.0) && !f_IsUndefined(g.H.Value);
    rise_from_h(g);
    P_AKGeoSyncLengths(a, "H");
    const std::string glyph = !turnable ? std::string() : g.HXFak.Code == -1 ? "SB_F5Alter1" : "SB_F5Alter2";
    const std::int32_t heightY = y;
    P_RowReal(&form, y, x,
              {.Layout = "N.R.E", .Caption = f_Text1(st[2668]) + " (H)", .Value = &g.HX, .InfoIds = {8701},
               .OnCommit = P_AKGeoHXChanged},
              {.RangeLow = 0, .RangeHigh = 10, .MinValue = 0,
               .MaxValue = vx::value_range(vx::TRange::ConnectorHeight).Max, .ListIds = {8700},
               .OnExtra = turnable ? P_FlipHXDirection : NoCallback, .ExtraHint = turnable ? st[2458] : std::string(),
               .ExtraGlyph = glyph});
    std::int32_t altY = heightY;
    P_RowAlternative(&form, altY, x + 7,
                     {.Caption = st[2458], .Value = &g.HXFak, .InfoIds = {8703}, .OnCommit = P_OnHXChanged},
                     {.Alternative1 = 1, .Alternative2 = -1, .Text = f_Text1(st[38]) + "~" + f_Text1(st[57])});
    P_RowReal(&form, y, x,
              {.Layout = "N.R.E", .Caption = f_Text1(st[998]) + " (L)", .Value = &g.L, .InfoIds = {8705},
               .OnCommit = P_AKGeoHXFromL},
              {.RangeLow = 0, .RangeHigh = 10, .MinValue = 0,
               .MaxValue = vx::value_range(vx::TRange::ConnectorLength).Max, .ListIds = {8700}});
    std::int32_t px = form.TargetInnerWidth - 132;
    P_AddPicture(&form, px, heightY - 8, 120, 120, g.HXFak.Code < 0 ? "VerbHLdn" : "VerbHLup",
                 f_Text1(st[2668]) + " / " + f_Text1(st[998]), true, vx::widgets::clNone);

    y = 10 * f_LineHeight();
    P_SeparatorRow(&form, y, x);
    const double L = f_AKGeoSplitLenFKW(a);
    std::int32_t rx = 10;
    P_AddPicture(&form, rx, y - 4, 23, 23, "VerbstVerlauf", f_CapConnectorRoute(), true, vx::widgets::clNone);
    const bool asLengths = CommonData0.AlterAKObfLenAnt.Code == 1;
    std::string zones = f_Text1(st[22]);
    zones = replaced(zones, "%%1", f_FmtValueRecUnit(asLengths ? g.LenFKW[1] : g.AntFKW[1]));
    zones = replaced(zones, "%%2", f_FmtValueUnit(1, 1, L));
    P_RowWindow(&form, y, x,
                {.Layout = "N.X1", .Caption = st[2527], .InfoIds = {8802}},
                {.LinkedPage = page_id::ConnectorLengthSplit, .WindowText = zones});
    if (f_VerbSectionCount(0) > 1) {
        P_HalfRow(y);
        const std::string note = f_MeldText(letters.size() == 1 ? 41071 : 41070);
        P_LabelRight(&form, y, x, replaced(note, "%%", f_CompressCodeRuns(letters)));
    }
    P_NextRow(y);
    P_AddNLVASDRow(&form, y, x, letters, 1);
}

// ---- page 96 -----------------------------------------------------------------------------

void PA_VerbResistances(TvxForm& form)
{
    std::string letters;
    const int a = open_geo_item(st[2650], letters);
    const std::int32_t x = 16;
    std::int32_t y = f_LineHeight();
    std::int32_t band = 16;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    if (!f_HasVerbst()) {
        no_connector_rows(form, y, x);
        return;
    }
    P_UpdateWidZetas('V', a, 0, 0);
    P_AddWidRows(&form, y, "V", a, 0, st[2455], 1, 4, P_OnFittingCountChanged, false, false);
    // The customer editions keep to the bends and junctions of rows 1 to 4.
    if (f_OemEdition()) return;
    y += 9;
    P_AddWidRows(&form, y, "V", a, 0, st[2258], 5, 8, P_OnFittingCountChanged, true, false);
}

// ---- page 99 -----------------------------------------------------------------------------

void PA_VerbLengthSplit(TvxForm& form)
{
    std::string letters;
    const int a = open_geo_item(st[2527], letters);
    const std::int32_t x = 16;
    std::int32_t y = f_LineHeight();
    std::int32_t band = 18;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    if (!f_HasVerbst()) {
        no_connector_rows(form, y, x);
        return;
    }
    TAKGeoE& g = EDaten.AKGeoE[a];
    const double L = f_AKGeoSplitLenFKW(a);
    const std::string unit = replaced(f_LowerFirst(f_Text1(st[2562])), "%%", f_FmtValueUnit(1, 1, L));

    std::string note;
    if (f_VerbSectionCount(0) <= 1) note = f_MeldText(41060);
    else note = replaced(f_MeldText(letters.size() == 1 ? 41061 : 41062), "%%", f_CompressCodeRuns(letters));
    const std::int32_t top = y;
    P_LabelRight(&form, y, x, f_WrapText(note, 45));
    y = std::max(y, top + 4 * f_LineHeight());
    P_SeparatorRow(&form, y, x);
    P_HalfRow(y);

    const bool asLengths = CommonData0.AlterAKObfLenAnt.Code == 1;
    const std::string glyph = asLengths ? "SB_F5Alter1" : "SB_F5Alter2";
    // The third zone takes what the first two leave.
    g.LenFKW[3].State = 129;
    g.AntFKW[3].State = 129;
    struct Zone {
        TZahl* Value;
        std::int32_t Caption, Info;
        double High;
    };
    const double len1 = g.LenFKW[1].Value, len2 = g.LenFKW[2].Value;
    const double ant1 = g.AntFKW[1].Value, ant2 = g.AntFKW[2].Value;
    Zone zones[3];
    std::int32_t list = 8700;
    if (asLengths) {
        if (f_RealLE(L, 0.0)) P_SetMeldById(2, f_Text1(f_CapConnectorRoute()), 21050);
        zones[0] = {&g.LenFKW[1], 1419, 8851, L};
        zones[1] = {&g.LenFKW[2], 1420, 8852, L - len1};
        zones[2] = {&g.LenFKW[3], 1421, 8853, L - len1 - len2};
    } else {
        list = 8710;
        zones[0] = {&g.AntFKW[1], 230, 8861, 1.0};
        zones[1] = {&g.AntFKW[2], 231, 8862, 1.0 - ant1};
        zones[2] = {&g.AntFKW[3], 232, 8863, 1.0 - ant1 - ant2};
    }
    for (const Zone& z : zones) {
        // Zones entered above the whole leave the later ones no room, not a
        // negative one.
        const double high = std::max(0.0, z.High);
        const std::int32_t rowY = y;
        P_RowReal(&form, y, x,
                  {.Layout = "N.R.E", .Caption = st[z.Caption], .Value = z.Value, .InfoIds = {z.Info},
                   .OnCommit = P_ClearModuleResults1},
                  {.RangeLow = 0, .RangeHigh = high, .MinValue = 0, .MaxValue = high, .ListIds = {list},
                   .OnExtra = P_ToggleObfLenAnt, .ExtraHint = st[2459], .ExtraGlyph = glyph});
        std::int32_t ly = rowY;
        P_LabelRight(&form, ly, x + 8, unit);
    }
}

void P_RegisterConnectorGeometryPages()
{
    P_RegisterPageBuilder(page_id::ConnectorGeometryAssignment, PA_VerbGeoAssignment);
    P_RegisterPageBuilder(page_id::ConnectorGeometry, PA_VerbGeometry);
    P_RegisterPageBuilder(page_id::ConnectorResistances, PA_VerbResistances);
    P_RegisterPageBuilder(page_id::ConnectorLengthSplit, PA_VerbLengthSplit);
}

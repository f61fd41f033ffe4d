#include "modules/pages/soot_fire_pages.h"

#include "calc/geometry/item_lengths.h"
#include "calc/products/product_cross_sections.h"
#include "chimney/product_rules.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "print/print_service.h"
#include "ui/editor/pane_helpers.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "modules/soot_fire/soot_fire.h"
#include "shell/window/actions.h"
#include "texts/format/value_format.h"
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
#include "ui/forms/forms_state.h"
#include "ui/page_table.h"
#include "ui/result_page_lines.h"
#include "shell/shell_service.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr std::int32_t kCodeLimit = 2147483647;
constexpr std::int32_t kHeadWrap = 48;         // characters
constexpr std::int32_t kDiagramLabelWrap = 18; // characters: the label column beside a diagram

// The page's place; returns the y of its first row.
std::int32_t page_start(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    return f_RowHeight();
}

// An input page also gives the numbers it shows their units first.
std::int32_t input_page_start(TvxForm& form)
{
    P_IvsQuantities();
    return page_start(form);
}

void picture(TvxForm& form, std::int32_t x, std::int32_t y, int size, const std::string& name,
             const std::string& hint)
{
    P_AddPicture(&form, x, y, size, size, name, hint, true, vx::gForms.Colours.Page);
}

// An empty or unset diameter takes the first side of the flue-carrying
// cross-section of product item 1, the part the user chose on the product
// pages; a product of several sets still has its flue part in item 1.
void take_product_diameter()
{
    TZahl& d = EDaten.RuBE.DurchmesserE;
    if (d.Value > 0) return;
    const double side = EDaten.AKManE[1].QS[f_AKManFlueSection(1)].QX.Value;
    if (side > 0) d.Value = side;
}

std::string temperature(const TZahl& z) { return f_FmtValueRecUnit(z); }

void layer_rows(TvxForm& form, std::int32_t& y, std::int32_t c)
{
    static constexpr const char* kTags[5] = {"", "I", "D", "D", "A"};
    static constexpr std::int32_t kPrefixes[5] = {0, 1261, 0, 0, 2398};
    for (int i = 1; i <= 4; ++i) {
        TLayerE& l = EDaten.RuBE.LayerE[i];
        const std::string number = std::to_string(i) + ".";
        const std::string caption =
            kPrefixes[i] > 0 ? f_JoinTexts({f_Text1(st[kPrefixes[i]]), " ", number}) : number;
        const std::int32_t rowY = y;
        P_RowSelect(&form, y, c,
                    {.Layout = "N.12", .Caption = caption, .Value = &l.Mat, .InfoIds = {15120},
                     .OnCommit = P_IvsInputChanged},
                    {.LowestCode = -1, .HighestCode = kCodeLimit, .ListIds = {8514}, .ListFilter = kTags[i],
                     .FillRecs = {&l.xRho[0], &l.xRho[1], &l.xLam[0], &l.xLam[1], &l.xCp[0], &l.xCp[1], &l.xTmax1,
                                  &l.xTmax2}});
        std::int32_t thicknessY = rowY;
        double low = 0, high = 0;
        P_IvsTypicalThickness(l.Mat.Code, low, high);
        P_RowReal(&form, thicknessY, c + 14,
                  {.Layout = "N.R.E", .Caption = st[616], .Value = &l.Dicke, .InfoIds = {15130},
                   .OnCommit = P_IvsInputChanged, .Visible = l.Mat.Code >= 0},
                  {.RangeLow = low, .RangeHigh = high, .MinValue = vx::range_min(vx::TRange::SootLayerThickness),
                   .MaxValue = vx::range_max(vx::TRange::SootLayerThickness), .ListIds = {8522}});
        y = std::max(y, thicknessY);
    }
}

// The verdict of the user's soot fire beside the second button; the
// warnings of a calculation that could not finish stay until the next one.
void verdict(TvxForm& form, std::int32_t buttonY, std::int32_t& y, std::int32_t c)
{
    const std::int32_t x = 12 * c + 44;
    std::string text;
    if (IvsState[1] != 0) {
        const bool ok = IvsState[1] > 0;
        picture(form, x, buttonY, 23, ok ? "ErgOK" : "ErgNOK", st[ok ? 1775 : 2319]);
        P_IvsResultText(0, IvsCellCount, text);
    } else if (IvsInputError || !IvsStepsOk) {
        picture(form, x, buttonY, 23, "Achtung1", st[113]);
        text = f_MeldText(IvsInputError ? 40402 : 40404);
    }
    y += 4;
    P_LabelRight(&form, y, c + 6, text);
}

} // namespace

void P_IvsTypicalThickness(std::int32_t materialCode, double& low, double& high)
{
    switch (materialCode / 100) {
    case 3: low = 0.008, high = 0.1; break;
    case 4: low = 0.01, high = 0.2; break;
    case 5: low = 0.01, high = 0.1; break;
    case 7: low = 0.1, high = 1.0; break;
    default: low = 0.001, high = 0.1; break;
    }
}

void P_IvsDesignationButton() { P_AktiviereAktion(action_code::SootFireIndustrialPipe, true); }
void P_IvsCalculateButton() { P_AktiviereAktion(action_code::SootFireCalculate, true); }

void PA_IvsWallLayers(TvxForm& form)
{
    constexpr std::int32_t c = 14;
    TRuBE& r = EDaten.RuBE;
    std::int32_t y = input_page_start(form);
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    picture(form, 10, 15, 23, "SB_Ab_RuB", st[2130]);
    picture(form, 12 * c - 68, y, 40, "LogoIVS", "IVS");
    std::string head;
    P_IvsResultText(-1, 0, head);
    // Kept clear of the step buttons at the right edge.
    P_LabelRight(&form, y, c, head, true, kHeadWrap);
    y = 5 * f_RowHeight();

    P_RowString(&form, y, c, {.Layout = "N.X1", .Caption = st[1166], .Value = &r.SHersteller,
                              .OnCommit = P_IvsInputChanged});
    P_RowString(&form, y, c, {.Layout = "N.X1", .Caption = st[2420], .Value = &r.STyp,
                              .OnCommit = P_IvsInputChanged});
    take_product_diameter();
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[1452], .Value = &r.DurchmesserE, .InfoIds = {15100},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 0, .RangeHigh = 1, .MinValue = vx::range_min(vx::TRange::SootDiameter),
               .MaxValue = vx::range_max(vx::TRange::SootDiameter), .ListIds = {90001}});
    r.AnzLayerE.Code = 4;

    P_SeparatorRow(&form, y, 1);
    std::int32_t labelsY = y, right = y, thickness = y;
    P_LabelLeft(&form, labelsY, c, st[749]);
    // The layer above the material column, the thickness above the
    // thickness column, as every layer table of the program has them.
    P_LabelRight(&form, right, c, st[1559]);
    P_LabelRight(&form, thickness, c + 14, st[618]);
    y = std::max({labelsY, right, thickness});
    P_SeparatorRow(&form, y, 1);
    layer_rows(form, y, c);

    P_RowButton(&form, y, c, {.Layout = "N.P26", .Caption = st[1363], .InfoIds = {15160}},
                {.OnExecute = P_IvsDesignationButton, .Glyph = "SB_Calc"});
    P_SeparatorRow(&form, y, 1);
    P_HeadingLeft(&form, y, c, st[2316]);

    P_RowWindow(&form, y, c,
                {.Layout = "N.X1", .Caption = st[429], .InfoIds = {15150}},
                {.LinkedPage = page_id::SootFireFuelMore,
                 .WindowText = f_JoinTexts({f_Text1(st[428]), " ", temperature(r.AbgTemp1E), ", ",
                                                               f_Text1(st[2443]), " ", temperature(r.UmgTempE)})});
    P_RowWindow(&form, y, c,
                {.Layout = "N.X1", .Caption = st[2318], .InfoIds = {15150}},
                {.LinkedPage = page_id::SootFireFuel,
                 .WindowText = f_JoinTexts({f_Text1(st[2316]), " ", temperature(r.RubTempE), ", ",
                                                               f_FmtFloat(r.DauerE.Value), " ", f_Text1(st[1608])})});
    const std::int32_t buttonY = y;
    P_RowButton(&form, y, c, {.Layout = "N.P26", .Caption = st[2317], .InfoIds = {15160}},
                {.OnExecute = P_IvsCalculateButton, .Glyph = "SB_Calc"});
    verdict(form, buttonY, y, c);
}

void P_IvsRowsFlueGas(TvxForm& form, std::int32_t& y, std::int32_t c)
{
    TRuBE& r = EDaten.RuBE;
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[440], .Value = &r.AbgTemp1E, .InfoIds = {15220},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 293, .RangeHigh = 673, .MinValue = vx::range_min(vx::TRange::SootFlueGasTemperature),
               .MaxValue = vx::range_max(vx::TRange::SootFlueGasTemperature), .ListIds = {15220}});
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[437], .Value = &r.AbgTemp2E, .InfoIds = {15222},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 293, .RangeHigh = 673, .MinValue = vx::range_min(vx::TRange::SootFlueGasTemperature),
               .MaxValue = vx::range_max(vx::TRange::SootFlueGasTemperature), .ListIds = {15220}});
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[2450], .Value = &r.UmgTempE, .InfoIds = {15210},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 274, .RangeHigh = 333, .MinValue = vx::range_min(vx::TRange::SootAmbientTemperature),
               .MaxValue = vx::range_max(vx::TRange::SootAmbientTemperature), .ListIds = {3300}});
}

void P_IvsRowsSootFire(TvxForm& form, std::int32_t& y, std::int32_t c)
{
    TRuBE& r = EDaten.RuBE;
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[2370], .Value = &r.RubTempE, .InfoIds = {15230},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 773, .RangeHigh = 1473, .MinValue = vx::range_min(vx::TRange::SootFireTemperature),
               .MaxValue = vx::range_max(vx::TRange::SootFireTemperature), .ListIds = {15220}});
    struct Time {
        TZahl* value;
        std::int32_t caption, topic;
        double low, high;
    };
    for (const Time& t : {Time{&r.AnstiegE, 228, 15241, 1, 60}, Time{&r.DauerE, 583, 15240, 10, 180},
                          Time{&r.AbfallE, 31, 15242, 1, 60}})
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[t.caption], .Value = t.value, .InfoIds = {t.topic},
                   .OnCommit = P_IvsInputChanged},
                  {.RangeLow = t.low, .RangeHigh = t.high, .MinValue = vx::range_min(vx::TRange::SootFireTime),
                   .MaxValue = vx::range_max(vx::TRange::SootFireTime), .ListIds = {15240}});
    // The critical temperature of the outer surface is fixed by the
    // standard; it has no row.
    r.KriTempE.Value = 353;
}

void PA_IvsBasis(TvxForm& form)
{
    constexpr std::int32_t c = 20;
    TRuBE& r = EDaten.RuBE;
    std::int32_t y = input_page_start(form);
    P_HeadingLeft(&form, y, c, st[429]);
    P_IvsRowsFlueGas(form, y, c);
    P_SeparatorRow(&form, y, 1);
    P_HeadingLeft(&form, y, c, st[2318]);
    P_IvsRowsSootFire(form, y, c);
    P_SeparatorRow(&form, y, 1);
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[2589], .Value = &r.alfiE, .InfoIds = {15250},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 4, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::SootSurfaceCoefficient),
               .MaxValue = vx::range_max(vx::TRange::SootSurfaceCoefficient), .ListIds = {15250},
               .ListFilter = "I"});
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[2588], .Value = &r.alfaE, .InfoIds = {15260},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 8, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::SootSurfaceCoefficient),
               .MaxValue = vx::range_max(vx::TRange::SootSurfaceCoefficient), .ListIds = {15250},
               .ListFilter = "A"});
    P_SeparatorRow(&form, y, 1);
    P_RowButton(&form, y, c, {.Layout = "N.P26", .Caption = st[277], .InfoIds = {15300}},
                {.OnExecute = P_IvsResetDefaults, .Glyph = "SB_Reset"});
}

void PA_IvsResults(TvxForm& form)
{
    constexpr std::int32_t c = 14;
    std::int32_t y = page_start(form);
    if (IvsState[1] != 0) {
        const bool ok = IvsState[1] > 0;
        picture(form, 12 * c - 45, y, 23, ok ? "ErgOK" : "ErgNOK", st[ok ? 2132 : 1774]);
    }
    std::string text;
    P_IvsResultText(1, IvsCellCount, text);
    P_LabelRight(&form, y, c, text);
    y += static_cast<std::int32_t>(std::lround(5.25 * f_RowHeight()));
    std::int32_t labelY = y;
    P_LabelLeft(&form, labelY, c, st[2379], true, kDiagramLabelWrap);
    TDiagRec d;
    P_IvsSootFireDiagram(d, IvsCellCount, false);
    P_DiagOnPage(&form, y, 12 * c, d);
    y = f_FreeHeight(form, y, 4);
    P_RowButton(&form, y, c, {.Layout = "N.P26", .Caption = st[606]}, {.LinkedPage = page_id::SootFireDimensions,
                                                                       .Glyph = "SB_Kennlinien"});
    y -= 6;
    P_RowButton(&form, y, c, {.Layout = "N.P26", .Caption = st[788]}, {.LinkedPage = page_id::SootFireDesignation,
                                                                       .Glyph = "SB_Tabelle"});
}

void PA_IvsSootFire(TvxForm& form)
{
    constexpr std::int32_t c = 14;
    TAuswahl& sel = vx::gSootFire.IvsCourseRowSel;
    const std::int32_t outer = 10 * IvsCellCount + 1;
    if (sel.Code < 10 || sel.Code > outer) sel.Code = outer;
    std::int32_t y = page_start(form);
    P_IvsFillRowList();
    std::string shown;
    P_AuswahlTextFromCurrentList(sel, true, shown);
    sel.Text = shown;
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[1842], .Value = &sel, .InfoIds = {}, .OnList = P_IvsFillRowList},
                {.LowestCode = 10, .HighestCode = outer, .ListIds = {1}});
    P_SeparatorRow(&form, y, 1);
    P_QuarterRow(y);
    std::int32_t k = sel.Code / 10;
    if (k < 1 || k > IvsCellCount) k = IvsCellCount;
    std::int32_t labelY = y;
    P_LabelLeft(&form, labelY, c, st[2378], true, kDiagramLabelWrap);
    TDiagRec d;
    P_IvsSootFireDiagram(d, k, EDaten.RuBE.MitRussbrandVerlaufE.Code == 2);
    P_DiagOnPage(&form, y, 12 * c, d);
    P_NextRow(y);
    // A switch of the view only: the results it shows stay valid.
    P_RowCheck(&form, y, c,
               {.Layout = "N.C", .Caption = f_LanguageEnglish() ? "With soot-fire course" : "Mit Russbrandverlauf", .Value = &EDaten.RuBE.MitRussbrandVerlaufE,
                .InfoIds = {15200}},
               {.Text = f_CheckTextsNoYes()});
    P_NextRow(y);
    std::string text;
    P_IvsResultText(4, k, text);
    P_LabelRight(&form, y, c, text);
}

void PA_IvsResultTables(TvxForm& form)
{
    constexpr std::int32_t c = 16;
    TAuswahl& sel = vx::gSootFire.IvsTableSel;
    std::int32_t y = page_start(form);
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[2344], .Value = &sel, .InfoIds = {15410}},
                {.LowestCode = 10, .HighestCode = 11, .ListIds = {15410}});
    P_SeparatorRow(&form, y, 1);
    const std::int32_t t = std::clamp(sel.Code % 10, 0, 1);
    P_IvsTableColumns(c, t);
    if (form.Grids.Size < 1) return;
    if (form.Grids.Used < form.Grids.Size) ++form.Grids.Used;
    const int gridNo = std::max(form.Grids.Used, 1);
    TDGrid& grid = form.Grids[gridNo];
    grid.P_Clear();
    grid.SetLeft(12 * c);
    P_ShowResultLines(&form, IvsResultLists[t], y, gridNo);
    grid.SetVisible(true);
}

void PA_IvsEn13084_7(TvxForm& form)
{
    constexpr std::int32_t c = 18;
    TRuBE& r = EDaten.RuBE;
    std::int32_t y = input_page_start(form);
    P_IvsSootFireCalc();
    std::int32_t headY = y;
    P_HeadingLeft(&form, headY, c, st[1957]);
    P_HeadingRight(&form, y, c, "EN 13084-7");
    y = std::max(y, headY);
    P_SeparatorRow(&form, y, 1);

    P_RowString(&form, y, c, {.Layout = "N.X1", .Caption = st[285], .Value = &r.IVSAuftragnummer,
                              .InfoIds = {15700}, .OnCommit = P_IvsDesignationChanged});
    P_RowString(&form, y, c, {.Layout = "N.X1", .Caption = st[284], .Value = &r.IVSAuftraggeber,
                              .InfoIds = {15702}, .OnCommit = P_IvsDesignationChanged});
    P_HalfRow(y);
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[1955], .Value = &r.IVSProdukt, .InfoIds = {15704},
                 .OnCommit = P_IvsDesignationChanged},
                {.LowestCode = 1, .HighestCode = kCodeLimit, .ListIds = {15704}});
    P_HalfRow(y);
    take_product_diameter();
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[1452], .Value = &r.DurchmesserE, .InfoIds = {15100},
               .OnCommit = P_IvsInputChanged},
              // The designation is for a chimney: its cross-section's range.
              {.RangeLow = 0, .RangeHigh = 1, .MinValue = vx::range_min(vx::TRange::ChimneySection),
               .MaxValue = vx::range_max(vx::TRange::ChimneySection), .ListIds = {90001}});
    P_SyncBuildingHeight(false);
    const double h = f_SchoTotalHeightExt(0);
    if (!(r.IVSBauhoehe.Value > 0) && h > 0) r.IVSBauhoehe.Value = h;
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[357], .Value = &r.IVSBauhoehe, .InfoIds = {15708},
               .OnCommit = P_IvsDesignationChanged},
              {.RangeLow = h, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::ChimneyHeight),
               .MaxValue = vx::range_max(vx::TRange::ChimneyHeight), .ListIds = {8700}});
    P_HalfRow(y);
    P_SeparatorRow(&form, y, 1);
    struct Choice {
        TAuswahl* value;
        std::int32_t caption, list, tag, lowest, highest;
    };
    for (const Choice& s : {Choice{&r.IVSBetriebstemperatur, 1566, 15706, 544, 1, kCodeLimit},
                            Choice{&r.IVSChemischeBelastung, 544, 15510, 544, 1, kCodeLimit},
                            Choice{&r.IVSEntwurfslebensdauer, 770, 15520, 770, 0, 50}}) {
        P_RowSelect(&form, y, c,
                    {.Layout = "N.X1", .Caption = st[s.caption], .Value = s.value, .InfoIds = {s.list},
                     .OnCommit = P_IvsDesignationChanged},
                    {.LowestCode = s.lowest, .HighestCode = s.highest, .ListIds = {s.list},
                     .ListFilter = f_Text1(st[s.tag])});
        P_QuarterRow(y);
    }
    P_RowCheck(&form, y, c,
               {.Layout = "N.X1", .Caption = st[1132], .Value = &r.IVSSchweissNachweisVorh, .InfoIds = {15500},
                .OnCommit = P_IvsDesignationChanged},
               {.Text = f_Text1(st[2565]) + " (EN 1090-1)"});
    P_SeparatorRow(&form, y, 1);
    P_RowCheck(&form, y, c,
               {.Layout = "N.X1", .Caption = st[2133], .Value = &r.IVSMitRussbrandKlasse, .InfoIds = {15500},
                .OnCommit = P_IvsDesignationChanged},
               {.Text = st[2436]});
    P_SeparatorRow(&form, y, 1);
    P_NextRow(y);
    P_LabelLeftRight(&form, y, c, st[1363], IvsDesignation);
    P_NextRow(y);
    P_LabelRight(&form, y, c, f_MeldText(94100));
}

void P_RegisterSootFirePages()
{
    P_RegisterPageBuilder(page_id::SootFireWallLayers, PA_IvsWallLayers);
    P_RegisterPageBuilder(page_id::SootFireFuel, PA_IvsBasis);
    P_RegisterPageBuilder(page_id::SootFireFuelMore, PA_IvsBasis);
    P_RegisterPageBuilder(page_id::SootFireResults, PA_IvsResults);
    P_RegisterPageBuilder(page_id::SootFireDimensions, PA_IvsSootFire);
    P_RegisterPageBuilder(page_id::SootFireDesignation, PA_IvsResultTables);
    P_RegisterPageBuilder(page_id::SootFireIndustrialPipe, PA_IvsEn13084_7);
    P_RegisterPageBuilder(page_id::ChimneyIndustrialPipe, PA_IvsEn13084_7);
}

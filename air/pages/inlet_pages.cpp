// The outside-air inlet pages (132-135) and the page of a room's exhaust
// appliances and tilted window (141).
#include "air/pages/network_pages.h"

#include "air/network_model.h"
#include "air/pages/room_page_services.h"
#include "air/tilted_windows.h"
#include "calc/predicates/heater_predicates.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
#include "texts/languages/languages.h"
#include "texts/lists/element_lists.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"

#include <algorithm>

using vx::kRoomRowColumn;

namespace {

// Maker codes of the inlet catalogue.
constexpr std::int32_t kHighestMaker = 99999;

// Every inlet kind of every room of the current network.
template <typename F> void for_each_inlet(F f)
{
    TLvbE& l = EDaten.LvbE[f_CurrentLvb()];
    for (int r = 1; r <= 9; ++r)
        for (int j = 1; j <= 2; ++j) f(l.RaumE[r].RALD[j]);
}

void inlet_rows(TvxForm& form, std::int32_t& y, TZusALD& d)
{
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = st[1166], .Value = &d.Hersteller, .InfoIds = {11440},
                 .OnCommit = P_ALDHerstellerChanged},
                {.LowestCode = -1, .HighestCode = kHighestMaker, .ListIds = {100000}, .ListFilter = "H"});
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = st[2420], .Value = &d.Typ, .InfoIds = {11450},
                 .OnCommit = P_ALDTypChanged},
                {.LowestCode = -1, .HighestCode = 9999, .ListIds = {1000000 + std::max(0, d.Hersteller.Code)},
                 .ListFilter = "H", .FillRecs = {&d.ALDVol}});
    const std::int32_t volY = y;
    P_RowReal(&form, y, kRoomRowColumn,
              {.Layout = "N.R.E", .Caption = st[1537], .Value = &d.ALDVol, .InfoIds = {11219},
               .OnCommit = P_ALDVolChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = 0, .MaxValue = 100000, .ListIds = {11219}});
    std::int32_t ly = volY + 4;
    // Beside the unit of the flow, on one line that ends inside the page.
    const char* atFourPascal =
        vx::text_language() == 1 ? "bei einer Druckdifferenz von 4 Pa" : "at a pressure difference of 4 Pa";
    P_LabelRight(&form, ly, kRoomRowColumn + 10 + 6, f_EncloseText(atFourPascal, "(", ")"), true,
                 form.TargetInnerWidth);
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.R.E", .Caption = st[241], .Value = &d.Anzahl, .InfoIds = {1631},
                 .OnCommit = P_ALDAnzahlChanged},
                {.LowestCode = -1, .HighestCode = 10, .ListIds = {1631}});
    P_HalfRow(y);
}

void kipp_rows(TvxForm& form, std::int32_t& y, int n, int r)
{
    TKippFenE& w = EDaten.LvbE[n].RaumE[r].RKippFenE[1];
    const std::int32_t firstY = y;
    P_AddKippFenSizeRows(form, y, kRoomRowColumn, w.KippFenBreite, w.KippFenHoehe, w.KippFenSpalt, {11464, 11465, 11466});
    // The area stands on the gap's line.
    std::string s = f_Text1(st[1356]);
    const std::size_t at = s.find("%%");
    const double a = f_RaumKippFenArea(n, r);
    if (at != std::string::npos)
        s.replace(at, 2, f_FmtValueUnit(vx::qArea, 1, f_IsUndefined(a) ? a : f_RoundDecimals(2, a)));
    std::int32_t ly = y - f_LineHeight() + 4;
    P_LabelRight(&form, ly, kRoomRowColumn + 10 + 14, s);
    std::int32_t px = -(form.TargetInnerWidth - 85);
    P_AddPicture(&form, px, firstY, 90, 87, "KippFen", f_Text1(st[1357]), true, vx::gForms.Colours.Page);
    P_HalfRow(y);
    // The flow always shows what width, height and gap give.
    w.KippFenVolstrom.Value = f_RaumKippFenAirFlow(n, r);
    w.KippFenVolstrom.State = 129;
    P_RowReal(&form, y, kRoomRowColumn,
              {.Layout = "N.R.E", .Caption = st[2751] + "-" + st[2551], .Value = &w.KippFenVolstrom, .InfoIds = {11468},
               .OnCommit = P_LvbInputChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = 0, .MaxValue = 10000});
}

} // namespace

// ---- outside-air inlets -------------------------------------------------------------------------

double f_RaumALDTotal(int n, int r)
{
    if (n < 1 || n > 30 || r < 1 || r > 9) return 0;
    double s = 0;
    for (int j = 1; j <= 2; ++j) {
        const TZusALD& d = EDaten.LvbE[n].RaumE[r].RALD[j];
        const double v = d.ALDVol.Value;
        if (!f_IsUndefined(v) && v > 0 && d.Anzahl.Code > 0) s += v * d.Anzahl.Code;
    }
    return s;
}

void P_AddALDRows(TvxForm& form, int n, int mode)
{
    const int r = std::clamp(f_CurrentRaum(), 1, 9);
    TLvbE& l = EDaten.LvbE[n];
    std::int32_t band = kRoomRowColumn;
    P_PageGeometry(form, -1, -1, mode == 1 || mode == 3 ? 50 : -1, mode == 1 || mode == 3 ? 16 : 8, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = mode == 3 ? f_Text2(st[167]) + " - " + f_LvbTitleLong(n, r)
                                    : f_AuswahlText(l.LvbKategorie, {11010}) + " - " + f_Text2(st[166]);
    const bool inlets = f_LvbRALDVorh(n);
    if (inlets) {
        // Before the text of the inlets' row, never on it.
        std::int32_t x = f_PictureBeforeText(form, vx::column_pixels(kRoomRowColumn), st[166], 48, 12);
        P_AddPicture(&form, x, y, 48, 36, "ALD", f_Text1(st[168]), true, vx::gForms.Colours.Page);
    }
    l.RALDVorhE.State = mode == 3 ? -1 : 0;
    P_RowCheck(&form, y, kRoomRowColumn,
               {.Layout = "N.X2", .Caption = st[166], .Value = &l.RALDVorhE, .InfoIds = {11439},
                .OnCommit = P_LvbInputChangedCb},
               {.Text = st[2565]});
    P_SeparatorRow(&form, y, 1);
    if (!((mode == 1 || mode == 3) && inlets)) return;
    for (int j = 1; j <= 2; ++j) inlet_rows(form, y, l.RaumE[r].RALD[j]);
    P_SeparatorRow(&form, y, 1);
    P_LabelLeftRight(&form, y, kRoomRowColumn, f_Text1(st[992]),
                     f_FmtValueUnit(vx::qVolumeFlow, 1, f_RaumALDTotal(n, r)));
}

void P_ALDHerstellerChanged()
{
    for_each_inlet([](TZusALD& d) {
        if (d.Hersteller.Code == -1) {
            d.Hersteller.Code = 0;
            d.Hersteller.Text.clear();
            d.Typ.Text.clear();
            d.Typ.Code = 0;
        } else {
            d.Typ.Code = 0;
            if (d.Hersteller.Code != 0) d.Typ.Text.clear();
        }
    });
    P_LvbInputChanged();
}

void P_ALDTypChanged()
{
    for_each_inlet([](TZusALD& d) {
        if (d.Typ.Code == -1) {
            d.Typ.Code = 0;
            d.Typ.Text.clear();
        }
    });
    P_LvbInputChanged();
}

void P_ALDVolChanged()
{
    for_each_inlet([](TZusALD& d) {
        if (d.Anzahl.Code == 0 || f_IsUndefined(d.ALDVol.Value)) d.ALDVol.Value = 0;
    });
    P_LvbInputChanged();
}

void P_ALDAnzahlChanged()
{
    for_each_inlet([](TZusALD& d) {
        if (d.Anzahl.Code == -1) d.ALDVol.Value = 0;
    });
    P_LvbInputChanged();
}

void PA_LvbPage132(TvxForm& form) { P_AddALDRows(form, f_CurrentLvb(), 0); }
void PA_LvbPage133(TvxForm& form) { P_AddALDRows(form, f_CurrentLvb(), 1); }
void PA_LvbPage135(TvxForm& form) { P_AddALDRows(form, f_CurrentLvb(), 3); }

// ---- exhaust appliances and tilted window -------------------------------------------------------

std::string f_ZusAblKategorieLetter(std::int32_t category)
{
    switch (category / 10) {
    case 1: return "D";
    case 2: return "W";
    case 3: return "A";
    case 4: return "K";
    case 5: return "S";
    default: return "X";
    }
}

void P_ZusAblTypChanged()
{
    P_LvbInputChanged();
    if (TMV* row = f_ActiveElement()) P_ShowListReference(row->f_ListElement());
}

void PA_RaumAblKippFen(TvxForm& form, int n)
{
    const int r = std::clamp(f_CurrentRaum(), 1, 9);
    TLvbE& l = EDaten.LvbE[n];
    TRaumE& room = l.RaumE[r];
    std::int32_t rows = 10;
    for (int i = 1; i <= 2; ++i) rows += room.RZusAblE[i].Kategorie.Code < 0 ? 2 : 4;
    std::int32_t band = kRoomRowColumn;
    P_PageGeometry(form, -1, -1, -1, rows, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_LvbTitleLong(n, r) + " - " + f_Text(st[2775]);
    for (int i = 1; i <= 2; ++i) {
        TZusAblE& z = room.RZusAblE[i];
        if (i == 2) P_NextRow(y);
        if (z.Kategorie.Code == -1) z.HerstellerTyp.Code = -1;
        if (z.Kategorie.Code == 0) z.HerstellerTyp.Code = 0;
        const std::int32_t catY = y;
        // The two kinds are told apart by their number.
        P_RowSelect(&form, y, kRoomRowColumn,
                    {.Layout = "N.X2", .Caption = f_Text1(st[1300]) + " " + std::to_string(i), .Value = &z.Kategorie,
                     .InfoIds = {11410}, .OnCommit = P_LvbInputChanged},
                    {.LowestCode = -1, .HighestCode = 99, .ListIds = {11410}, .ListFilter = "R"});
        if (z.Kategorie.Code <= 0) continue;
        z.Kategorie.Text = f_AuswahlText(z.Kategorie, {11410});
        std::int32_t px = -(form.TargetInnerWidth - 90);
        P_AddPicture(&form, px, catY, 25, 25, f_AKatPicName(z.Kategorie.Code), z.Kategorie.Text, true,
                     vx::gForms.Colours.Page);
        P_RowSelect(&form, y, kRoomRowColumn,
                    {.Layout = "N.X1", .Caption = st[985], .Value = &z.HerstellerTyp, .InfoIds = {11420},
                     .OnCommit = P_ZusAblTypChanged},
                    {.LowestCode = -1, .HighestCode = 9999, .ListIds = {11420},
                     .ListFilter = f_ZusAblKategorieLetter(z.Kategorie.Code), .FillRecs = {&z.Volstrom}});
        z.Volstrom.State = 0;
        P_RowReal(&form, y, kRoomRowColumn,
                  {.Layout = "N.R.E", .Caption = st[1537], .Value = &z.Volstrom, .InfoIds = {11430},
                   .OnCommit = P_LvbInputChanged},
                  {.RangeLow = 0, .RangeHigh = 1000, .MinValue = 0, .MaxValue = 10000, .ListIds = {11430}});
    }
    if (l.LvbKategorie.Code == 2) return;
    P_SeparatorRow(&form, y, 1);
    if (f_InfoTextsAvailable())
        P_SpeedButton(&form, {.Top = y - 4, .Glyph = "SB_Info", .Hint = st[1253], .OnClick = P_ShowRoomInfo,
                              .Tag = 11460});
    P_RowCheck(&form, y, kRoomRowColumn,
               {.Layout = "N.6", .Caption = st[1357], .Value = &room.RKippFenVorhE, .InfoIds = {11462},
                .OnCommit = P_LvbInputChanged},
               {.Text = st[2565]});
    if (!f_RaumHasKippFen(n, r)) return;
    P_HalfRow(y);
    kipp_rows(form, y, n, r);
}

void PA_LvbPage141(TvxForm& form) { PA_RaumAblKippFen(form, f_CurrentLvb()); }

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
#include "core/values/value_ranges.h"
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

// The texts of the outside-air inlet pages, by their number in the text table.
namespace inlet_text {
constexpr int OutsideAirInlet = 166;       // Outside-air inlet | Outside-air inlets
constexpr int OutsideAirInletTitle = 167;  // Outside-air inlet | Outside-air inlets
constexpr int AirConnections = 168;        // Air connections
constexpr int Number = 241;                // Number
constexpr int MakerAndType = 985;          // Manufacturer and type
constexpr int OutsideAirInlets = 992;      // Outside-air inlets
constexpr int Manufacturer = 1166;         // Manufacturer
constexpr int Information = 1253;          // Information
constexpr int Category = 1300;             // Category
constexpr int TiltedWindowArea = 1356;     // Tilted-window area %%
constexpr int TiltedWindows = 1357;        // Tilted windows
constexpr int VolumeFlow = 1537;           // Volume flow
constexpr int Type = 2420;                 // Type
constexpr int VolumeFlowLower = 2551;      // volume flow
constexpr int Present = 2565;              // present
constexpr int SupplyAir = 2751;            // Supply air
constexpr int AirDemand = 2775;            // Air demand
} // namespace inlet_text

// The help topics (F1) of the rows.
namespace inlet_help {
constexpr std::int32_t InletCount = 1631;
constexpr std::int32_t InletVolumeFlow = 11219;
constexpr std::int32_t ExhaustApplianceCategory = 11410;
constexpr std::int32_t ExhaustMakerAndType = 11420;
constexpr std::int32_t ExhaustVolumeFlow = 11430;
constexpr std::int32_t OutsideAirInlets = 11439;
constexpr std::int32_t InletMaker = 11440;
constexpr std::int32_t InletType = 11450;
constexpr std::int32_t RoomInfo = 11460;
constexpr std::int32_t TiltedWindows = 11462;
constexpr std::int32_t TiltedWindowWidth = 11464;
constexpr std::int32_t TiltedWindowHeight = 11465;
constexpr std::int32_t TiltedWindowGap = 11466;
constexpr std::int32_t TiltedWindowFlow = 11468;
} // namespace inlet_help

// The selection lists of the rows.
namespace inlet_list {
constexpr std::int32_t InletCounts = 1631;
constexpr std::int32_t NetworkCategories = 11010;
constexpr std::int32_t InletVolumeFlows = 11219;
constexpr std::int32_t ExhaustAppliances = 11410;
constexpr std::int32_t ExhaustMakersAndTypes = 11420;
constexpr std::int32_t ExhaustVolumeFlows = 11430;
// the makers of the product catalogue
constexpr std::int32_t Makers = 100000;
// the base of the list of one maker's inlet types (base + maker code)
constexpr std::int32_t TypesOfMakerBase = 1000000;
} // namespace inlet_list
// Every inlet kind of every room of the current network.
template <typename F> void for_each_inlet(F f)
{
    // The function receives each record by reference, so a change callback can alter the stored
    // inlets in place. Rooms and inlet kinds are counted from 1: nine rooms with two kinds give 18
    // calls, and rooms that are not on the page are walked as well.
    TLvbE& l = EDaten.LvbE[f_CurrentLvb()];
    for (int r = 1; r <= 9; ++r)
        for (int j = 1; j <= 2; ++j) f(l.RaumE[r].RALD[j]);
}

// Draws one inlet kind as four rows: maker, type, flow and number. The maker stands before the
// type because its code picks the type's list, and the type row is handed the flow record in
// FillRecs. Each row builder moves y on, so the order of the calls is the order on the page.
void inlet_rows(TvxForm& form, std::int32_t& y, TZusALD& d)
{
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = st[inlet_text::Manufacturer], .Value = &d.Hersteller,
                 .InfoIds = {inlet_help::InletMaker},
                 .OnCommit = P_ALDHerstellerChanged},
                {.LowestCode = -1, .HighestCode = kHighestMaker, .ListIds = {inlet_list::Makers}, .ListFilter = "H"});
    // The list number depends on the maker: code 123 gives list 1000123, while -1 and 0 both give
    // the bare base 1000000. Maker codes end at 99999, so the lists stay within 1000000 to
    // 1099999.
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = st[inlet_text::Type], .Value = &d.Typ, .InfoIds = {inlet_help::InletType},
                 .OnCommit = P_ALDTypChanged},
                {.LowestCode = -1, .HighestCode = 9999,
                 .ListIds = {inlet_list::TypesOfMakerBase + std::max(0, d.Hersteller.Code)},
                 .ListFilter = "H", .FillRecs = {&d.ALDVol}});
    // The top of the flow row is kept here because P_RowReal moves y on, and the note about the
    // pressure difference has to go back to this line.
    const std::int32_t volY = y;
    P_RowReal(&form, y, kRoomRowColumn,
              {.Layout = "N.R.E", .Caption = st[inlet_text::VolumeFlow], .Value = &d.ALDVol,
               .InfoIds = {inlet_help::InletVolumeFlow},
               .OnCommit = P_ALDVolChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = 0, .MaxValue = vx::range_max(vx::TRange::InletVolumeFlow),
               .ListIds = {inlet_list::InletVolumeFlows}});
    // The note gets its own position, 4 pixels below the top of the flow row, so y still points
    // below that row when the number row is drawn.
    std::int32_t ly = volY + 4;
    // Beside the unit of the flow, on one line that ends inside the page.
    const char* atFourPascal =
        vx::text_language() == 1 ? "bei einer Druckdifferenz von 4 Pa" : "at a pressure difference of 4 Pa";
    P_LabelRight(&form, ly, kRoomRowColumn + 10 + 6, f_EncloseText(atFourPascal, "(", ")"), true,
                 form.TargetInnerWidth);
    // The flow above is meant for a single inlet; this number is its multiplier in f_RaumALDTotal.
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.R.E", .Caption = st[inlet_text::Number], .Value = &d.Anzahl,
                 .InfoIds = {inlet_help::InletCount},
                 .OnCommit = P_ALDAnzahlChanged},
                {.LowestCode = -1, .HighestCode = 10, .ListIds = {inlet_list::InletCounts}});
    P_HalfRow(y);
}

// Draws the three sizes of the tilted window, sets the area and the picture beside them and ends
// with the flow. The area label finds its line by counting back from y, so it has to be placed
// before P_HalfRow moves y. The caller checks with f_RaumHasKippFen that the room has such a
// window.
void kipp_rows(TvxForm& form, std::int32_t& y, int n, int r)
{
    TKippFenE& w = EDaten.LvbE[n].RaumE[r].RKippFenE[1];
    const std::int32_t firstY = y;
    P_AddKippFenSizeRows(form, y, kRoomRowColumn, w.KippFenBreite, w.KippFenHoehe, w.KippFenSpalt,
                         {inlet_help::TiltedWindowWidth, inlet_help::TiltedWindowHeight, inlet_help::TiltedWindowGap});
    // The area stands on the gap's line.
    std::string s = f_Text1(st[inlet_text::TiltedWindowArea]);
    // A text without the marker is shown as it stands. The test is needed because
    // std::string::replace throws when it is given npos as its position.
    const std::size_t at = s.find("%%");
    // Only a defined area is rounded to two decimals, so 0.1234 becomes 0.12; an undefined one
    // reaches the formatter unchanged.
    const double a = f_RaumKippFenArea(n, r);
    if (at != std::string::npos)
        s.replace(at, 2, f_FmtValueUnit(vx::qArea, 1, f_IsUndefined(a) ? a : f_RoundDecimals(2, a)));
    // y already stands below the gap row, so one line height is taken off again: with y at 200 and
    // a line height of 20 the label sits at 184.
    std::int32_t ly = y - f_LineHeight() + 4;
    P_LabelRight(&form, ly, kRoomRowColumn + 10 + 14, s);
    std::int32_t px = -(form.TargetInnerWidth - 85);
    P_AddPicture(&form, px, firstY, 90, 87, "KippFen", f_Text1(st[inlet_text::TiltedWindows]), true,
                 vx::gForms.Colours.Page);
    P_HalfRow(y);
    // The flow always shows what width, height and gap give.
    w.KippFenVolstrom.Value = f_RaumKippFenAirFlow(n, r);
    w.KippFenVolstrom.State = 129;
    // This row is bound to the record that was just overwritten, so a flow stored there earlier
    // does not survive the next build of the page.
    P_RowReal(&form, y, kRoomRowColumn,
              {.Layout = "N.R.E", .Caption = st[inlet_text::SupplyAir] + "-" + st[inlet_text::VolumeFlowLower],
               .Value = &w.KippFenVolstrom, .InfoIds = {inlet_help::TiltedWindowFlow},
               .OnCommit = P_LvbInputChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = 0,
               .MaxValue = vx::range_max(vx::TRange::ExhaustVolumeFlow)});
}

} // namespace

// ---- outside-air inlets -------------------------------------------------------------------------

double f_RaumALDTotal(int n, int r)
{
    // Numbers outside the 30 networks and 9 rooms give 0 instead of an access beyond the arrays. A
    // caller cannot tell this 0 from that of a room without inlets.
    if (n < 1 || n > 30 || r < 1 || r > 9) return 0;
    double s = 0;
    for (int j = 1; j <= 2; ++j) {
        const TZusALD& d = EDaten.LvbE[n].RaumE[r].RALD[j];
        const double v = d.ALDVol.Value;
        // The flow of one inlet times its number: 30 with number 2 and 25 with number 1 add up to
        // 85. A kind whose flow is undefined or not above 0, or whose number is 0 or -1, adds
        // nothing, so the marker for undefined values stays out of the sum.
        if (!f_IsUndefined(v) && v > 0 && d.Anzahl.Code > 0) s += v * d.Anzahl.Code;
    }
    return s;
}

// Serves three pages through mode. Mode 0 ends after the check row; modes 1 and 3 go on with the
// inlets of the current room and their total, provided the network has inlets. Mode 3 also puts
// the room into the caption. n is used as an index at once and has to be a valid network.
void P_AddALDRows(TvxForm& form, int n, int mode)
{
    // The page needs a room record in any case, so a current room of 0 becomes 1 and one of 12
    // becomes 9.
    const int r = std::clamp(f_CurrentRaum(), 1, 9);
    TLvbE& l = EDaten.LvbE[n];
    std::int32_t band = kRoomRowColumn;
    // Modes 1 and 3 ask for 16 rows instead of 8, because two blocks of four inlet rows and the
    // total may follow the check row.
    P_PageGeometry(form, -1, -1, mode == 1 || mode == 3 ? 50 : -1, mode == 1 || mode == 3 ? 16 : 8, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride =
        mode == 3 ? f_Text2(st[inlet_text::OutsideAirInletTitle]) + " - " + f_LvbTitleLong(n, r)
                  : f_AuswahlText(l.LvbKategorie, {inlet_list::NetworkCategories}) + " - " +
                        f_Text2(st[inlet_text::OutsideAirInlet]);
    // Asked once, before any row is drawn; the answer decides both on the picture and on whether
    // the inlet rows follow.
    const bool inlets = f_LvbRALDVorh(n);
    if (inlets) {
        // Before the text of the inlets' row, never on it.
        std::int32_t x = f_PictureBeforeText(form, vx::column_pixels(kRoomRowColumn), st[inlet_text::OutsideAirInlet], 48, 12);
        P_AddPicture(&form, x, y, 48, 36, "ALD", f_Text1(st[inlet_text::AirConnections]), true,
                     vx::gForms.Colours.Page);
    }
    l.RALDVorhE.State = mode == 3 ? -1 : 0;
    P_RowCheck(&form, y, kRoomRowColumn,
               {.Layout = "N.X2", .Caption = st[inlet_text::OutsideAirInlet], .Value = &l.RALDVorhE,
                .InfoIds = {inlet_help::OutsideAirInlets},
                .OnCommit = P_LvbInputChangedCb},
               {.Text = st[inlet_text::Present]});
    P_SeparatorRow(&form, y, 1);
    if (!((mode == 1 || mode == 3) && inlets)) return;
    for (int j = 1; j <= 2; ++j) inlet_rows(form, y, l.RaumE[r].RALD[j]);
    P_SeparatorRow(&form, y, 1);
    // The total is worked out from the stored records when the page is built, so a changed flow or
    // number shows here only after a new build.
    P_LabelLeftRight(&form, y, kRoomRowColumn, f_Text1(st[inlet_text::OutsideAirInlets]),
                     f_FmtValueUnit(vx::qVolumeFlow, 1, f_RaumALDTotal(n, r)));
}

void P_ALDHerstellerChanged()
{
    for_each_inlet([](TZusALD& d) {
        // Code -1 takes the product away: maker and type both go back to code 0 with empty texts.
        // Flow and number are left as they are.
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
        // Code -1 is not kept as a type but stored as 0 with an empty text. The flow is not
        // touched, so a value that came with the former type remains.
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
        // A flow is kept only together with a number: 30 entered while the number is 0 turns back
        // into 0. An undefined flow becomes 0 too, which leaves a plain number in the record.
        if (d.Anzahl.Code == 0 || f_IsUndefined(d.ALDVol.Value)) d.ALDVol.Value = 0;
    });
    P_LvbInputChanged();
}

void P_ALDAnzahlChanged()
{
    for_each_inlet([](TZusALD& d) {
        // The flow is cleared but the number stays at -1. f_RaumALDTotal skips the kind on either
        // ground.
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
    // The integer division leaves the tens of the code: 34 gives 3 and thus "A". Codes below 10,
    // -1 included, and codes from 60 on end in "X". The letter serves as the filter of the maker
    // and type list.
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
    // The change is processed first, and the active row is asked for only afterwards. If no row is
    // active, no reference is shown.
    P_LvbInputChanged();
    if (TMV* row = f_ActiveElement()) P_ShowListReference(row->f_ListElement());
}

// Draws both exhaust appliances of the current room and, unless the network's category is 2, the
// tilted window below them. Codes and texts that depend on the category are brought into line
// during drawing, just before the row that uses them.
void PA_RaumAblKippFen(TvxForm& form, int n)
{
    const int r = std::clamp(f_CurrentRaum(), 1, 9);
    TLvbE& l = EDaten.LvbE[n];
    TRaumE& room = l.RaumE[r];
    std::int32_t rows = 10;
    // The height has to be known before the first row is drawn. A category below 0 counts two rows
    // and any other four, so two appliances at -1 ask for 14 rows and two with a category for 18.
    for (int i = 1; i <= 2; ++i) rows += room.RZusAblE[i].Kategorie.Code < 0 ? 2 : 4;
    std::int32_t band = kRoomRowColumn;
    P_PageGeometry(form, -1, -1, -1, rows, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_LvbTitleLong(n, r) + " - " + f_Text(st[inlet_text::AirDemand]);
    for (int i = 1; i <= 2; ++i) {
        TZusAblE& z = room.RZusAblE[i];
        if (i == 2) P_NextRow(y);
        // A category of -1 or 0 is copied to the maker code, so no maker stays selected for an
        // appliance without a category. A category above 0 leaves the stored maker alone.
        if (z.Kategorie.Code == -1) z.HerstellerTyp.Code = -1;
        if (z.Kategorie.Code == 0) z.HerstellerTyp.Code = 0;
        // Kept because the picture is placed on the category's line after P_RowSelect has moved y
        // on.
        const std::int32_t catY = y;
        // The two kinds are told apart by their number.
        P_RowSelect(&form, y, kRoomRowColumn,
                    {.Layout = "N.X2", .Caption = f_Text1(st[inlet_text::Category]) + " " + std::to_string(i),
                     .Value = &z.Kategorie,
                     .InfoIds = {inlet_help::ExhaustApplianceCategory}, .OnCommit = P_LvbInputChanged},
                    {.LowestCode = -1, .HighestCode = 99, .ListIds = {inlet_list::ExhaustAppliances},
                     .ListFilter = "R"});
        // Without a category there is no picture, maker or flow to show. The loop goes on, so the
        // second appliance still gets its category row.
        if (z.Kategorie.Code <= 0) continue;
        // The text is looked up again from the code, so that the picture's hint belongs to the
        // category now selected.
        z.Kategorie.Text = f_AuswahlText(z.Kategorie, {inlet_list::ExhaustAppliances});
        std::int32_t px = -(form.TargetInnerWidth - 90);
        P_AddPicture(&form, px, catY, 25, 25, f_AKatPicName(z.Kategorie.Code), z.Kategorie.Text, true,
                     vx::gForms.Colours.Page);
        P_RowSelect(&form, y, kRoomRowColumn,
                    {.Layout = "N.X1", .Caption = st[inlet_text::MakerAndType], .Value = &z.HerstellerTyp,
                     .InfoIds = {inlet_help::ExhaustMakerAndType},
                     .OnCommit = P_ZusAblTypChanged},
                    {.LowestCode = -1, .HighestCode = 9999, .ListIds = {inlet_list::ExhaustMakersAndTypes},
                     .ListFilter = f_ZusAblKategorieLetter(z.Kategorie.Code), .FillRecs = {&z.Volstrom}});
        z.Volstrom.State = 0;
        P_RowReal(&form, y, kRoomRowColumn,
                  {.Layout = "N.R.E", .Caption = st[inlet_text::VolumeFlow], .Value = &z.Volstrom,
                   .InfoIds = {inlet_help::ExhaustVolumeFlow},
                   .OnCommit = P_LvbInputChanged},
                  {.RangeLow = 0, .RangeHigh = 1000, .MinValue = 0,
                   .MaxValue = vx::range_max(vx::TRange::ExhaustVolumeFlow),
                   .ListIds = {inlet_list::ExhaustVolumeFlows}});
    }
    // For category 2 the page ends with the exhaust appliances; the info button and the tilted
    // window are left out.
    if (l.LvbKategorie.Code == 2) return;
    P_SeparatorRow(&form, y, 1);
    if (f_InfoTextsAvailable())
        P_SpeedButton(&form,
                      {.Top = y - 4, .Glyph = "SB_Info", .Hint = st[inlet_text::Information], .OnClick = P_ShowRoomInfo,
                              .Tag = inlet_help::RoomInfo});
    P_RowCheck(&form, y, kRoomRowColumn,
               {.Layout = "N.6", .Caption = st[inlet_text::TiltedWindows], .Value = &room.RKippFenVorhE,
                .InfoIds = {inlet_help::TiltedWindows},
                .OnCommit = P_LvbInputChanged},
               {.Text = st[inlet_text::Present]});
    // The size rows appear only once the room counts as having a tilted window; until then the
    // check row is the last one.
    if (!f_RaumHasKippFen(n, r)) return;
    P_HalfRow(y);
    kipp_rows(form, y, n, r);
}

void PA_LvbPage141(TvxForm& form) { PA_RaumAblKippFen(form, f_CurrentLvb()); }

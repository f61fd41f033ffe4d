/*
 * Builds the input rows for the rooms of a network, either as a block for the installation room
 * alone or as a table of nine room lines. The rows are tied directly to the fields in EDaten.LvbE,
 * and building them also fills in missing links and kinds, so drawing can change the project.
 * LvbViewMode decides whether the table shows the links between rooms or their openings and air
 * flows. The list and copy routines at the end take their network and room from the current
 * selection, not from parameters.
 */
#include "air/pages/room_pages.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"

#include "air/network_model.h"
#include "air/network_queries.h"
#include "air/room_graph.h"
#include "air/pages/room_page_services.h"
#include "calc/predicates/heater_predicates.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "core/values/value_ranges.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "platform/widgets/application.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
// The texts of the page, by their number in the text table.
namespace room_table_text {
constexpr int ExhaustAir = 72;                 // Exhaust air
constexpr int OutsideAirInlet = 166;           // Outside-air inlet|Outside-air inlets
constexpr int AirConnections = 168;            // Air connections
constexpr int CalculateRoomVolume = 398;       // Calculate the room volume
constexpr int Windows = 833;                   // Windows
constexpr int WindowsColumn = 836;             // Windows
constexpr int CombustionAirLoadAllRooms = 860; // Combustion-air load of all rooms
constexpr int SwitchRoomDesignation = 2037;    // Switch the room designation
constexpr int RoomVolume = 2078;               // Room volume
constexpr int CopyDoorKindAllRooms = 2415;     // Copy the door kind to all rooms
constexpr int WithVentilationGrille = 2416;    // with ventilation grille
constexpr int ConnectingPiece = 2488;          // Connecting piece
constexpr int Linked = 2490;                   // Linked to
constexpr int Warning = 2604;                  // Warning
constexpr int HeatGenerators = 2641;           // Heat generators
constexpr int SupplyAir = 2751;                // Supply air
constexpr int AirDemand = 2775;                // Air demand
constexpr int Openings = 2781;                 // Openings
constexpr int Room = 2077;                     // Room
constexpr int Volume = 2552;                   // Volume
constexpr int Output = 1753;                   // Output
constexpr int Link = 2491;                     // Link
constexpr int OutsideAirInletColumn = 167;     // Outside-air inlet|Outside-air inlets
constexpr int SupplyAirColumn = 2767;          // Supply air
constexpr int ExhaustAirColumn = 81;           // Exhaust air
constexpr int ExhaustAirFlow = 2776;           // Exhaust-air flow
constexpr int CombustionAirLoad = 861;         // Combustion-air load
} // namespace room_table_text

// The help topics (F1) of the rows.
namespace room_table_help {
constexpr std::int32_t SwitchRoomDesignation = 11040;
constexpr std::int32_t Windows = 11100;
constexpr std::int32_t SupplyAir = 11110;
constexpr std::int32_t ExhaustAir = 11140;
constexpr std::int32_t HeatGenerators = 11142;
constexpr std::int32_t RoomVolume = 11218;
constexpr std::int32_t ConnectingPiece = 11220;
constexpr std::int32_t Linked = 11222;
constexpr std::int32_t AirDemand = 11430;
constexpr std::int32_t OutsideAirInlet = 11439;
constexpr std::int32_t AllRoomsLoadInfo = 11250;
constexpr std::int32_t OutsideAirInletInfo = 11219;
} // namespace room_table_help

// The selection lists of the rows.
namespace room_table_list {
// list 11040 for the designation given, 11041 for the alternative one
constexpr std::int32_t RoomDesignations = 11040;
// Goes with P_FillRVerbZuList, which puts the possible targets into AwWorkList when the list is
// opened.
constexpr std::int32_t LoadedLinks = 1;
constexpr std::int32_t RoomVolume = 11218;
constexpr std::int32_t ConnectingPiece = 11220;
constexpr std::int32_t SupplyAirKinds = 11110;
} // namespace room_table_list

// The messages of the page.
namespace room_table_message {
constexpr std::int64_t NoExhaustWithoutSupply = 22060; // Without supply air there can be no exhaust air either. The...
} // namespace room_table_message
} // namespace

using vx::room_info_button;

namespace {

constexpr std::int32_t kLinkPictureX = 432; // px
// The lines of the table start this far below the headings. The space has to hold two rows of
// labels with two text lines each.
constexpr std::int32_t kHeadingSpace = 58;  // px kept free above the room lines

TLvbE& table_lvb(int n) { return EDaten.LvbE[n]; }
TRaumE& room(int n, int i) { return EDaten.LvbE[n].RaumE[i]; }

void inlet_picture(TvxForm& form, int n, std::int32_t y)
{
    // The picture appears only for networks for which f_LvbRALDVorh answers yes. The row beside it
    // is built by the caller in either case.
    if (!f_LvbRALDVorh(n)) return;
    std::int32_t x = -12;
    P_AddPicture(&form, x, y, 25, 25, "ALD", f_Text2(st[room_table_text::AirConnections]), true,
                 vx::gForms.Colours.Page);
}

// Every row of a room line carries the room it belongs to, so that the
// room pages it opens work on that room.
TMV* for_room(TMV* row, int i)
{
    // A builder may give back no row. That is passed on unchanged, so the call can be wrapped
    // around each builder and callers that need the row test it once.
    if (row) row->PageArg3 = i;
    return row;
}

// Builds all cells of one room on the height y. In the link view it also settles the kind and
// target of the link before showing them.
void room_line(TvxForm& form, int n, int i, std::int32_t y, bool linkGroupsDiffer)
{
    TRaumE& r = room(n, i);
    const bool exists = r.RBezE.Code >= 0;
    // The builders move the height they are given. x is therefore set back to y before each cell,
    // which keeps them all on one line.
    std::int32_t x = y;
    // The name is offered even for a room that does not exist yet, because choosing a name is what
    // brings the room into being. The filter gives the installation room its own names, "A", and
    // room 4 the names marked "3".
    for_room(P_RowSelect(&form, x, 3,
                         {.Layout = "N.P92", .Caption = "[@F+]" + f_RoomLabel(n, i), .Value = &r.RBezE,
                          .InfoIds = {room_table_help::SwitchRoomDesignation}, .OnCommit = P_LvbInputChanged},
                         {.LowestCode = -1, .HighestCode = 999,
                          .ListIds = {room_table_list::RoomDesignations + CommonData0.AlterRaumBez.Code},
                          .OnExtra = P_ToggleAlterRaumBez, .ExtraHint = st[room_table_text::SwitchRoomDesignation],
                          .ExtraGlyph = f_AlterPicName(CommonData0.AlterRaumBez.Code, 0, 1),
                          .ListFilter = i == 1 ? std::string("A") : std::to_string(i - 1)}),
             i);
    // Without a name the room has no data to enter, and the line ends after the name.
    if (!exists) return;
    x = y;
    for_room(P_RowReal(&form, x, 15,
                       {.Layout = "0.P44.0", .Caption = st[room_table_text::RoomVolume], .Value = &r.RVolE,
                        .InfoIds = {room_table_help::RoomVolume}, .OnCommit = P_LvbInputChanged},
                       {.RangeLow = 2, .RangeHigh = 1000, .MinValue = vx::range_min(vx::TRange::RoomVolume),
                        .MaxValue = vx::range_max(vx::TRange::RoomVolume), .ListIds = {room_table_list::RoomVolume},
                        .OnExtra = P_GotoRaumDimensions, .ExtraHint = st[room_table_text::CalculateRoomVolume],
                        .ExtraGlyph = "SB_F6Calc"}),
             i);
    x = y;
    for_room(P_RowCheck(&form, x, 12,
                        {.Layout = "0.0", .Caption = st[room_table_text::Windows], .Value = &r.xRFenVorhE,
                         .InfoIds = {room_table_help::Windows}, .OnCommit = P_LvbInputChangedAll}),
             i);
    x = y;
    for_room(P_RowWindow(&form, x, 20,
                         {.Layout = "0.P44", .Caption = st[room_table_text::Openings]},
                         {.LinkedPage = page_id::NetworkHeaters, .WindowText = f_OpeningValueText(n, i, 0)}),
             i);
    x = y;
    P_LabelRight(&form, x, 25, f_RealToStr(f_RaumVbrLoad(n, i, "123456789")));

    // The two views share the columns from 30 on. This branch returns at its end, so the cells of
    // the other view are not added.
    if (LvbViewMode == 1) {
        // Kind and target are filled in before the rows are made, because filter, picture and
        // texts below already depend on them.
        if (r.RVerbArtE.Code == -1) P_InheritRVerbArt(n, i, r.RVerbArtE);
        if (r.RVerbZuE.Code == -1) P_InheritRVerbZu(n, i, r.RVerbZuE);
        // The installation room has no link of its own; its cells are there but locked.
        const bool editable = i != 1;
        // The button for copying the door kind is useful only at a room that has a door, and only
        // while the doors of the network differ in their group.
        const bool door = f_RaumHasDoorLink(n, i);
        x = y;
        TMV* kind = for_room(
            P_RowSelect(&form, x, 30,
                        {.Layout = "0.P64", .Caption = st[room_table_text::ConnectingPiece], .Value = &r.RVerbArtE,
                         .InfoIds = {room_table_help::ConnectingPiece}, .OnCommit = P_LvbInputChangedCb},
                        {.LowestCode = -1, .HighestCode = 999, .ListIds = {room_table_list::ConnectingPiece},
                         .OnExtra = door && linkGroupsDiffer ? P_CopyDoorKindToRooms : NoCallback,
                         .ExtraHint = door && linkGroupsDiffer ? st[room_table_text::CopyDoorKindAllRooms] : std::string(),
                         .ExtraGlyph = door && linkGroupsDiffer ? "SB_F5CopyTuerD" : "",
                         .ListFilter = f_RVerbCodeHighDigit(r.RVerbArtE.Code) ? "O" : "G"}),
            i);
        if (kind) kind->Editable = editable ? 1 : 0;
        if (editable) {
            std::string key, text;
            P_RVerbIconKey(r.RVerbArtE.Code, key);
            P_RVerbText(r.RVerbArtE.Code, text);
            // The grille is named on a line of its own in the hint, and only for doors. The high
            // digit alone is not enough, since the list filter above applies it to links of every
            // kind.
            if (f_IsRVerbDoorCode(r.RVerbArtE.Code) && f_RVerbCodeHighDigit(r.RVerbArtE.Code))
                text += "\n" + f_Text1(st[room_table_text::WithVentilationGrille]);
            std::int32_t px = -kLinkPictureX;
            P_AddPicture(&form, px, y + 1, 15, 15, key, text, true, vx::gForms.Colours.Page);
        }
        // A room with a kind of link must lead somewhere. If its target is not one of the rooms 1
        // to 9, it is linked to the installation room: kind 21 with target -1 becomes target 1,
        // and the text is set with it.
        if (i > 1 && r.RVerbArtE.Code >= 0 && (r.RVerbZuE.Code < 1 || r.RVerbZuE.Code > 9)) {
            r.RVerbZuE.Code = 1;
            r.RVerbZuE.Text = f_LvbRoomLabel(n, 1);
        }
        // No target names no room (the label routine answers "?").
        if (r.RVerbZuE.Code < 1 || r.RVerbZuE.Code > 9) r.RVerbZuE.Text.clear();
        x = y;
        TMV* target = for_room(P_RowSelect(&form, x, 39,
                                           {.Layout = "0.X", .Caption = st[room_table_text::Linked],
                                            .Value = &r.RVerbZuE,
                                            .InfoIds = {room_table_help::Linked}, .OnCommit = P_LvbInputChangedCb,
                                            .OnList = P_FillRVerbZuList},
                                           {.LowestCode = -2, .HighestCode = 9, .ListIds = {room_table_list::LoadedLinks}}),
                               i);
        // A target can be chosen only once the kind of link is known, and not for the installation
        // room.
        if (target) target->Editable = editable && r.RVerbArtE.Code >= 0 ? 1 : 0;
        return;
    }
    // The text is looked up again from the code, so that it matches the list now in use.
    r.RZulArtE.Text = f_AuswahlText(r.RZulArtE, {room_table_list::SupplyAirKinds});
    if (f_LvbHasALD(n)) {
        // This cell exists only when the network has outside-air inlets; headings makes its
        // heading on the same condition.
        x = y;
        for_room(P_RowWindow(&form, x, 30,
                             {.Layout = "0.P44", .Caption = f_Text1(st[room_table_text::OutsideAirInlet])},
                             {.LinkedPage = page_id::NetworkAirConnectionDetail, .WindowText = f_LvbSumText(n, i)}),
                 i);
    }
    // The three arrays belong together by position: column and page, caption, text. A new cell
    // needs an entry in each of them.
    const std::array<std::pair<std::int32_t, std::uint8_t>, 3> ways{
        {{35, page_id::NetworkSupplyAir}, {40, page_id::NetworkExhaustAir}, {45, page_id::NetworkAirDemand}}};
    const std::array<std::string, 3> captions{st[room_table_text::SupplyAir], st[room_table_text::ExhaustAir],
                                              st[room_table_text::AirDemand]};
    const std::array<std::string, 3> texts{f_RoomOpeningsText(1, n, i), f_RoomOpeningsText(2, n, i),
                                           f_RoomFlowText(n, i, false)};
    for (std::size_t k = 0; k < ways.size(); ++k) {
        x = y;
        for_room(P_RowWindow(&form, x, ways[k].first, {.Layout = "0.P44", .Caption = captions[k]},
                             {.LinkedPage = ways[k].second, .WindowText = texts[k]}),
                 i);
    }
}

// Heading and unit of a column share one label (two lines): the page form
// holds few labels and nine room lines need theirs.
struct THeading {
    std::int32_t Column;
    std::int32_t Text;
    std::string Unit; // the unit name of the column's values; empty for none
};

// Places the headings after choosing them for the current view. The column numbers have to agree
// with those in room_line.
void headings(TvxForm& form, int n, std::int32_t top)
{
    // The page form holds twenty labels; the compact view with the inlet
    // column needs one heading more than it has room for, so there the room
    // column, whose lines name their rooms themselves, goes without one.
    const bool inletColumn = LvbViewMode != 1 && f_LvbHasALD(n);
    std::vector<THeading> h;
    if (!inletColumn) h.push_back({3, room_table_text::Room, ""});
    // These stand in both views. The heading for column 25 is added last, which is why the list is
    // sorted afterwards.
    for (const THeading& x : {THeading{12, room_table_text::WindowsColumn, ""},
                              THeading{15, room_table_text::Volume, f_UnitName(vx::qVolume, 1)},
                              THeading{20, room_table_text::Output, f_UnitName(vx::qPower, 1)}})
        h.push_back(x);
    if (LvbViewMode == 1) {
        h.push_back({30, room_table_text::Link, ""});
    } else {
        if (f_LvbHasALD(n)) h.push_back({30, room_table_text::OutsideAirInletColumn, f_UnitName(vx::qVolumeFlow, 1)});
        h.push_back({35, room_table_text::SupplyAirColumn, ""});
        h.push_back({40, room_table_text::ExhaustAirColumn, ""});
        h.push_back({45, room_table_text::ExhaustAirFlow, ""});
    }
    h.push_back({25, room_table_text::CombustionAirLoad, f_UnitName(vx::qPower, 1)});
    // The placing below works from left to right and remembers only the end of the last heading on
    // each line, so the columns must come in rising order.
    std::sort(h.begin(), h.end(), [](const THeading& a, const THeading& b) { return a.Column < b.Column; });
    // A heading ends at the right edge of its column's field. The headings
    // take two lines of two-line labels: each goes on the line where it
    // stands nearest its place without running into the one before it there.
    vx::widgets::TFont font;
    P_SetFont(font, -1);
    font.Style = 1;
    constexpr std::int32_t kFieldWidth = 44, kGap = 6;
    // The second line begins two text heights lower, because each label is a title with its unit
    // beneath it.
    const std::int32_t lineTop[2] = {top, top + 2 * vx::widgets::text_height(font)};
    std::int32_t lineEnd[2] = {0, 0};
    for (const THeading& x : h) {
        const std::string title = f_Text1(st[x.Text]);
        // The wider of title and unit counts, as both are in the same label.
        const std::int32_t width =
            std::max(vx::widgets::text_width(font, title), vx::widgets::text_width(font, x.Unit));
        // With the column at 300 and a width of 70 the heading begins at 300 + 44 - 70 = 274 and
        // ends with its field. A heading too wide for the first columns is held at 2.
        const std::int32_t place = std::max(2, vx::column_pixels(x.Column) + kFieldWidth - width);
        std::int32_t left[2];
        for (int k = 0; k < 2; ++k) left[k] = std::max(place, lineEnd[k] + kGap);
        // Say the place is 100, the first line is taken up to 120 and the second is empty: the
        // heading could begin at 126 or at 100, so it goes to the second. When both are equal the
        // first line wins.
        const int line = left[1] < left[0] ? 1 : 0;
        lineEnd[line] = left[line] + width;
        std::int32_t y = lineTop[line];
        P_Label(&form, y, left[line], title + "\n" + x.Unit, 0, vx::gForms.Colours.HeadingText, 1, 'R', true, 0);
    }
    // The warning concerns links between rooms, so it appears only in the view that shows them.
    if (LvbViewMode == 1 && f_LvbOldOpenDoorCount(n) > 0)
        P_SpeedButton(&form, {.Top = top, .Left = form.TargetInnerWidth - 27, .Glyph = "Warnung",
                              .Hint = f_Text1(st[room_table_text::Warning]), .Action = action_code::OpenDoorsNotice});
}

} // namespace

std::string f_OpeningValueText(int n, int i, int withUnit) { return f_RoomHeatOutputText(n, i, withUnit != 0); }

// Builds the rows for a network whose only room is the installation room. Each row is given room 1
// for the pages it opens, and y is moved past the block.
void P_AddLvbSingleRoomBlock(TvxForm& form, int n, std::int32_t& y, std::int32_t column)
{
    y -= 8;
    P_SeparatorRow(&form, y, 1);
    P_SetMuendungFirstVbr(1);
    TLvbE& l = table_lvb(n);
    TRaumE& r1 = l.RaumE[1];
    // Exhaust air depends on supply air. If the supply kind has been taken back, the exhaust kind
    // goes with it and a message says so. This has to come before the defaults of category 2,
    // which set both again.
    if (r1.RZulArtE.Code == -1 && r1.RAblArtE.Code != -1) {
        r1.RAblArtE.Code = -1;
        P_SetMeldById(1, st[room_table_text::ExhaustAir], room_table_message::NoExhaustWithoutSupply);
    }
    for_room(P_RowReal(&form, y, column,
                       {.Layout = "N.R.E", .Caption = st[room_table_text::RoomVolume], .Value = &r1.RVolE,
                        .InfoIds = {room_table_help::RoomVolume}, .OnCommit = P_LvbInputChanged},
                       {.RangeLow = 2, .RangeHigh = 1000, .MinValue = vx::range_min(vx::TRange::RoomVolume),
                        .MaxValue = vx::range_max(vx::TRange::RoomVolume),
                        .ListIds = {room_table_list::RoomVolume},
                        .OnExtra = P_GotoRaumDimensions, .ExtraHint = st[room_table_text::CalculateRoomVolume],
                        .ExtraGlyph = "SB_F6Calc"}),
             1);
    for_room(P_RowWindow(&form, y, column,
                         {.Layout = "N.X1", .Caption = st[room_table_text::HeatGenerators],
                          .InfoIds = {room_table_help::HeatGenerators}},
                         {.LinkedPage = page_id::NetworkHeaters, .WindowText = f_OpeningValueText(n, 1, 1)}),
             1);
    // Kept because the next call moves y, while the information button has to stand on the line of
    // the load.
    const std::int32_t loadY = y;
    P_LabelLeftRight(&form, y, column, f_Text1(st[room_table_text::CombustionAirLoadAllRooms]),
                     f_FmtValueUnit(vx::qPower, 1, f_LvbVbrLoad(n, "123456789")));
    room_info_button(form, loadY, room_table_help::AllRoomsLoadInfo,
                     f_InfoHintText(f_Text2(st[room_table_text::CombustionAirLoadAllRooms])));
    P_SeparatorRow(&form, y, 1);
    // For category 2 the kinds are not entered here. Where they are missing both become 2, and the
    // calculation switch is set only together with the supply kind. The rows for windows, inlets
    // and air are left out.
    if (l.LvbKategorie.Code == 2) {
        if (r1.RZulArtE.Code == -1) {
            l.MitPLBer.Code = 1;
            r1.RZulArtE.Code = 2;
        }
        if (r1.RAblArtE.Code == -1) r1.RAblArtE.Code = 2;
        return;
    }
    for_room(P_RowCheck(&form, y, column,
                        {.Layout = "N.C", .Caption = st[room_table_text::Windows], .Value = &r1.xRFenVorhE,
                         .InfoIds = {room_table_help::Windows}, .OnCommit = P_LvbInputChangedAll}),
             1);
    inlet_picture(form, n, y);
    // The height of the inlet row, kept for its information button, since the row moves y on.
    const std::int32_t inletY = y;
    for_room(P_RowWindow(&form, y, column,
                         {.Layout = "N.X1", .Caption = f_Text2(st[room_table_text::OutsideAirInlet]),
                          .InfoIds = {room_table_help::OutsideAirInlet}},
                         {.LinkedPage = page_id::NetworkAirConnection, .WindowText = f_LvbOpeningList(n, 1)}),
             1);
    room_info_button(form, inletY, room_table_help::OutsideAirInletInfo,
                     f_InfoHintText(f_Text2(st[room_table_text::OutsideAirInlet])));
    P_HalfRow(y);
    for_room(P_RowWindow(&form, y, column,
                         {.Layout = "N.X1", .Caption = st[room_table_text::SupplyAir],
                          .InfoIds = {room_table_help::SupplyAir}},
                         {.LinkedPage = page_id::NetworkSupplyAir, .WindowText = f_OpeningLine(1, n, 1, 1)}),
             1);
    for_room(P_RowWindow(&form, y, column,
                         {.Layout = "N.X1", .Caption = st[room_table_text::ExhaustAir],
                          .InfoIds = {room_table_help::ExhaustAir}},
                         {.LinkedPage = page_id::NetworkExhaustAir, .WindowText = f_OpeningLine(2, n, 1, 1)}),
             1);
    for_room(P_RowWindow(&form, y, column,
                         {.Layout = "N.X1", .Caption = st[room_table_text::AirDemand],
                          .InfoIds = {room_table_help::AirDemand}},
                         {.LinkedPage = page_id::NetworkAirDemand, .WindowText = f_RoomFlowText(n, 1, true)}),
             1);
}

// Builds the table for a network of several rooms: the row of the inlets, the headings and nine
// room lines, with y left below the last one.
void P_AddLvbRoomTable(TvxForm& form, int n, std::int32_t& y, std::int32_t column)
{
    y -= 8;
    P_SeparatorRow(&form, y, 1);
    // The page form holds ten pictures: the use, the house and the eight
    // link pictures of the detailed view fill them, so the inlet row of the
    // room table goes without its picture (the row names the inlets).
    if (LvbViewMode != 1) inlet_picture(form, n, y);
    const std::int32_t inletY = y;
    P_RowWindow(&form, y, column,
                {.Layout = "N.12", .Caption = f_Text2(st[room_table_text::OutsideAirInlet]),
                 .InfoIds = {room_table_help::OutsideAirInlet}},
                {.LinkedPage = page_id::NetworkAirConnectionEntry, .WindowText = f_LvbOpeningCaption(n)});
    room_info_button(form, inletY, room_table_help::OutsideAirInletInfo,
                     f_InfoHintText(f_Text2(st[room_table_text::OutsideAirInlet])));
    P_QuarterRow(y);
    // The space for the headings is only reserved here. They are drawn after the room lines, at
    // this remembered height.
    const std::int32_t headingTop = y;
    y += kHeadingSpace;
    const std::int32_t bodyTop = y;
    // Worked out once for the whole table, since it compares the doors of all rooms and is the
    // same for each line.
    const bool differ = f_LvbDoorGroupsDiffer(n);
    // The target rows show the names the links point to.
    if (LvbViewMode == 1) P_FillLvbRoomLabels(n);
    // All nine lines are built, including those of rooms without a name, as these are the places
    // where a room can be added.
    for (int i = 1; i <= 9; ++i) {
        room_line(form, n, i, y, differ);
        P_NextRow(y);
    }
    headings(form, n, headingTop);
    // The two bands meet 2 pixels above the first room line, so there is no gap between headings
    // and lines.
    P_RowBand(&form, headingTop - 2, bodyTop - 2, vx::gForms.Colours.TableBand, false);
    P_RowBand(&form, bodyTop - 2, y, vx::gForms.Colours.Page, false);
}

void P_FillRVerbZuList()
{
    // Fills the targets a room can be linked to. The code of each line is the room number, the
    // same 1 to 9 that room_line accepts as a target.
    AwWorkList.clear();
    const int n = f_CurrentLvb(), current = f_CurrentRaum();
    for (int i = 1; i <= 9; ++i) {
        // A room cannot be linked to itself. For the installation room this also skips the line
        // "-2" that otherwise follows room 1.
        if (i == current) continue;
        // Both code and text are needed for a name. A named room shows its name with the general
        // label in brackets; any other shows the label alone.
        const bool named = room(n, i).RBezE.Code >= 0 && !room(n, i).RBezE.Text.empty();
        const std::string label = named ? f_LvbRoomLabel(n, i) : f_RoomLabel(n, i);
        const std::string second = named ? "(" + f_RoomLabel(n, i) + ")" : std::string();
        AwWorkList.push_back(std::to_string(i) + ";;00;;;;" + label + ";" + second + ";;;;");
        if (i == 1) AwWorkList.push_back("-2");
    }
}

bool f_RaumHasDoorLink(int n, int i)
{
    // -1 is no link at all, not a door below code 30.
    const std::int32_t code = room(n, i).RVerbArtE.Code;
    // The room must exist too, because a room whose name was removed may still hold the kind of
    // its old link.
    return vx::lvb_room_exists(n, i) && code >= 0 && f_IsRVerbDoorCode(code);
}

// Tells whether the doors of the network belong to different groups, the group being the kind
// without its last digit: 21 and 26 are both group 2, 16 is group 1.
bool f_LvbDoorGroupsDiffer(int n)
{
    int group = -1;
    for (int i = 1; i <= 9; ++i) {
        if (!f_RaumHasDoorLink(n, i)) continue;
        const int g = room(n, i).RVerbArtE.Code / 10;
        // Comparing with the door before is enough, because all earlier ones were equal or the
        // loop would have ended. With no door or only one the answer is false.
        if (group >= 0 && g != group) return true;
        group = g;
    }
    return false;
}

void P_CopyDoorKindToRooms()
{
    const int n = f_CurrentLvb(), r = f_CurrentRaum();
    // Without a door in the current room there is no kind to pass on, and the others stay as they
    // are.
    if (!f_RaumHasDoorLink(n, r)) return;
    const std::int32_t c = room(n, r).RVerbArtE.Code;
    for (int j = 1; j <= 9; ++j) {
        // Rooms linked in another way keep their link; only doors are changed.
        if (j == r || !f_RaumHasDoorLink(n, j)) continue;
        std::int32_t& code = room(n, j).RVerbArtE.Code;
        // Below 100 only the group is passed on and each door keeps its last digit: from 11, a 26
        // becomes 6 + 10 = 16. From 100 on the whole kind is copied.
        code = c >= 100 ? c : code % 10 + (c / 10) * 10;
        // 22 and 27 name no door of the list: they fall back to the plain
        // and the open door of that group.
        if (code == 22) code = 21;
        // For example, copying from 21 to a 17 first gives 27 and then 26, while a 12 gives 22 and
        // then 21.
        if (code == 27) code = 26;
    }
    P_RefreshPage(false, nullptr);
    P_LvbInputChanged();
}

/*
 * Builds the overview page of one combustion-air network, from its selection down to the print
 * footer. PA_LvbOverview settles which network is shown and then draws from top to bottom, handing
 * one y position from helper to helper. The network's category steers the page: 2 leaves out the
 * building rows, and 3 brings the room table and the view button in place of the single-room
 * block. The rows are bound to the records in EDaten, and the change callbacks adjust dependent
 * fields there before they call P_LvbInputChanged.
 */
#include "air/pages/room_pages.h"
#include "core/ids/action_codes.h"

#include "air/network_model.h"
#include "air/network_queries.h"
#include "air/network_results.h"
#include "air/room_graph.h"
#include "air/pages/room_page_services.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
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
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <array>

namespace {
// The texts of the page, by their number in the text table.
namespace network_overview_text {
constexpr int InstallationRoom = 283;          // Installation room
constexpr int Print = 663;                     // Print|Creating the printout
constexpr int HouseType = 1157;                // House type|House type of the air network
constexpr int CombustionAirNetwork = 1164;     // Combustion-air network
constexpr int Note = 1185;                     // Note|Notes
constexpr int Category = 1300;                 // Category|Category
constexpr int RoomSequence = 1531;             // Room sequence
constexpr int AirTightnessBuildingN50 = 1668;  // Air tightness of the building n50
constexpr int Use = 1828;                      // Use|Use of the building
constexpr int View = 2486;                     // View|Show the rooms
constexpr int RoomView = 2487;                 // Room view
constexpr int CombustionAirSupplyProof = 2497; // Combustion-air supply proof
constexpr int ShowOutsideAirInlets = 2752;     // Show the outside-air inlets
constexpr int ShowAirDucts = 2754;             // Show the air ducts
} // namespace network_overview_text

// The help topics (F1) of the rows.
namespace network_overview_help {
constexpr std::int32_t CombustionAirSupplyProof = 11000;
constexpr std::int32_t Print = 11002;
constexpr std::int32_t Category = 11010;
constexpr std::int32_t Use = 11080;
constexpr std::int32_t HouseType = 11090;
constexpr std::int32_t AirTightnessBuildingN50 = 11095;
} // namespace network_overview_help

// The selection lists of the rows.
namespace network_overview_list {
constexpr std::int32_t LoadedNetworks = 1;
constexpr std::int32_t Category = 11010;
constexpr std::int32_t Use = 11080;
constexpr std::int32_t HouseType = 11090;
constexpr std::int32_t AirTightnessBuildingN50 = 11095;
} // namespace network_overview_list

// The messages of the page.
namespace network_overview_message {
constexpr std::int64_t RoomAirUpTo50kW = 42050;       // Up to 50 kW total nominal output the room-air network is usu...
constexpr std::int64_t OpeningUpToOutput = 42052;     // For a total nominal output up to %% the installation room ne...
constexpr std::int64_t OwnOpeningAboveOutput = 42054; // For a total nominal output above %% the installation room ne...
} // namespace network_overview_message
} // namespace

using vx::kRoomRowColumn;
using vx::room_info_button;

namespace {

constexpr std::int32_t kRoomPicture = 432; // px: the link picture of a room line

// Hands out the stored record itself, so writing through the result changes the network. n is not
// checked; PA_LvbOverview limits it before it calls the helpers.
TLvbE& lvb(int n) { return EDaten.LvbE[n]; }

std::string power(double kw) { return f_FmtValueUnit(vx::qPower, 1, kw); }

void picture_left(TvxForm& form, std::int32_t y, const std::string& name, const std::string& hint)
{
    std::int32_t x = -12;
    P_AddPicture(&form, x, y, 48, 36, name, hint, true, vx::gForms.Colours.Page);
}

// Types 1 to 6 have a picture each, so 3 gives "Haustyp3". Type 7 has two, chosen by the use: code
// 100 gives "Haustyp7E", any other "Haustyp7M". Every other code, 0 included, falls back to
// "Haustyp8".
std::string house_picture(const TLvbE& l)
{
    const std::int32_t t = l.LvbVLHaustyp.Code;
    if (t >= 1 && t <= 6) return "Haustyp" + std::to_string(t);
    if (t == 7) return l.LvbVLNutz.Code == 100 ? "Haustyp7E" : "Haustyp7M";
    return "Haustyp8";
}

// The button shows the view it switches to, not the present one: in mode 2 it offers the room
// view, otherwise the view with inlets or ducts, depending on f_LvbHasALD.
void view_button(TvxForm& form, int n, std::int32_t y)
{
    std::string glyph, hint, label;
    if (LvbViewMode == 2) {
        glyph = "SB_F6LvbDisp1";
        hint = st[network_overview_text::View];
        label = st[network_overview_text::RoomView];
    } else {
        glyph = "SB_F6LvbDisp2";
        hint = label = st[f_LvbHasALD(n) ? network_overview_text::ShowOutsideAirInlets : network_overview_text::ShowAirDucts];
    }
    // Beside the step buttons, which take the last 54 pixels of the row.
    const std::int32_t left = form.TargetInnerWidth - 54 - 25;
    P_SpeedButton(&form, {.Top = y, .Left = left, .Glyph = glyph,
                          .Hint = f_Text2(hint) + " " + f_EncloseText("F6", "(", ")"), .Action = action_code::NetworkViewMode});
    std::int32_t ly = y + 4;
    P_Label(&form, ly, left, f_Text1(label), 0, vx::gForms.Colours.LabelText, 0, 'L', true, 0);
}

// Draws the rows that describe the network and its building, and corrects older or unsuitable
// values in the record on the way. Each correction stands before the picture and the row that read
// the value.
void overview_rows(TvxForm& form, int n, std::int32_t& y)
{
    TLvbE& l = lvb(n);
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.12", .Caption = st[network_overview_text::CombustionAirSupplyProof],
                 .Value = &EDaten.LvbAuswahl, .InfoIds = {network_overview_help::CombustionAirSupplyProof},
                 .OnList = P_FillLvbList},
                {.LowestCode = 1, .HighestCode = 30, .ListIds = {network_overview_list::LoadedNetworks}});
    P_HalfRow(y);
    // The info button and the pictures are placed after or beside a row whose builder moves y on,
    // so the top of the row is remembered in rowY each time.
    std::int32_t rowY = y;
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.12", .Caption = st[network_overview_text::Category], .Value = &l.LvbKategorie,
                 .InfoIds = {network_overview_help::Category},
                 .OnCommit = P_LvbKategorieChanged},
                {.LowestCode = 1, .HighestCode = 3, .ListIds = {network_overview_list::Category}});
    room_info_button(form, rowY, network_overview_help::Category,
                     f_InfoHintText(f_Text1(st[network_overview_text::Category])));
    // A network of category 2 has no rows for use, house type or air tightness. The caller makes
    // up for the missing height by moving y down to the fixed start of the room block.
    if (l.LvbKategorie.Code == 2) return;

    P_QuarterRow(y);
    rowY = y;
    picture_left(form, rowY, l.LvbVLNutz.Code == 100 ? "NutzungE" : "NutzungM", f_Text2(st[network_overview_text::Use]));
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X2", .Caption = st[network_overview_text::Use], .Value = &l.LvbVLNutz,
                 .InfoIds = {network_overview_help::Use},
                 .OnCommit = P_LvbNutzChanged},
                {.LowestCode = 1, .HighestCode = 999, .ListIds = {network_overview_list::Use}});
    room_info_button(form, rowY, network_overview_help::Use, f_InfoHintText(f_Text1(st[network_overview_text::Use])));

    P_QuarterRow(y);
    // Codes 71 and 72 are folded into 7. The split of type 7 is then made by the use, as
    // house_picture does it, so this has to happen before the picture is chosen.
    if (l.LvbVLHaustyp.Code == 71 || l.LvbVLHaustyp.Code == 72) l.LvbVLHaustyp.Code = 7;
    // A value marked with '%' is not converted but replaced by 3.0 with kind '-' and unit 1. After
    // that the condition no longer holds, so a value entered later is kept.
    if (l.LvbN50.Kind == '%') {
        l.LvbN50.Value = 3.0;
        l.LvbN50.Kind = '-';
        l.LvbN50.Unit = 1;
    }
    rowY = y;
    picture_left(form, rowY + 40, house_picture(l), f_Text2(st[network_overview_text::HouseType]));
    P_RowSelect(&form, y, kRoomRowColumn,
                // The house types are long: the field reaches to the info
                // button unless the air change rate stands beside it.
                {.Layout = l.LvbVLHaustyp.Code == 8 ? "N.12" : "N.X2", .Caption = st[network_overview_text::HouseType],
                 .Value = &l.LvbVLHaustyp,
                 .InfoIds = {network_overview_help::HouseType},
                 .OnCommit = P_LvbInputChanged},
                {.LowestCode = 1, .HighestCode = 999, .ListIds = {network_overview_list::HouseType},
                 .ListFilter = f_HaustypListFilter(l.LvbVLNutz.Code)});
    room_info_button(form, rowY, network_overview_help::HouseType,
                     f_InfoHintText(f_Text1(st[network_overview_text::HouseType])));
    // Only house type 8 has the air tightness entered by hand. The field gets a copy of rowY as
    // its position, so it stands on the house type's line and y is not moved a second time.
    if (l.LvbVLHaustyp.Code == 8) {
        std::int32_t sameLine = rowY;
        P_RowReal(&form, sameLine, kRoomRowColumn + 18,
                  {.Layout = "N.R.E", .Caption = st[network_overview_text::AirTightnessBuildingN50], .Value = &l.LvbN50,
                   .InfoIds = {network_overview_help::AirTightnessBuildingN50},
                   .OnCommit = P_LvbInputChanged},
                  {.RangeLow = 0, .RangeHigh = 100, .MinValue = 0,
                   .MaxValue = vx::range_max(vx::TRange::AirTightnessN50),
                   .ListIds = {network_overview_list::AirTightnessBuildingN50}});
    }
}

// Draws the print check row and a note whose label and message follow the category. Categories 2
// and 3 put their limit, 50 or 100 kW, into the message in place of the marker; any other code
// gets the message for a single installation room.
void footer(TvxForm& form, int n, std::int32_t& y)
{
    P_SeparatorRow(&form, y, 1);
    P_RowCheck(&form, y, kRoomRowColumn,
               {.Layout = "N.C", .Caption = st[network_overview_text::Print], .Value = &lvb(n).Vbrluftnachweis,
                .InfoIds = {network_overview_help::Print}});
    P_HalfRow(y);
    std::string label, note;
    switch (lvb(n).LvbKategorie.Code) {
    case 2:
        label = st[network_overview_text::CombustionAirNetwork];
        note = f_MeldText(network_overview_message::OpeningUpToOutput);
        vx::replace_first(note, "%%", power(50));
        break;
    case 3:
        label = st[network_overview_text::RoomSequence];
        note = f_MeldText(network_overview_message::OwnOpeningAboveOutput);
        vx::replace_first(note, "%%", power(100));
        break;
    default:
        label = st[network_overview_text::InstallationRoom];
        note = f_MeldText(network_overview_message::RoomAirUpTo50kW);
        break;
    }
    // The note takes the rest of the line and wraps at the page's edge.
    const std::int32_t noteX = kRoomRowColumn * 12;
    // The label uses a copy of y, so that the note beside it starts on the same line.
    std::int32_t ly = y;
    P_Label(&form, ly, 12, "[@F+]" + f_Text1(st[network_overview_text::Note]) + ": " + f_Text1(label), 0,
            vx::gForms.Colours.LabelText, 1,
            'R', true, 0);
    P_Label(&form, y, noteX, note, 0, vx::gForms.Colours.LabelText, 0, 'R', true, 0);
}

} // namespace

// Fills the shared work list with one entry per network, from the highest number down to 1. The
// number is the first field and the title the seventh, so the count of semicolons matters. It is
// the list callback of the selection row and is also called directly by PA_LvbOverview.
void P_FillLvbList()
{
    AwWorkList.clear();
    for (int n = f_WARaumCount(); n >= 1; --n)
        AwWorkList.push_back(std::to_string(n) + ";;00;;;;" + f_LetterTitleA(n) + ";;;;;");
}

// The filter has only two forms, so any use other than 100 is treated like 200.
std::string f_HaustypListFilter(std::int32_t use) { return use == 100 ? "EU" : "MU"; }

// Keeps the house type in step with the use. Under use 100 the types 2, 4, 6 and 7 become 1; under
// use 200 the types 1, 3, 5 and 7 become 2. For example, type 4 turns into 1 after a change to use
// 100, while 3 stays. Type 8 is left alone under both.
void P_LvbNutzChanged()
{
    TLvbE& l = lvb(f_CurrentLvb());
    const std::int32_t t = l.LvbVLHaustyp.Code;
    if (l.LvbVLNutz.Code == 100 && (t == 2 || t == 4 || t == 6 || t == 7)) l.LvbVLHaustyp.Code = 1;
    if (l.LvbVLNutz.Code == 200 && (t == 1 || t == 3 || t == 5 || t == 7)) l.LvbVLHaustyp.Code = 2;
    P_LvbInputChanged();
}

void P_LvbKategorieChanged()
{
    // Category 3 is the one with a view button, and it starts in view mode 1 whatever mode was set
    // before. The mode is set before P_LvbInputChanged, so that the change is processed with the
    // new value.
    if (lvb(f_CurrentLvb()).LvbKategorie.Code == 3) LvbViewMode = 1;
    P_LvbInputChanged();
}

void PA_LvbOverview(TvxForm& form)
{
    const int rooms = f_WARaumCount();
    int n = EDaten.LvbAuswahl.Code;
    // A selection outside the existing networks falls back to 1, as does one above 30, the highest
    // number the selection row accepts. With no networks at all, n is 1 as well.
    if (n < 1 || n > rooms || n > 30) n = 1;
    P_LvbSetBezugsWerz(n);
    const std::int32_t lh = f_LineHeight();
    std::int32_t band = kRoomRowColumn;
    // The room table reaches to column 45 and its last field.
    P_PageGeometry(form, -1, -1, lvb(n).LvbKategorie.Code == 3 ? 56 : -1, -1, band, true);
    std::int32_t y = 12;
    // The room block and the footer have fixed starts, so they do not jump when rows above them
    // come or go. With a line height of 20 the block starts at 140 and the footer at 440.
    const std::int32_t blockY = y + 7 * lh - 12;
    const std::int32_t footerY = blockY + 15 * lh;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    if (lvb(n).LvbKategorie.Code == 3) view_button(form, n, y);

    PageCaptionOverride = f_LvbOverviewTitle(n);
    P_SetMuendungFirstVbr(1);
    // The checked number is written back, so the selection row shows the network that is really
    // drawn. The list is filled next because the text of the selection is then looked up in it.
    EDaten.LvbAuswahl.Code = n;
    P_FillLvbList();
    std::string text;
    P_AuswahlTextFromCurrentList(EDaten.LvbAuswahl, false, text);
    EDaten.LvbAuswahl.Text = text;

    overview_rows(form, n, y);
    // Taking the larger value keeps the fixed start for short content but lets longer rows push
    // the block down instead of being overdrawn. The footer is placed in the same way.
    y = std::max(y, blockY);
    if (lvb(n).LvbKategorie.Code == 3)
        P_AddLvbRoomTable(form, n, y, kRoomRowColumn);
    else
        P_AddLvbSingleRoomBlock(form, n, y, kRoomRowColumn);
    y = std::max(y, footerY);
    footer(form, n, y);
}

// The list of installation rooms (page 49), the basic data of a network
// (page 50) and the section count of a duct (page 142), and the
// registration of every network page beyond the room pages.
#include "air/pages/network_pages.h"

#include "air/air_side_services.h"
#include "air/network_model.h"
#include "air/network_queries.h"
#include "air/openings_ducts.h"
#include "air/pages/room_page_services.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/room_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {
// The texts of the page, by their number in the text table.
namespace network_text {
constexpr int ExhaustAir = 72;              // Exhaust air
constexpr int Sections = 93;                // Sections
constexpr int OutsideAirInlet = 166;        // Outside-air inlet|Outside-air inlets
constexpr int AirConnections = 168;         // Air connections
constexpr int Dimensions = 595;             // Dimensions
constexpr int VentilationOpenings = 613;    // Ventilation openings
constexpr int Windows = 833;                // Windows
constexpr int Note = 1185;                  // Note|Notes
constexpr int Category = 1300;              // Category|Category
constexpr int Value = 1801;                 // Value
constexpr int Occupant = 1826;              // Occupant
constexpr int Network = 1827;               // Network
constexpr int RoomDesignation = 2036;       // Room designation
constexpr int SwitchRoomDesignation = 2037; // Switch the room designation
constexpr int NegativePressure = 2470;      // Negative pressure
constexpr int Present = 2565;               // present|present
constexpr int HeatGenerators = 2641;        // Heat generators
constexpr int SupplyAir = 2751;             // Supply air
constexpr int CombustionAirDuct = 2762;     // Combustion-air duct|Combustion-air ducts
} // namespace network_text

// The help topics (F1) of the rows.
namespace network_help {
constexpr std::int32_t Value = 2830;
constexpr std::int32_t Category = 11010;
constexpr std::int32_t Network = 11020;
constexpr std::int32_t NetworkDimensionsGiven = 11022;
constexpr std::int32_t Occupant = 11030;
constexpr std::int32_t RoomDesignation = 11041;
constexpr std::int32_t Windows = 11100;
constexpr std::int32_t SupplyAir = 11110;
constexpr std::int32_t PressureCalculation = 11120;
constexpr std::int32_t SupplyAirWay = 11122;
constexpr std::int32_t ExhaustAir = 11140;
constexpr std::int32_t VentilationOpenings = 11146;
constexpr std::int32_t NegativePressure = 11180;
constexpr std::int32_t OutsideAirInlet = 11439;
// This topic goes into the Tag of the info button beside the inlets' check row; the row itself
// carries OutsideAirInlet as its help topic.
constexpr std::int32_t OutsideAirInletInfo = 11219;
} // namespace network_help

// The selection lists of the rows.
namespace network_list {
// list 11040 for the designation given, 11041 for the alternative one
constexpr std::int32_t RoomDesignations = 11040;
constexpr std::int32_t SectionCounts = 104;
constexpr std::int32_t Category = 11010;
constexpr std::int32_t Network = 11020;
constexpr std::int32_t SupplyAir = 11110;
constexpr std::int32_t ExhaustAir = 11140;
constexpr std::int32_t NegativePressure = 11180;
} // namespace network_list

// The messages of the page.
namespace network_message {
constexpr std::int64_t NoExhaustWithoutSupply = 22060;     // Without supply air there can be no exhaust air either....
constexpr std::int64_t HeaterRoomSealed = 40310;           // The heat generator is room-sealed and needs no combusti...
constexpr std::int64_t HeatersRoomSealed = 40312;          // The heat generators are room-sealed and need no combust...
constexpr std::int64_t NoCombustionAirProofNeeded = 40314; // No combustion-air proof is needed.
constexpr std::int64_t AirFromOtherRooms = 40320;          // The combustion air flows in from other rooms of the sam...
} // namespace network_message
} // namespace

using vx::kRoomRowColumn;

namespace {

// Draws the windows, inlets, supply and exhaust rows from y downwards and leaves y below them for
// the caller's next block. In category 2 the first two rows are left out and missing supply and
// exhaust kinds are filled in instead. The supply and exhaust rows come last in both cases, so
// they show the filled-in kinds at once.
void basics_ways(TvxForm& form, int a, std::int32_t& y)
{
    // l and r1 have to stay references into EDaten. The rows below take addresses of their fields,
    // and the defaults are written through them; with a copy those defaults would be lost when the
    // function returns.
    TLvbE& l = EDaten.LvbE[a];
    TRaumE& r1 = l.RaumE[1];
    if (l.LvbKategorie.Code == 2) {
        // Defaults are set just while the supply kind is still -1. MitPLBer is reset in the same
        // step, so a later choice by the user survives the next build of the page: the first build
        // turns -1 into 2 and sets MitPLBer to 1, the second finds 2 and leaves both alone. If the
        // user picks -1 again in this category, the next build puts 2 back.
        if (r1.RZulArtE.Code == -1) {
            l.MitPLBer.Code = 1;
            r1.RZulArtE.Code = 2;
        }
        // Tested on its own, so an exhaust kind of -1 is also filled in when a supply kind was
        // already chosen. With supply 3 and exhaust -1, supply stays 3 and exhaust becomes 2.
        if (r1.RAblArtE.Code == -1) r1.RAblArtE.Code = 2;
    } else {
        P_RowCheck(&form, y, kRoomRowColumn,
                   {.Layout = "N.X1", .Caption = f_Text(st[network_text::Windows]), .Value = &r1.xRFenVorhE,
                    .InfoIds = {network_help::Windows},
                    .OnCommit = P_LvbInputChangedAll});
        P_QuarterRow(y);
        if (f_LvbRALDVorh(a)) {
            // Before the text of the inlets' row, never on it.
            std::int32_t x = f_PictureBeforeText(form, vx::column_pixels(kRoomRowColumn),
                                                 f_Text(st[network_text::OutsideAirInlet]), 48, 10);
            P_AddPicture(&form, x, y - 2, 48, 36, "ALD", f_Text(st[network_text::AirConnections]), true,
                         vx::gForms.Colours.Page);
        }
        // The picture and this button are placed relative to y before the inlets' check row is
        // added, because that row moves y on. Placed after it, they would sit beside the next row.
        // The button hangs on the right edge: with an inner width of 600 its left side is at 573.
        P_SpeedButton(&form, {.Top = y - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                              .Hint = f_InfoHintText(f_Text2(st[network_text::OutsideAirInlet])),
                              .OnClick = P_ShowRoomInfo, .Tag = network_help::OutsideAirInletInfo});
        P_RowCheck(&form, y, kRoomRowColumn,
                   {.Layout = "N.X2", .Caption = f_Text(st[network_text::OutsideAirInlet]), .Value = &l.RALDVorhE,
                    .InfoIds = {network_help::OutsideAirInlet},
                    .OnCommit = P_LvbInputChangedCb},
                   {.Text = f_Text(st[network_text::Present])});
        P_HalfRow(y);
    }
    // -1 stays a permitted code here and stands for no supply air. The next build of the page then
    // takes back the exhaust kind as well, unless category 2 fills in both.
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = f_Text(st[network_text::SupplyAir]), .Value = &r1.RZulArtE,
                 .InfoIds = {network_help::SupplyAir},
                 .OnCommit = P_LvbInputChangedCb},
                {.LowestCode = -1, .HighestCode = 99, .ListIds = {network_list::SupplyAir}, .ListFilter = "1"});
    P_QuarterRow(y);
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = f_Text(st[network_text::ExhaustAir]), .Value = &r1.RAblArtE,
                 .InfoIds = {network_help::ExhaustAir},
                 .OnCommit = P_LvbResultsChanged},
                {.LowestCode = -1, .HighestCode = 99, .ListIds = {network_list::ExhaustAir}, .ListFilter = "A"});
    P_SeparatorRow(&form, y, 1);
}

// Adds up to four independent parts: the notice for room-sealed heat generators, the link to the
// ventilation openings, the switch for the calculation with its supply way, and the pressure base.
// The last part always runs, either as an input row or as a plain update of dPLBasis, so the base
// is refreshed whichever rows are shown.
void basics_pressure(TvxForm& form, int a, std::int32_t& y)
{
    TLvbE& l = EDaten.LvbE[a];
    if (f_IsRoomAirIndependent()) {
        P_HalfRow(y);
        // Fewer than two heat generators in the room give the single singular message. From two
        // on, the plural message is followed by a blank and a second sentence, so the spacing
        // between them is made here and not in the texts.
        const std::string text =
            f_WARaumWerzCount(a) < 2 ? f_MeldText(network_message::HeaterRoomSealed)
                                     : f_MeldText(network_message::HeatersRoomSealed) + " " +
                                           f_MeldText(network_message::NoCombustionAirProofNeeded);
        // A sentence: it reads from the value column on, not as a caption.
        P_LabelRight(&form, y, kRoomRowColumn, text);
    }
    // The 3 passed to f_OpeningText belongs to the ventilation openings; the supply way further
    // down passes 1. Keep the number in step with the linked page, or the row describes one thing
    // and opens another.
    if (f_IsAirViaLvbDucts())
        P_RowWindow(&form, y, kRoomRowColumn,
                    {.Layout = "N.X1", .Caption = f_Text(st[network_text::VentilationOpenings]),
                     .InfoIds = {network_help::VentilationOpenings}},
                    {.LinkedPage = page_id::VentilationOpenings, .WindowText = f_OpeningText(3, a, 1, true, 1)});
    if (f_LvbRoom1HasAirWay(a)) {
        (void)f_LvbDPLBasis(a);
        P_RowCheck(&form, y, kRoomRowColumn,
                   {.Layout = "N.C", .Caption = f_Text(f_DataModeCaption()), .Value = &l.MitPLBer,
                    .InfoIds = {network_help::PressureCalculation}, .OnCommit = P_LvbResultsChanged});
        P_HalfRow(y);
        if (f_LvbPLBerActive(a)) {
            // State is set before f_LvbDPLBasis is called, just as in the last branch of this
            // function. The branch that offers dPLBasis for input calls the same function without
            // touching State. The result is dropped each time, since the call is made for its
            // effect.
            l.dPLBasis.State = 3;
            (void)f_LvbDPLBasis(a);
            P_LabelLeft(&form, y, kRoomRowColumn, st[network_text::Dimensions]);
            TMV* way = P_RowWindow(&form, y, kRoomRowColumn,
                                   {.Layout = "N.X", .Caption = f_OpeningKindText(1, a, 1),
                                    .InfoIds = {network_help::SupplyAirWay}},
                                   {.LinkedPage = page_id::SupplyAir, .WindowText = f_OpeningText(1, a, 1, true, 1)});
            // The row may come back as nullptr, so it is checked first. The supply way can be
            // edited once a supply kind is chosen: any code from 0 up gives 1, while -1 gives 0
            // because there is no supply way to describe.
            if (way) way->Editable = l.RaumE[1].RZulArtE.Code > -1 ? 1 : 0;
        }
    }
    if (f_LvbUsesDPLBasis(a)) {
        (void)f_LvbDPLBasis(a);
        // The upper limit of the input comes from the shared range table, so a change of the
        // permitted base pressure there reaches this row without an edit here. The base is updated
        // just before, so the row is built on the current value.
        P_RowReal(&form, y, kRoomRowColumn,
                  {.Layout = "N.R.E", .Caption = f_Text(st[network_text::NegativePressure]), .Value = &l.dPLBasis,
                   .InfoIds = {network_help::NegativePressure},
                   .OnCommit = P_LvbResultsChanged},
                  {.RangeLow = 0, .RangeHigh = 4, .MinValue = 0,
                   .MaxValue = vx::range_max(vx::TRange::BasePressureDifference),
                   .ListIds = {network_list::NegativePressure}});
        P_NextRow(y);
    } else {
        // Without an input row the base still has to be brought up to date, because the network
        // keeps using the record. Dropping this branch would leave the value from an earlier state
        // of the network in place.
        l.dPLBasis.State = 3;
        (void)f_LvbDPLBasis(a);
    }
}

// Adds the block about the network's own designation. One check row decides whether the rest
// appears: the rows for network, occupant and room designation are built just for code 2.
void basics_use(TvxForm& form, int a, std::int32_t& y)
{
    TLvbE& l = EDaten.LvbE[a];
    P_SeparatorRow(&form, y, 1);
    // The heading and the check row share one line. The heading moves its own copy ly, so y still
    // points at that line when the check row is added.
    std::int32_t ly = y;
    P_HeadingLeft(&form, ly, kRoomRowColumn, f_Text(st[network_text::Network]));
    P_RowCheck(&form, y, kRoomRowColumn,
               {.Layout = "0.X1",
                .Caption = f_Text(st[network_text::Network]) + " - " + f_Text(st[network_text::Dimensions]),
                .Value = &l.NutzEinhAngegeben,
                .InfoIds = {network_help::NetworkDimensionsGiven}, .OnCommit = P_LvbResultsChanged},
               {.Text = f_Text(st[network_text::Dimensions])});
    // Leaving here hides the rows without clearing their fields. Network, occupant and room
    // designation keep what was entered and show it again once the switch is back on 2.
    if (l.NutzEinhAngegeben.Code != 2) return;
    P_HalfRow(y);
    P_LabelLeft(&form, y, kRoomRowColumn, f_MeldText(network_message::AirFromOtherRooms));
    P_HalfRow(y);
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = f_Text(st[network_text::Network]), .Value = &l.Nutzungseinheit,
                 .InfoIds = {network_help::Network}},
                {.LowestCode = -1, .HighestCode = 9999, .ListIds = {network_list::Network}});
    P_RowString(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = f_Text(st[network_text::Occupant]), .Value = &l.Nutzer,
                 .InfoIds = {network_help::Occupant}});
    // This must be 0 or 1, as it is added to the list number: 0 gives list 11040, 1 gives 11041.
    // It also picks the picture on the extra button. Both are fixed when the row is built, so
    // after the extra button has switched the designation the page has to be built again to show
    // the other list.
    const std::int32_t alter = CommonData0.AlterRaumBez.Code;
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X1", .Caption = f_Text(st[network_text::RoomDesignation]), .Value = &l.RaumE[1].RBezE,
                 .InfoIds = {network_help::RoomDesignation},
                 .OnCommit = P_LvbRoomNameChanged},
                {.LowestCode = -1, .HighestCode = 9999, .ListIds = {network_list::RoomDesignations + alter},
                 .OnExtra = P_ToggleAlterRaumBez,
                 .ExtraHint = f_Text(st[network_text::SwitchRoomDesignation]),
                 .ExtraGlyph = f_AlterPicName(alter, 0, 1), .ListFilter = "A"});
}

} // namespace

// ---- page 49 -------------------------------------------------------------------------------

void PA_LvbAssignment(TvxForm& form)
{
    // Builds one block per installation room: a summary of its network and an input row for the
    // room's letters, side by side from the same height. The room number i ties everything
    // together, as it selects the summary, the entry in WARaumES and the network that the row's
    // button opens.
    std::int32_t band = 3;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    P_HeadingWithRule(&form, y, f_Text(st[network_text::HeatGenerators]), f_Text(st[network_text::Network]));
    // Rooms count from 1, and the list stops at 30: with 34 rooms the last four get no block.
    const std::int32_t rooms = std::min<std::int32_t>(f_WARaumCount(), 30);
    for (int i = 1; i <= rooms; ++i) {
        P_SetMuendungFirstVbr(1);
        const std::int32_t top = y;
        std::string summary;
        P_LvbSummary(i, summary);
        // The summary runs down on ly while the row moves y, both starting at top. Neither column
        // pushes the other down; the line at the end of the loop brings them together again.
        std::int32_t ly = top;
        P_LabelRightTag(&form, ly, 14, summary, i);
        TMV* row = P_RowTextWin(&form, y, 3,
                                {.Layout = "3.8", .Caption = f_Text(st[network_text::Value]),
                                 .Value = &EDaten.E2B.WARaumES[i],
                                 .InfoIds = {network_help::Value}, .OnCommit = P_WARaumLettersChanged, .LinkId = i},
                                {.LinkedPage = page_id::AirNetwork});
        // The row's button opens the basics of this installation room.
        if (row) row->PageArg1 = i;
        // Each block takes at least four rows, however short its summary.
        y = std::max({y, ly, top + 4 * f_LineHeight()});
    }
}

// ---- page 50 -------------------------------------------------------------------------------

void PA_LvbNetwork(TvxForm& form)
{
    // Builds the basics of the current network. It first puts the stored kinds in order, then adds
    // the category and the blocks for air ways, pressure and use. Building the page can therefore
    // change the record, and the corrections have to come before the rows that show those fields.
    const int a = f_CurrentLvb();
    vx::gNetworkPages.BasicsLvb = a;
    TLvbE& l = EDaten.LvbE[a];
    TRaumE& r1 = l.RaumE[1];
    std::int32_t band = kRoomRowColumn;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_LetterTitleB(a);
    // Keeps the rule that exhaust air needs supply air. With supply -1 and exhaust 2, the exhaust
    // goes back to -1 with its text, so code and text still agree, and the user gets a message.
    // The message does not return on the next build, because the exhaust kind is then already -1.
    if (r1.RZulArtE.Code == -1 && r1.RAblArtE.Code != -1) {
        r1.RAblArtE.Code = -1;
        r1.RAblArtE.Text.clear();
        P_SetMeldById(1, f_Text(st[network_text::ExhaustAir]), network_message::NoExhaustWithoutSupply);
    }
    P_SetMuendungFirstVbr(1);
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = f_DefaultLayoutCode(), .Caption = f_Text(st[network_text::Category]),
                 .Value = &l.LvbKategorie,
                 .InfoIds = {network_help::Category}, .OnCommit = P_LvbResultsChanged},
                {.LowestCode = 1, .HighestCode = 3, .ListIds = {network_list::Category}});
    P_SeparatorRow(&form, y, 1);
    P_HalfRow(y);
    // The order matters: this call may fill in the supply and exhaust kinds and MitPLBer, which
    // the pressure block reads next.
    basics_ways(form, a, y);
    basics_pressure(form, a, y);
    // std::max makes sure that the last block moves down or stays, but does not climb over the
    // rows already placed.
    y = std::max(y, f_FreeHeight(form, y, 9));
    // Categories 1 and 3 get the block; in category 2 it is left out and its stored fields are not
    // touched.
    if (l.LvbKategorie.Code != 2) basics_use(form, a, y);
}

// ---- page 142 ------------------------------------------------------------------------------

void PA_LKanSectionCount(TvxForm& form)
{
    // Edits the number of sections of one duct of the current network. LKanEditMode names the
    // duct, 1 to 3, and must be set before the page is built. With any other value the page still
    // appears, but without the count row, with an empty note and without a title of its own.
    const int n = f_CurrentLvb();
    std::int32_t band = kRoomRowColumn;
    P_PageGeometry(form, -1, -1, -1, 10, band, true);
    std::int32_t y = 12;
    const std::int32_t top = y;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    struct TMode {
        std::int32_t Caption, Info, Note;
    };
    // The entries stand in the order of the duct numbers, since k picks both the entry k - 1 and
    // the count LKSubAbs[k]. Mode 3 gives caption 613, help topic 4950, message 42204 and
    // LKSubAbs[3]. Reordering the table would put one duct's caption over another duct's count.
    static constexpr TMode kModes[] = {{2762, 4930, 42201}, {76, 4940, 42202}, {613, 4950, 42204}};
    std::string note;
    const std::int32_t k = LKanEditMode;
    if (k >= 1 && k <= 3) {
        const TMode& m = kModes[k - 1];
        PageCaptionOverride = k == 1 ? f_Text2(st[network_text::CombustionAirDuct]) + " " +
                                           f_Text2(st[network_text::Sections])
                                     : f_Text(st[m.Caption]) + " " + f_Text(st[network_text::Sections]);
        P_RowSelect(&form, y, kRoomRowColumn,
                    {.Layout = "N.X1", .Caption = st[m.Caption], .Value = &EDaten.LvbE[n].LKSubAbs[k],
                     .InfoIds = {m.Info}, .OnCommit = P_LvbInputChanged},
                    {.LowestCode = 1, .HighestCode = 3, .ListIds = {network_list::SectionCounts}});
        note = f_MeldText(m.Note);
    }
    // Keeps three lines free from top, so the separator and the note stand at the same height with
    // or without the count row, as long as that row fits. With a line height of 18 that is 12 + 54
    // = 66.
    y = std::max(y, top + 3 * f_LineHeight());
    P_SeparatorRow(&form, y, 1);
    P_LabelLeftRight(&form, y, kRoomRowColumn, "[@F+]" + f_Text1(st[network_text::Note]), note);
}

// Gives the section count page a builder named like its neighbours, which is the one registered
// below.
void PA_LvbPage142(TvxForm& form) { PA_LKanSectionCount(form); }

// Ties each network page number to the function that builds it. A new network page needs a line
// here as well as its declaration in the header.
void P_RegisterAirNetworkPages()
{
    P_RegisterPageBuilder(page_id::InstallationRoomAssignment, PA_LvbAssignment);
    P_RegisterPageBuilder(page_id::AirNetwork, PA_LvbNetwork);
    P_RegisterPageBuilder(page_id::SupplyAir, PA_LvbPage51);
    P_RegisterPageBuilder(page_id::SupplyAirResistances, PA_LvbPage52);
    P_RegisterPageBuilder(page_id::AirDuctOpening, PA_LvbPage53);
    P_RegisterPageBuilder(page_id::ExhaustAir, PA_LvbPage54);
    P_RegisterPageBuilder(page_id::ExhaustAirResistances, PA_LvbPage55);
    P_RegisterPageBuilder(page_id::OutsideOpening, PA_LvbPage56);
    P_RegisterPageBuilder(page_id::VentilationOpenings, PA_LvbPage57);
    P_RegisterPageBuilder(page_id::VentilationOpeningResistances, PA_LvbPage58);
    P_RegisterPageBuilder(page_id::VentilationOpening, PA_LvbPage59);
    P_RegisterPageBuilder(page_id::NetworkSupplyAir, PA_LvbPage131);
    P_RegisterPageBuilder(page_id::NetworkAirConnections, PA_LvbPage132);
    P_RegisterPageBuilder(page_id::NetworkAirConnection, PA_LvbPage133);
    // The same builder serves two page numbers: NetworkAirConnections above and this one. A change
    // to PA_LvbPage132 therefore shows on both pages.
    P_RegisterPageBuilder(page_id::NetworkAirConnectionEntry, PA_LvbPage132);
    P_RegisterPageBuilder(page_id::NetworkAirConnectionDetail, PA_LvbPage135);
    P_RegisterPageBuilder(page_id::NetworkSupplyAirResistances, PA_LvbPage136);
    P_RegisterPageBuilder(page_id::NetworkAirDuctOpening, PA_LvbPage137);
    P_RegisterPageBuilder(page_id::NetworkExhaustAir, PA_LvbPage138);
    P_RegisterPageBuilder(page_id::NetworkExhaustAirResistances, PA_LvbPage139);
    P_RegisterPageBuilder(page_id::NetworkOutsideOpening, PA_LvbPage140);
    P_RegisterPageBuilder(page_id::NetworkAirDemand, PA_LvbPage141);
    P_RegisterPageBuilder(page_id::NetworkSections, PA_LvbPage142);
    P_RegisterPageBuilder(page_id::NetworkResults, PA_LvbResults);
    P_RegisterPageBuilder(page_id::NetworkResultDetails, PA_LvbResultDetails);
}

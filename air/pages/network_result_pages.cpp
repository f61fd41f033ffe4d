// The two result pages of a combustion-air network: the proof table of the
// summary or of one room group (143), with the proposals that lead to the
// input fixing a failed group, and the rooms of the chosen group (144).
#include "air/pages/network_pages.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"

#include "air/network_model.h"
#include "air/network_queries.h"
#include "air/pages/network_tables.h"
#include "air/room_graph.h"
#include "air/pages/room_page_services.h"
#include "air/pages/room_pages.h"
#include "calc/record/calc_data.h"
#include "calc/results/result_rows.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/topology/installation_topology.h"
#include "ui/editor/pane_helpers.h"
#include "core/notices/notices.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "shell/window/actions.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
#include "texts/info/help_texts.h"
#include "texts/languages/languages.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/result_page_lines.h"

#include <algorithm>
#include <sstream>

namespace {
// The texts of the page, by their number in the text table.
namespace network_result_text {
constexpr int ExhaustAir = 81;                 // Exhaust air
constexpr int OutsideAirInlet = 167;           // Outside-air inlet|Outside-air inlets
constexpr int Results = 593;                   // Results
constexpr int Dimensions = 595;                // Dimensions
constexpr int Print = 663;                     // Print|Creating the printout
constexpr int Support = 753;                   // Support
constexpr int Display = 778;                   // Display
constexpr int Optimisation = 785;              // Optimisation
constexpr int ResultsWithPlural = 787;         // Results|Results
constexpr int Windows = 836;                   // Windows
constexpr int CombustionAirLoad = 861;         // Combustion-air load
constexpr int Whole = 988;                     // whole
constexpr int Information = 1253;              // Information
constexpr int NotesAirBalance = 1254;          // Notes on the air balance
constexpr int NotesCombustionAirSupply = 1255; // Notes on the combustion-air supply
constexpr int List = 1462;                     // List
constexpr int Output = 1753;                   // Output
constexpr int Room = 2077;                     // Room
constexpr int CombustionAir = 2203;            // Combustion air
constexpr int CombustionAirDuct = 2209;        // Combustion-air duct
constexpr int Overview = 2439;                 // Overview|Overview
constexpr int View = 2486;                     // View|Show the rooms
constexpr int Link = 2491;                     // Link
constexpr int Volume = 2552;                   // Volume
constexpr int CombustionAirChoice = 2607;      // Combustion air
constexpr int ShowOutsideAirInlets = 2752;     // Show the outside-air inlets
constexpr int ShowAirDucts = 2754;             // Show the air ducts
constexpr int SupplyAir = 2767;                // Supply air
constexpr int ExhaustAirFlow = 2776;           // Exhaust-air flow
constexpr int AirSufficient = 2205;            // Combustion air sufficient
constexpr int AirNotSufficient = 2207;         // Combustion air not sufficient
constexpr int SupplyEnsured = 2211;            // Supply ensured
constexpr int SupplyNotEnsured = 2213;         // Supply not ensured
} // namespace network_result_text

// The help topics (F1) of the rows.
namespace network_result_help {
constexpr std::int32_t Notices = 850;
constexpr std::int32_t OptimisationChoice = 9270;
constexpr std::int32_t Display = 12000;
} // namespace network_result_help

// The selection lists of the rows.
namespace network_result_list {
// Used by the rows that have an OnList routine. Those routines put their lines into AwWorkList, so
// this number stands for no fixed list of the text table.
constexpr std::int32_t LoadedLines = 1;
// The code of CommonData0.AlterRaumBez is added to this number: code 0 reads list 11040, code 1
// reads list 11041.
constexpr std::int32_t RoomDesignations = 11040;
constexpr std::int32_t ConnectingPieces = 11220;
} // namespace network_result_list

// The messages of the page.
namespace network_result_message {
constexpr std::int64_t ChooseNetworkForProposals = 90010; // Choose a room network to see its proposals.
constexpr std::int64_t EnterRoomVolume = 80010;           // Enter the volume of the installation room.
constexpr std::int64_t LinkRoom = 80020;                  // Link the room to the previous room.
constexpr std::int64_t ChooseSupplyKind = 80030;          // Choose the kind of supply air of the installation room.
constexpr std::int64_t EnterSupplyOpening = 80040;        // Enter the cross-section of the supply opening.
constexpr std::int64_t EnterSupplyDuct = 80050;           // Enter the cross-section of the supply duct.
constexpr std::int64_t EnterSupplyDuctLength = 80052;     // Enter the length of the supply duct.
constexpr std::int64_t OutletResistanceMissing = 30000;   // The resistance coefficient of the outlet is missing.
constexpr std::int64_t ChooseExhaustKind = 80060;         // Choose the kind of exhaust air of the installation room.
constexpr std::int64_t EnterExhaustOpening = 80070;       // Enter the cross-section of the exhaust opening.
constexpr std::int64_t EnterExhaustDuct = 80080;          // Enter the cross-section of the exhaust duct.
constexpr std::int64_t EnterExhaustDuctLength = 80082;    // Enter the length of the exhaust duct.
constexpr std::int64_t CheckExhaustKind = 80090;          // Check the kind of exhaust air of the installation room.
constexpr std::int64_t LetProgramSize = 80100;            // Let the program size the combustion-air supply.
} // namespace network_result_message
} // namespace

using vx::kRoomRowColumn;

namespace {

// Pixels from one small button to the next. The buttons are placed from right to left, and whoever
// places one subtracts this from x for the one after it.
constexpr std::int32_t kButtonStep = 27;
// Each proposal line carries this same code, so the code does not tell which proposal was chosen;
// the six fields at the end of the line do. It is also the upper limit of the proposal row.
constexpr std::int32_t kProposal = 100000;

// Answers 0 when the choice lies outside 1 to f_WARaumCount() or above 30. Callers test for 0
// before they index EDaten.LvbE or BDaten.LvbB with the result.
int network()
{
    const int a = EDaten.LvbAuswahl.Code;
    return a >= 1 && a <= f_WARaumCount() && a <= 30 ? a : 0;
}

// A choice code holds the kind of group in its hundreds and the group number in its last two
// digits: 203 gives row 2 here and group 3 from group_of. Code 99 is the overview and gives row 0.
// The clamp keeps an odd code such as 512 at row 2.
int row_of(std::int32_t code) { return code == 99 ? 0 : std::clamp(code / 100, 0, 2); }
// The overview answers group 1 although it has no group, which fits the table of row 0 being
// stored at (0, 1). A code such as 200 is raised from group 0 to 1, so the answer can be used as
// an index from 1 to 9.
int group_of(std::int32_t code) { return code == 99 ? 1 : std::clamp(code % 100, 1, 9); }

// The range test comes first, so the overview (row 0) simply has no notices and f_LvbHinweisUsed
// is not asked about it.
bool notices_used(int a, int i) { return i >= 1 && i <= 2 && f_LvbHinweisUsed(a, i); }

void show_notices(int i)
{
    // The network is looked up when the button is pressed, not when the page was built, so the
    // text belongs to the choice valid at that moment.
    const int a = network();
    if (a == 0 || i < 1 || i > 2) return;
    P_ShowInfoText(network_result_help::Notices,
                   f_Text(st[i == 1 ? network_result_text::NotesAirBalance
                                    : network_result_text::NotesCombustionAirSupply]),
                   f_LvbHinweisText(a, i, true));
}
// Takes no arguments because it serves as the OnExtra routine of a row; the row number therefore
// has to come from the selector.
void notices_of_row() { show_notices(row_of(LvbResultSelector.Code)); }

void mail_project(TDatSB&) { P_MailProject(); }

// Builds one line of the selector list. The first field is the code the selector takes over, which
// row_of and group_of split again. A group with result 0 would get the OK picture here, so
// P_FillLvbResultChoices leaves such groups out before it calls this.
std::string group_line(int a, int i, int j)
{
    const TLvbB& B = BDaten.LvbB[a];
    const std::int32_t code = 100 * i + j;
    const std::string icon = B.GroupResult(i, j) < 0 ? "Aw_ErgNOK1" : "Aw_ErgOK1";
    const std::string rowTitle = f_Text1(f_LvbReplaceText(
        st[i == 1 ? network_result_text::CombustionAir : network_result_text::CombustionAirDuct], a));
    const std::string title = f_LvbRoomGroupTitle(a, i, j);
    // The connecting text is added only together with a title; a group without one leaves the
    // field empty instead of showing the connecting text alone.
    const std::string groupTitle = title.empty() ? std::string() : f_TextFixed929() + " " + title;
    return std::to_string(code) + ";;00;" + icon + ";;;" + rowTitle + ";" + groupTitle + ";;;";
}

// The six integer fields that end a proposal line.
bool goto_fields_of(const std::string& line, std::int32_t (&out)[6])
{
    // The line is cut at the semicolons and empty fields at its end are dropped, so extra closing
    // semicolons do not shift the six numbers.
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string f;
    while (std::getline(in, f, ';')) fields.push_back(f);
    while (!fields.empty() && fields.back().empty()) fields.pop_back();
    // The numbers are counted from the end, because the message text further forward might itself
    // contain a semicolon and change the number of fields before them.
    if (fields.size() < 6) return false;
    for (int k = 0; k < 6; ++k) {
        const std::string& s = fields[fields.size() - 6 + std::size_t(k)];
        try {
            std::size_t used = 0;
            // stoi stops at the first character that is no digit and would read "12a" as 12.
            // Comparing the characters used with the length of the field rejects that.
            out[k] = std::stoi(s, &used);
            if (used != s.size()) return false;
        } catch (...) {
            // An empty field or a number too large for an int makes stoi throw and lands here. By
            // then some of out may already be written, so the caller must not use it after a false
            // answer.
            return false;
        }
    }
    return true;
}

// Room r of network a takes part: the installation room always, the others
// when named.
bool room_in_use(int a, int r) { return r == 1 || EDaten.LvbE[a].RaumE[r].RBezE.Code >= 0; }

std::string value_text(double v) { return f_FmtFloat(f_RoundDecimals(2, v)); }
// kW as m3/h for the appliance groups.
double shown(int i, double kw) { return i == 2 ? kw * 1.6 : kw; }

// Builds the choice of group at the top of both result pages and moves y past it. It also sets up
// the step buttons and LvbDetailChoice, so the pages call it before they read the chosen row and
// group.
void selector_row(TvxForm& form, std::int32_t& y, int a, bool withNotices, bool firstLine)
{
    // The list has to be filled before the text is looked up. AwWorkList is shared with the
    // proposal row and may still hold the lines of that one.
    P_FillLvbResultChoices();
    std::string text;
    P_AuswahlTextFromCurrentList(LvbResultSelector, firstLine, text);
    // A group no longer listed still names itself rather than showing "?".
    const std::int32_t code = LvbResultSelector.Code;
    if ((text.empty() || text == "?") && code != 99) {
        const int i = row_of(code), j = group_of(code);
        const std::string title = f_LvbRoomGroupTitle(a, i, j);
        text = f_Text1(f_LvbReplaceText(
                   st[i == 1 ? network_result_text::CombustionAir : network_result_text::CombustionAirDuct], a)) +
               (title.empty() ? std::string() : " " + f_TextFixed929() + " " + title);
    }
    LvbResultSelector.Text = text;
    // Choosing a group or a proposal changes what the page shows, not the project.
    P_MarkViewChoice(&LvbResultSelector);
    P_MarkViewChoice(&LvbOptiChoice);
    // The notice button depends on two things: the page must ask for it, and the chosen kind of
    // group must have notices. Without both, the row gets no extra routine, hint or picture.
    const bool notice = withNotices && notices_used(a, row_of(LvbResultSelector.Code));
    P_RowSelect(&form, y, kRoomRowColumn,
                {.Layout = "N.X4", .Caption = st[network_result_text::Display], .Value = &LvbResultSelector,
                 .InfoIds = {network_result_help::Display},
                 .OnCommit = P_LvbResultSelectorChanged, .OnList = P_FillLvbResultChoices},
                {.LowestCode = 99, .HighestCode = 299, .ListIds = {network_result_list::LoadedLines},
                 .OnExtra = notice ? notices_of_row : NoCallback,
                 .ExtraHint = notice ? f_Text(st[network_result_text::Information]) : std::string(),
                 .ExtraGlyph = notice ? "SB_Info" : ""});
    // The step buttons walk the listed choices.
    vx::gNavigation.PageListValue = &LvbResultSelector;
    // The codes are copied up to the first 0, which ends the used part of the array. With groups
    // 101 and 203 listed, the buttons walk 99, 101, 203.
    vx::gNavigation.PageListValues.clear();
    for (int k = LvbResultSelectorCodes.lo; k <= LvbResultSelectorCodes.hi && LvbResultSelectorCodes[k] != 0; ++k)
        vx::gNavigation.PageListValues.push_back(LvbResultSelectorCodes[k]);
    // Kept equal to the selector here as well as in P_LvbResultSelectorChanged, so that building
    // the page is enough to bring the two into step.
    LvbDetailChoice = LvbResultSelector.Code;
}

// Sets the columns of the proof table: the first two tabs stand on the column of the input rows,
// the next five on the fixed columns below, and the rest are 0.
void set_grid_columns()
{
    ResultTabs.fill(0);
    ResultTabs[0] = ResultTabs[1] = kRoomRowColumn;
    const double ends[] = {16, 29, 35, 41, 45};
    for (int k = 0; k < 5; ++k) ResultTabs[2 + k] = ends[k];
}

// A cell of the room table: on one line from its column, cut at the next
// column (span columns on; 0 to the right edge) with its whole text as hint.
void label_at(TvxForm& form, std::int32_t y, std::int32_t column, const std::string& text, bool bold = false,
              std::int32_t span = 0)
{
    // P_Label takes its height by reference, so it is given a copy and the caller's row stays
    // where it is.
    std::int32_t ly = y;
    const std::int32_t used = form.Labels.Used;
    P_Label(&form, ly, column * 12, bold ? "[@F+]" + text : text, 0, vx::gForms.Colours.LabelText, 0, 'R', true,
            255);
    // An unchanged count means that no label was added. The last label would then belong to
    // another cell and must not be cut.
    if (span <= 0 || form.Labels.Used == used) return;
    TTextLabel& l = form.Labels[form.Labels.Used];
    // A column is 12 pixels wide and 4 pixels stay free before the next cell: a span of 3 columns
    // leaves 3 * 12 - 4 = 32 pixels.
    const std::int32_t room = span * 12 - 4;
    if (l.Width() <= room) return;
    l.SetBounds(l.Left(), l.Top(), room, l.Height());
    l.SetHint("#T0" + l.Caption());
}

// The column after the given one in a row of the room table.
std::int32_t span_to(const std::vector<std::int32_t>& columns, std::int32_t column)
{
    // The columns need not be sorted, since the nearest larger one is searched for. With 18, 44,
    // 50 and 22, column 18 ends at 22 and gets a span of 4. The last column gets 0, which label_at
    // takes as no limit.
    std::int32_t next = 0;
    for (const std::int32_t c : columns)
        if (c > column && (next == 0 || c < next)) next = c;
    return next == 0 ? 0 : next - column;
}

std::string symbol(int id)
{
    std::string s;
    P_FormulaSymbol(id, 0, s);
    return s;
}

// Writes the headings of the room table. The column numbers must agree with those in
// result_room_line, because each heading stands over the cells drawn there.
void header_block(TvxForm& form, std::int32_t y, int a, int i)
{
    const bool inlets = f_LvbHasALD(a);
    const bool view2 = LvbViewMode == 2;
    struct TCol {
        std::int32_t Column;
        std::string Caption, Unit;
    };
    std::vector<TCol> cols{{3, f_Text(st[network_result_text::Room]), ""}, {11,
                                      f_Text(st[network_result_text::Windows]), ""}, {14,
                                      f_Text(st[network_result_text::Volume]), "m\xB3"},
                           {18, f_Text(st[network_result_text::Output]), "kW"}};
    // Only kind 2 has this column. The totals line writes its value to the same column 22.
    if (i == 2) cols.push_back({22, f_Text(st[network_result_text::CombustionAirLoad]), "kW"});
    // View 1 shows how the rooms are linked, view 2 their openings and air flows. Both use the
    // space between columns 26 and 44, so only one fits at a time.
    if (!view2) {
        cols.push_back({26, f_Text(st[network_result_text::Link]), ""});
    } else {
        if (inlets) cols.push_back({26, f_Text(st[network_result_text::OutsideAirInlet]), "m\xB3/h"});
        cols.push_back({30, f_Text(st[network_result_text::SupplyAir]), ""});
        cols.push_back({34, f_Text(st[network_result_text::ExhaustAir]), ""});
        cols.push_back({38, f_Text(st[network_result_text::ExhaustAirFlow]), "m\xB3/h"});
    }
    const std::string unit = i == 2 ? "m\xB3/h" : "kW";
    cols.push_back({44, symbol(i == 2 ? 17025 : 17020), unit});
    cols.push_back({50, symbol(i == 2 ? 17015 : 17010), unit});
    // All columns are gathered before the first heading is drawn, because span_to needs the
    // neighbour to the right of each.
    std::vector<std::int32_t> columns;
    for (const TCol& c : cols) columns.push_back(c.Column);
    for (const TCol& c : cols) {
        label_at(form, y, c.Column, c.Caption, true, span_to(columns, c.Column));
        // The unit goes on a second line, moved up 4 pixels to sit closer to its heading. The page
        // reserves 52 pixels for both.
        if (!c.Unit.empty()) label_at(form, y + f_LineHeight() - 4, c.Column, c.Unit, false, span_to(columns, c.Column));
    }
}

// Draws one room. Number, name and basic data appear whether or not the room belongs to group j;
// the results on the right appear only for members of that group.
void result_room_line(TvxForm& form, std::int32_t y, int a, int i, int j, int r)
{
    const TLvbE& l = EDaten.LvbE[a];
    const TRaumE& room = l.RaumE[r];
    const TRaumB& B = BDaten.LvbB[a].RaumB[r];
    std::string links;
    P_RaumLinkLetters(a, i, r, links);
    // links holds the numbers of the groups as single digits, so group 3 is found as the character
    // '3'. This works because group_of answers no more than 9.
    const bool member = links.find(static_cast<char>('0' + j)) != std::string::npos;
    // These columns only set where a text is cut. Column 22 may be added at the end, as span_to
    // does not rely on the order.
    std::vector<std::int32_t> columns{1, 3, 11, 14, 18, 44, 50};
    if (i == 2) columns.push_back(22);
    if (LvbViewMode == 1) columns.insert(columns.end(), {26, 32});
    else columns.insert(columns.end(), {26, 30, 34, 38});
    const auto cell = [&](std::int32_t column, const std::string& text, bool bold = false) {
        label_at(form, y, column, text, bold, span_to(columns, column));
    };
    cell(1, f_RoomNumberText(r), member);
    cell(3, f_AuswahlText(room.RBezE, {network_result_list::RoomDesignations + CommonData0.AlterRaumBez.Code}), member);
    // A room that is not in use keeps its number and name cell, but has no volume, links or
    // results to show.
    if (!room_in_use(a, r)) return;
    cell(14, f_FmtFloat(room.RVolE.Value));
    if (f_RaumHasFenster(a, r)) cell(11, "X");
    cell(18, f_OpeningValueText(a, r, 0));
    // The installation room is the one the others lead to, so no link is shown for it.
    if (LvbViewMode == 1 && r > 1) {
        cell(26, f_AuswahlText(room.RVerbArtE, {network_result_list::ConnectingPieces}));
        // The link target is a room of the network: its name, else its number.
        const int t = room.RVerbZuE.Code;
        // A target outside 1 to 9 is no room and must not be used as an index into RaumE; the cell
        // then stays empty.
        if (t >= 1 && t <= 9) {
            const std::string name = EDaten.LvbE[a].RaumE[t].RBezE.Code >= 0 ? f_LvbRoomLabel(a, t) : std::string();
            cell(32, name.empty() ? f_RoomLabel(a, t) : name);
        }
    }
    if (LvbViewMode == 2) {
        if (f_LvbHasALD(a)) cell(26, f_RoomAreaText(a, r, false));
        cell(30, f_RoomOpeningsText(1, a, r));
        cell(34, f_RoomOpeningsText(2, a, r));
        cell(38, f_RoomFlowText(a, r, false));
    }
    if (!member) return;
    // The two kinds of group are proved with different values of the same room, so supply and
    // demand have to be switched together.
    const double supply = i == 1 ? B.SupplyMinW[0] : B.SupplyPlainW[0];
    const double demand = i == 1 ? B.DemandRow2W[0] : B.DemandRow3W[0];
    if (i == 2 && supply > 0) cell(22, value_text(B.NeedRow3));
    // A value of 0 leaves the cell empty. shown leaves kind 1 in kW and multiplies kind 2 by 1.6
    // to get m3/h, so 10 kW appears as 16.
    if (supply > 0) cell(44, value_text(shown(i, supply)));
    if (demand > 0) cell(50, value_text(shown(i, demand)));
}

// Without information texts no button is made and x stays, so no gap arises. Otherwise the place
// is used up even when the button is hidden for lack of notices, and later buttons keep their
// position.
void top_info_button(TvxForm& form, std::int32_t y, std::int32_t& x, int a, int i)
{
    if (!f_InfoTextsAvailable()) return;
    P_SpeedButton(&form, {.Top = y, .Left = x, .Glyph = "SB_Info", .Hint = f_Text(st[network_result_text::Information]),
                          .OnClick = i == 2 ? P_ShowLvbNotices2 : P_ShowLvbNotices1, .Visible = notices_used(a, i)});
    x -= kButtonStep;
}

} // namespace

// ---- field handles --------------------------------------------------------------------------

std::int32_t f_LvbFieldHandle(TLvbField field, int n, int room, int index)
{
    // Everything outside the decimal places reserved for it answers 0, the handle that names no
    // field. Otherwise a room of 100, for example, would spill over into the network number.
    if (field == TLvbField::None || n < 1 || n > 30 || room < 0 || room > 9 || index < 0 || index > 99) return 0;
    // Network 4, room 0 and index 21 add 40000 + 0 + 21 = 40021 to the field number times one
    // million. The text of a proposal line can carry this number, where it could not carry a
    // pointer.
    return static_cast<std::int32_t>(field) * 1000000 + n * 10000 + room * 100 + index;
}

// Turns a handle back into a record that points at the field in EDaten. Handles that do not fit,
// whose room or index is wrong for their field, or whose field is unknown give an empty record.
TValueRec f_LvbFieldRecord(std::int32_t handle)
{
    if (handle <= 0) return {};
    // Takes the decimal places apart in the order f_LvbFieldHandle joined them; a change to one
    // needs the same change in the other.
    const int field = handle / 1000000, n = handle / 10000 % 100, room = handle / 100 % 100, index = handle % 100;
    if (n < 1 || n > 30 || room > 9) return {};
    TLvbE& l = EDaten.LvbE[n];
    const bool roomOk = room >= 1 && room <= 9;
    // For ducts the index is two digits, the two indices of LKanE: 21 means LKanE(2, 1). For
    // openings the whole index counts instead, 1 or 2. Ducts belong to the network, so their
    // handles carry room 0.
    const int k = index / 10, s = index % 10;
    const bool ductOk = k >= 1 && k <= 3 && s >= 1 && s <= 3;
    switch (static_cast<TLvbField>(field)) {
    case TLvbField::RoomVolume: return roomOk ? TValueRec(&l.RaumE[room].RVolE) : TValueRec();
    case TLvbField::RoomName: return roomOk ? TValueRec(&l.RaumE[room].RBezE) : TValueRec();
    case TLvbField::SupplyKind: return roomOk ? TValueRec(&l.RaumE[room].RZulArtE) : TValueRec();
    case TLvbField::ExhaustKind: return roomOk ? TValueRec(&l.RaumE[room].RAblArtE) : TValueRec();
    case TLvbField::OpeningSide:
        return roomOk && (index == 1 || index == 2) ? TValueRec(&l.RaumE[room].RLOeffE[index].QS.QX) : TValueRec();
    case TLvbField::OpeningArea:
        return roomOk && (index == 1 || index == 2) ? TValueRec(&l.RaumE[room].RLOeffE[index].QS.QA) : TValueRec();
    case TLvbField::DuctSide: return ductOk ? TValueRec(&l.LKanE(k, s).QS.QX) : TValueRec();
    case TLvbField::DuctArea: return ductOk ? TValueRec(&l.LKanE(k, s).QS.QA) : TValueRec();
    case TLvbField::DuctLength: return ductOk ? TValueRec(&l.LKanE(k, s).L) : TValueRec();
    default: return {};
    }
}

// ---- lists -------------------------------------------------------------------------------------

void P_FillLvbResultChoices()
{
    // Fills the list and the codes for the step buttons in one pass, so that both keep the same
    // order. The overview is entered before the network is checked and is therefore there even
    // without one.
    AwWorkList.clear();
    LvbResultSelectorCodes.fill(0);
    AwWorkList.push_back("99;;00;;;;" + f_Text1(st[network_result_text::Overview]) + ";;;;;");
    LvbResultSelectorCodes[0] = 99;
    const int a = network();
    if (a == 0) return;
    const TLvbB& B = BDaten.LvbB[a];
    int next = 1;
    for (int i = 1; i <= 2; ++i) {
        // This line stands ahead of each kind of group. It gets no entry in
        // LvbResultSelectorCodes, so the step buttons pass over it.
        AwWorkList.push_back("-2");
        // The counts are stored one place further on: kind 1 at index 2, kind 2 at index 3. The
        // limit of 9 matches the single digit by which rooms name their groups.
        const int count = std::clamp(B.GroupCount[i + 1], 0, 9);
        for (int j = 1; j <= count; ++j) {
            // A group without a result has nothing to show and is left out, but the numbers of the
            // others stay. If group 2 of three has none, the codes are 101 and 103.
            if (B.GroupResult(i, j) == 0) continue;
            AwWorkList.push_back(group_line(a, i, j));
            // Codes beyond the end of the array are dropped while their lines stay in the list;
            // they can be chosen there but not reached with the step buttons.
            if (next <= LvbResultSelectorCodes.hi) LvbResultSelectorCodes[next++] = 100 * i + j;
        }
    }
}

void P_AddGotoChoice(std::int32_t action, std::int32_t page, std::int32_t handle, std::int64_t msgId,
                     std::int32_t room, std::int32_t second, std::int32_t network)
{
    std::string line = std::to_string(kProposal) + ";;00;Aw_WoFiGoto;;;" + f_MeldText(msgId) + ";;;;;";
    // The order here is the one P_RunGotoChoice reads by position, and it differs from the order
    // of the parameters: network and second come before room, and the handle is last.
    for (const std::int32_t v : {action, page, network, second, room, handle}) line += std::to_string(v) + ";";
    AwWorkList.push_back(line);
}

void P_FillLvbOptiChoices()
{
    // Gathers the inputs that can change the result of the chosen network, depending on what has
    // been entered so far. Proposals for a supply or exhaust kind appear only when that kind is
    // chosen, or is still open at -1.
    AwWorkList.clear();
    const int a = network();
    if (a == 0) return;
    const TLvbE& l = EDaten.LvbE[a];
    const TRaumE& r1 = l.RaumE[1];
    // For proposals that lead to a page: action 0 tells P_RunGotoChoice to go to the page, and the
    // handle names the field to stand on there.
    auto add = [a](std::int32_t page, TLvbField f, int room, int index, std::int64_t msg, std::int32_t roomIndex) {
        P_AddGotoChoice(0, page, f_LvbFieldHandle(f, a, room, index), msg, roomIndex, -1, a);
    };
    add(128, TLvbField::RoomVolume, 1, 0, network_result_message::EnterRoomVolume, 1);
    if (f_IsLvbKategorie3(a)) {
        // Looks for the first room without a name, which is where a further room can be added. If
        // all nine are named, free stays 0; if the installation room itself has no name, it
        // becomes 1. Neither case gives a proposal.
        int free = 0;
        for (int i = 1; i <= 9 && free == 0; ++i)
            if (l.RaumE[i].RBezE.Code == -1) free = i;
        if (free > 1) add(128, TLvbField::RoomName, free, 0, network_result_message::LinkRoom, free);
    }
    const std::int32_t z = r1.RZulArtE.Code, e = r1.RAblArtE.Code;
    // A cross-section can be entered by its side or by its area. The proposal has to lead to the
    // field of the form now in use.
    auto side_or_area = [](const TQuerschnittE& q) { return q.AlterXY.Code == 1; };
    if (z == -1) add(50, TLvbField::SupplyKind, 1, 0, network_result_message::ChooseSupplyKind, 1);
    // Only the last digit of the kind is compared, so 2 and 12 both count as an opening. Digit 3
    // stands for a duct, below and for the exhaust air alike.
    if (z >= 0 && z % 10 == 2)
        add(51, side_or_area(r1.RLOeffE[1].QS) ? TLvbField::OpeningSide : TLvbField::OpeningArea, 1, 1,
            network_result_message::EnterSupplyOpening, 1);
    if (z >= 0 && z % 10 == 3) {
        // Ducts belong to the network and not to a room, so the handle gets room 0 and the page
        // room -1. Index 11 is LKanE(1, 1), the supply duct; 21 further down is LKanE(2, 1), the
        // exhaust duct.
        add(51, side_or_area(l.LKanE(1, 1).QS) ? TLvbField::DuctSide : TLvbField::DuctArea, 0, 11,
            network_result_message::EnterSupplyDuct, -1);
        add(51, TLvbField::DuctLength, 0, 11, network_result_message::EnterSupplyDuctLength, -1);
    }
    if (z >= 0 && z % 10 == 4) add(50, TLvbField::SupplyKind, 1, 0, network_result_message::OutletResistanceMissing, 1);
    if (e == -1) add(50, TLvbField::ExhaustKind, 1, 0, network_result_message::ChooseExhaustKind, 1);
    if (e >= 0 && e % 10 == 2)
        add(54, side_or_area(r1.RLOeffE[2].QS) ? TLvbField::OpeningSide : TLvbField::OpeningArea, 1, 2,
            network_result_message::EnterExhaustOpening, 1);
    if (e >= 0 && e % 10 == 3) {
        add(54, side_or_area(l.LKanE(2, 1).QS) ? TLvbField::DuctSide : TLvbField::DuctArea, 0, 21,
            network_result_message::EnterExhaustDuct, -1);
        add(54, TLvbField::DuctLength, 0, 21, network_result_message::EnterExhaustDuctLength, -1);
    }
    if (e >= 0 && e % 10 == 4) add(50, TLvbField::ExhaustKind, 1, 0, network_result_message::CheckExhaustKind, 1);
    AwWorkList.push_back("-2;;00;;;;");
    // The one proposal that runs an action instead of opening a page. It has no field and is
    // offered whatever was entered.
    P_AddGotoChoice(38, 0, 0, network_result_message::LetProgramSize, -1, -1, a);
}

void P_FillLvbOptiChoices1() { P_FillLvbOptiChoices(); }
void P_FillLvbOptiChoices2() { P_FillLvbOptiChoices(); }

void P_RunGotoChoice()
{
    // Only a line chosen from the list leads somewhere; leaving the row
    // commits it too.
    if (!CommitFromChoice || vx::gNetworkPages.FollowingProposal) return;
    // The page switch commits the row again: the proposal is followed once.
    vx::gNetworkPages.FollowingProposal = true;
    // The destructor clears the flag on each way out of the function, including the early returns
    // below. If it stayed set, no later proposal would be followed.
    struct TDone {
        ~TDone() { vx::gNetworkPages.FollowingProposal = false; }
    } done;
    std::int32_t f[6] = {0, 0, 0, -1, -1, 0};
    // The chosen line is read first and its numbers are kept in GotoFields. If the line cannot be
    // read, the numbers held there are used, and all six places of f are overwritten.
    if (goto_fields_of(ChosenRowInfo, f)) {
        for (int k = 0; k < 6; ++k) GotoFields[k + 1].Code = f[k];
    } else {
        for (int k = 0; k < 6; ++k) f[k] = GotoFields[k + 1].Code;
    }
    // Puts the row back to its resting code, so that it does not keep the shared proposal code.
    LvbOptiChoice.Code = 1;
    const std::int32_t action = f[0], page = f[1], n = f[2], room = f[4];
    if (action != 0) {
        // The element is set before the action runs, so that the network from the proposal is
        // already selected at that time.
        SelectedElement = n;
        P_AktiviereAktion(static_cast<std::uint8_t>(std::clamp(action, 0, 255)), false);
        return;
    }
    // Page and network come from text and are checked before the page is narrowed to eight bits
    // and the network becomes the current choice.
    if (page <= 0 || page > 179 || n < 1 || n > 30) return;
    // The pages find their network through the element (an installation
    // room set) or, on the overview, through its network choice.
    EDaten.LvbAuswahl.Code = n;
    P_GotoPage(static_cast<std::uint8_t>(page), false, true, f_LvbFieldRecord(f[5]), 0, f_WARaumRevIndex(n), -1, room);
}

// ---- handlers -------------------------------------------------------------------------------

void P_ShowLvbNotices1(TDatSB&) { show_notices(1); }
void P_ShowLvbNotices2(TDatSB&) { show_notices(2); }
void P_LvbOptiButton(TDatSB&) { P_AktiviereAktion(action_code::NetworkSizeOpenings, true); }

void P_LvbResultSelectorChanged()
{
    // The detail choice has to follow before the refresh, because the page is rebuilt from it and
    // the selector.
    LvbDetailChoice = LvbResultSelector.Code;
    P_RefreshPage(false, &LvbResultSelector);
}

// ---- page 143 ---------------------------------------------------------------------------------

void PA_LvbResults(TvxForm& form)
{
    // Builds the page from top to bottom with y as the running height: choice of group, proof
    // table, proposals, buttons. The geometry is set before the network is checked, so the page
    // has its size even when it stays empty.
    std::int32_t band = kRoomRowColumn;
    P_PageGeometry(form, -1, -1, 48, -1, band, true);
    const int a = network();
    if (a == 0) return;
    std::int32_t y = 12;
    // Kept because selector_row moves y, while the buttons on the right have to stand level with
    // the first row.
    const std::int32_t top = y;
    const int i0 = row_of(LvbResultSelector.Code);
    const bool notice = notices_used(a, i0);
    selector_row(form, y, a, true, true);
    // Read after selector_row, so that title, buttons and table follow the choice as the row
    // leaves it.
    const int i = row_of(LvbResultSelector.Code), j = group_of(LvbResultSelector.Code);
    PageCaptionOverride = f_LvbItemTitle(st[network_result_text::ResultsWithPlural], a, i, j);
    std::int32_t x = 0;
    P_NavButtonsAt2(&form, top, x, true);
    // Leads to the rooms of the group. It is hidden, not left out, when the network is of another
    // category or the overview is chosen, so the buttons to its left do not move.
    P_SpeedButton(&form, {.Top = top,
                          .Left = x,
                          .Glyph = "SB_Details",
                          .Hint = f_Text(st[network_result_text::Dimensions]),
                          .Page = page_id::NetworkResultDetails,
                          .Visible = f_IsLvbKategorie3(a) && i > 0});
    x -= kButtonStep;
    top_info_button(form, top, x, a, i);
    y = std::max(y, top + 3 * f_LineHeight());
    P_SeparatorRow(&form, y, 1);
    set_grid_columns();
    // The overview has its table at (0, 1), each group at its own row and number.
    const vx::TLvbResultList& table = i == 0 ? LvbResultLists[a](0, 1) : LvbResultLists[a](i, j);
    if (form.Grids.Size >= 1) {
        // Claims the first grid of the form if none is in use yet. It is then cleared, so that no
        // lines of an earlier choice remain below a shorter table.
        if (form.Grids.Used < 1) form.Grids.Used = 1;
        TDGrid& grid = form.Grids[1];
        grid.P_Clear();
        grid.SetLeft(kRoomRowColumn * 12);
        P_ShowResultLines(&form, table, y, 1);
        grid.SetVisible(true);
    }
    y = std::max(y, f_FreeHeight(form, y, 3));
    P_SeparatorRow(&form, y, 1);
    // Proposals are offered only for a group that has a result, good or bad. The overview has
    // none, as they belong to one kind of group.
    if (i > 0 && BDaten.LvbB[a].GroupResult(i, j) != 0) {
        LvbOptiChoice.Code = 1;
        LvbOptiChoice.Text = f_Text1(st[network_result_text::List]) + " ...";
        std::vector<TValueRec> deps;
        // The six numbers of a chosen line are handed to the row as records, the same ones
        // P_RunGotoChoice falls back on.
        for (int k = 1; k <= 6; ++k) deps.emplace_back(&GotoFields[k]);
        P_RowSelect(&form, y, kRoomRowColumn,
                    {.Layout = "N.20", .Caption = st[network_result_text::CombustionAirChoice], .Value = &LvbOptiChoice,
                     .InfoIds = {network_result_help::OptimisationChoice},
                     .OnCommit = P_RunGotoChoice, .OnList = i == 1 ? P_FillLvbOptiChoices1 : P_FillLvbOptiChoices2},
                    {.LowestCode = 1, .HighestCode = kProposal, .ListIds = {network_result_list::LoadedLines},
                     .OnExtra = notice ? notices_of_row : NoCallback,
                     .ExtraHint = notice ? f_Text(st[network_result_text::Information]) : std::string(),
                     .ExtraGlyph = notice ? "SB_Info" : "",
                     .FillRecs = deps});
    }
    const std::int32_t bottom = y - 4;
    x = form.TargetInnerWidth - 27;
    P_SpeedButton(&form,
                  {.Top = bottom, .Left = x, .Glyph = "SB_Print", .Hint = f_Text(st[network_result_text::Print]),
                   .Page = page_id::Print});
    x -= kButtonStep;
    // The place moves on only when the mail button is really made, so the sizing button closes up
    // when there is no mail address.
    if (f_IsMailAddress(EDaten.AdrE.SubAdresse[1].Item[15].Text)) {
        P_SpeedButton(&form, {.Top = bottom, .Left = x, .Glyph = "SB_Mail",
                              .Hint = f_Text(st[network_result_text::Support]),
                              .OnClick = mail_project});
        x -= kButtonStep;
    }
    if (!f_IsLvbKategorie3(a))
        P_SpeedButton(&form, {.Top = bottom, .Left = x, .Glyph = "SB_Opti",
                              .Hint = f_Text(st[network_result_text::Optimisation]) + " (F7)",
                              .OnClick = P_LvbOptiButton});
}

// ---- page 144 ---------------------------------------------------------------------------------

void PA_LvbResultDetails(TvxForm& form)
{
    // Builds the room view of one group: headings, one line for each room, then the totals with
    // the verdict.
    std::int32_t band = kRoomRowColumn;
    P_PageGeometry(form, -1, -1, 56, -1, band, true);
    const int a = network();
    if (a == 0) return;
    std::int32_t y = 12;
    const std::int32_t top = y;
    selector_row(form, y, a, false, false);
    const int i = row_of(LvbResultSelector.Code), j = group_of(LvbResultSelector.Code);
    PageCaptionOverride = f_LvbItemTitle(st[network_result_text::Results], a, i, j);
    std::int32_t x = 0;
    P_NavButtonsAt2(&form, top, x, true);
    // The picture and hint describe the view F6 changes to, not the one on show.
    const bool view1 = LvbViewMode != 2;
    const std::string hint =
        view1 ? f_Text(st[f_LvbHasALD(a) ? network_result_text::ShowOutsideAirInlets : network_result_text::ShowAirDucts])
              : f_Text(st[network_result_text::View]);
    P_SpeedButton(&form, {.Top = top, .Left = x, .Glyph = view1 ? "SB_F6LvbDisp2" : "SB_F6LvbDisp1",
                          .Hint = hint + " (F6)", .Action = action_code::NetworkViewMode});
    x -= kButtonStep;
    top_info_button(form, top, x, a, i);
    y = std::max(y, top + 2 * f_LineHeight());
    // Without a group there is no membership and no total to show. The page ends with a request to
    // choose, but its title and buttons are already there.
    if (i == 0) {
        P_SeparatorRow(&form, y, 1);
        P_LabelLeft(&form, y, kRoomRowColumn, f_MeldText(network_result_message::ChooseNetworkForProposals));
        return;
    }
    P_SeparatorRow(&form, y, 1);
    const std::int32_t headerTop = y;
    header_block(form, y, a, i);
    y += 52;
    const std::int32_t roomsTop = y;
    // The band of the rooms, further down, can be drawn only after the loop, when the height of
    // the lines is known.
    P_RowBand(&form, headerTop, roomsTop - 1, vx::gForms.Colours.TableBand, false);
    const int rooms = f_LvbRoomCount(a);
    for (int r = 1; r <= rooms; ++r) {
        result_room_line(form, y, a, i, j, r);
        P_NextRow(y);
    }
    P_RowBand(&form, roomsTop, y - 1, vx::gForms.Colours.Band, false);
    P_SeparatorRow(&form, y, 1);
    const TLvbB& B = BDaten.LvbB[a];
    // The totals take the columns of the values above them. For kind 2 the word stands further
    // left, because column 22 holds a total of its own.
    label_at(form, y, i == 2 ? 14 : 32, f_Text(st[network_result_text::Whole]), true);
    if (i == 2) label_at(form, y, 22, value_text(B.Need(2, j)));
    label_at(form, y, 44, value_text(shown(i, B.Supply(i, j)[0])));
    label_at(form, y, 50, value_text(shown(i, B.DemandW(i, j)[0])));
    const std::int32_t g = B.GroupResult(i, j);
    if (g != 0) {
        // In pixels, not columns: 132 is 36 left of the word at column 14 (168), and 324 is 60
        // left of the word at column 32 (384).
        std::int32_t px = i == 2 ? 132 : 324;
        namespace t = network_result_text;
        // A negative result means failed, a positive one passed; 0 was excluded above. For kind 2,
        // -1 gives the text that the supply is not ensured.
        const std::int32_t text = g < 0 ? (i == 1 ? t::AirNotSufficient : t::SupplyNotEnsured)
                                        : (i == 1 ? t::AirSufficient : t::SupplyEnsured);
        P_AddPicture(&form, px, y, 19, 19, g < 0 ? "ErgNOK" : "ErgOK", f_Text(f_LvbReplaceText(st[text], a)), true,
                     vx::gForms.Colours.Page);
    }
}

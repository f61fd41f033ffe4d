// The combustion-air part: the results of both protection goals of a
// network, the room table of a room group and the notices.
//
// Goal g is row g of the calculated network: goal 1 the supply groups with
// their values in kW, goal 2 the appliance groups, shown as air flows of
// 1.6 m3/h per kW. A room's share of a group: its load (the need of the
// row), its available and its required equivalent nominal output (the
// weighted totals of the row).
#include "printout/combustion_air_sections.h"

#include "air/network_model.h"
#include "air/pages/network_tables.h"
#include "air/room_graph.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/symbols/formula_symbols.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "print/results/printed_result_lines.h"
#include "printout/notice_entries.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Guards the indexing of the network tables by a: 1..30 passes, 0 and 31 don't. The callers test
// it before they touch a record.
bool valid(std::int32_t a, std::int32_t goal) { return a >= 1 && a <= 30 && (goal == 1 || goal == 2); }

// Applied after a unit factor, not before: 2.346 times 1.6 gives 3.75, where rounding first would
// give 2.35 times 1.6, or 3.76.
double round2(double x) { return f_RoundDecimals(2, x); }

// Goal 1 has the network worked into its text; the text of goal 2 is the same for all networks.
// The result still has to go through f_PrintText1 or f_Text1 before printing.
std::string goal_name(std::int32_t a, std::int32_t goal)
{
    return goal == 1 ? f_LvbReplaceText(st[2203], a) : st[2209];
}

std::vector<std::string> goal_pictograms(std::int32_t goal)
{
    if (goal == 1) return {"SB_Calc", "SZ1"};
    if (goal == 2) return {"SB_Calc", "SZ2"};
    return {"SB_Calc"};
}

// Wraps the out parameter of P_FormulaSymbol so that a symbol can stand directly in a cell list.
std::string symbol(int id)
{
    std::string text;
    P_FormulaSymbol(id, 1, text);
    return text;
}

// Values as the record holds them, before the factor for air flows; the caller scales Available
// and Required when it fills the cells.
struct TGoalValues {
    double Load = 0, Available = 0, Required = 0;
};

// The row numbers in the record's names run one ahead of the goal: goal 1 reads row 2, goal 2 row
// 3. The available output also comes from different fields, SupplyMinW and SupplyPlainW.
TGoalValues room_values(const TRaumB& R, std::int32_t goal)
{
    if (goal == 1) return {R.NeedRow2, R.SupplyMinW[0], R.DemandRow2W[0]};
    return {R.NeedRow3, R.SupplyPlainW[0], R.DemandRow3W[0]};
}

// The group's counterpart of room_values, indexed by goal and group directly, so here the goal
// isn't shifted.
TGoalValues group_values(const TLvbB& B, std::int32_t goal, std::int32_t k)
{
    return {B.Need(goal, k), B.Supply(goal, k)[0], B.DemandW(goal, k)[0]};
}

// The cells of one row of the room table, in the order of the columns;
// the canvas and the report arrange them.
struct TDetailCells {
    // Filled completely for each row; DetailTable leaves out Load and Inlets where the table has
    // no such column.
    std::string Room, Windows, Volume, Output, Load, Inlets, Available, Required;
};

// The markers go to the report alone, while P_PrintRule is called for both kinds of output.
void lines_rule(int& y)
{
    if (f_IsReportOutput(0))
        for (const char* line : {"<<<1>>>", "<<<Line>>>", "<<<0>>>"}) P_PrintLine(y, line);
    P_PrintRule(y, 0, 0);
}

// Turns one set of cells into a printed row with as many columns as goal, inlets and output kind
// call for. It keeps a reference to the caller's y and moves it on, so it must not outlive that
// variable.
class DetailTable {
public:
    DetailTable(int& y, std::int32_t goal, bool inlets)
        : y_(y), goal_(goal), inlets_(inlets), report_(f_IsReportOutput(0))
    {
    }

    // The canvas has 6 to 8 cells: goal 1 without inlets gives 6, goal 2 with inlets 8. The report
    // drops the room cell but adds two empty ones, which makes 7 to 9. For the report the caller
    // therefore has to put the room name into the label.
    void print(const std::string& label, const TDetailCells& c)
    {
        std::vector<std::string> v;
        if (report_) {
            const auto pad = [](const std::string& s) { return f_PadToWidth(s, 40); };
            v.push_back(f_PadToWidth(c.Windows, 35));
            v.push_back(pad(c.Volume));
            v.push_back(pad(c.Output));
            if (goal_ == 2) v.push_back(pad(c.Load));
            if (inlets_) v.push_back(pad(c.Inlets));
            v.push_back("");
            v.push_back(pad(c.Available));
            v.push_back("");
            v.push_back(pad(c.Required));
            // An empty label stays empty instead of becoming 100 wide blanks.
            emit(label.empty() ? label : f_PadToWidth(label, 100), v);
            return;
        }
        v = {c.Room, c.Windows, c.Volume, c.Output};
        if (goal_ == 2) v.push_back(c.Load);
        if (inlets_) v.push_back(c.Inlets);
        v.push_back(c.Available);
        v.push_back(c.Required);
        emit(label, v);
    }

private:
    void emit(const std::string& label, std::vector<std::string> v)
    {
        // The count is taken before the resize, because it selects the row function; afterwards
        // nine cells exist, so the default branch can read v[8]. The masks have one bit per cell,
        // 0x3F for six up to 0x1FF for nine: a new column needs a matching case and mask.
        const std::size_t n = v.size();
        v.resize(9);
        switch (n) {
        case 6: P_PrintRow6(y_, label, v[0], v[1], v[2], v[3], v[4], v[5], 0x3F, false); break;
        case 7: P_PrintRow7(y_, label, v[0], v[1], v[2], v[3], v[4], v[5], v[6], 0x7F, false); break;
        case 8: P_PrintRow8(y_, label, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], 0xFF, false); break;
        default: P_PrintRow9(y_, label, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], 0x1FF, false); break;
        }
    }

    int& y_;
    std::int32_t goal_;
    bool inlets_;
    bool report_;
};

} // namespace

void P_PrintProtectionGoalNone(int& y, std::int32_t a, std::int32_t goal)
{
    if (f_OutputKind() == 0 || !valid(a, goal)) return;
    const std::string title = goal == 1 ? f_PrintText1(goal_name(a, 1)) : f_Text1(st[2209]);
    // As with the titles, the message for goal 1 names the network and that for goal 2 is a fixed
    // text.
    const std::string text = goal == 1 ? f_LvbReplaceText(f_MeldText(90001), a) : f_MeldText(90002);
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, title, {goal == 1 ? "SZ1" : "SZ2"});
        // The report takes the text as the cell of a row; the canvas sets it as a paragraph from
        // the first tab stop.
        if (f_IsReportOutput(0))
            P_PrintRow1(y, "", text, 1, false);
        else
            P_PrintParagraph(y, text, pass, DruCtrl.TabStopsMm[1]);
        P_PrintBlankLines(y, 1);
    }
}

void P_SetProtectionGoalTabStops() { P_SetTabStops({53, 55, 100, 125, 150, 170}); }

void P_PrintProtectionGoal(int& y, std::int32_t a, std::int32_t goal, std::int32_t group)
{
    if (f_OutputKind() == 0 || !valid(a, goal) || group < 1 || group > 9) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        // Set after f_BlockPass has admitted the pass, so a skipped pass leaves the printer's
        // stops alone; they are restored before the pass ends.
        P_SetProtectionGoalTabStops();
        P_PrintTitle1(y, f_LvbItemTitle(f_Text1(st[787]), a, goal, group), goal_pictograms(goal));
        P_PrintResultLines(LvbResultLists[a](goal, group), y, pass, 888);
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintProtectionGoalDetail(int& y, std::int32_t a, std::int32_t goal, std::int32_t group, bool withTitle)
{
    // Beyond the ranges, the room table needs a network for which f_IsLvbKategorie3 holds; for
    // others nothing is printed and y stays.
    if (f_OutputKind() == 0 || !valid(a, goal) || group < 1 || group > 9 || !f_IsLvbKategorie3(a)) return;
    const TLvbB& B = BDaten.LvbB[a];
    const bool inlets = f_LvbRALDVorh(a);
    const bool report = f_IsReportOutput(0);
    // Goal 2 turns outputs into air flows: 10 kW are shown as 16 m3/h. The load column stays in kW
    // for both goals.
    const double factor = goal == 2 ? 1.6 : 1.0;
    // The superscript three is written as the single byte B3. A hex escape takes in all hex digits
    // that follow, so the text after it mustn't begin with 0-9 or a-f.
    const std::string unit = goal == 2 ? "m\xB3/h" : "kW";
    const char digit = f_DigitChar(group);
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        // Both lists agree up to 71.63; the inlet column then adds one stop and moves the last
        // columns to the right.
        if (inlets)
            P_SetTabStops({3.77, 37.7, 49.01, 60.32, 71.63, 86.71, 101.79, 116.87});
        else
            P_SetTabStops({3.77, 37.7, 49.01, 60.32, 71.63, 94.25, 109.33});
        if (withTitle)
            P_PrintTitle1(y, f_LvbItemTitle(f_Text1(st[593]), a, goal, group), goal_pictograms(goal));
        DetailTable table(y, goal, inlets);
        const TDetailCells header{f_Text1(st[2077]), f_Text1(st[836]), f_Text1(st[2552]), f_Text1(st[1753]),
                                  f_Text1(st[861]),  f_Text1(st[167]), symbol(goal == 2 ? 17025 : 17020),
                                  symbol(goal == 2 ? 17015 : 17010)};
        const TDetailCells units{"", "", "m\xB3", "kW", "kW", "m\xB3/h", unit, unit};
        // On the canvas the room heading has a cell of its own; in the report it takes the label's
        // place.
        table.print(report ? header.Room : "", header);
        table.print("", units);
        lines_rule(y);
        for (int j = 1; j <= f_LvbRoomCount(a); ++j) {
            const TRaumB& R = B.RaumB[j];
            if (R.Name.empty()) continue;
            std::string letters;
            P_RaumLinkLetters(a, goal, j, letters);
            // A room belongs to the group if its link letters contain the group's digit. One
            // linked to groups 1 and 3 therefore appears in both tables.
            if (letters.find(digit) == std::string::npos) continue;
            const TGoalValues v = room_values(R, goal);
            // A missing inlet flow shows as "-", and the two equivalent outputs go through the
            // non-zero format, whereas a load of 0 is formatted like any other number.
            const TDetailCells cells{f_PrintSafeText(R.Name),
                                     R.HasWindows ? "X" : "",
                                     f_FmtFloat(R.Volume),
                                     f_RoomHeatOutputText(a, j, false),
                                     f_FmtFloat(round2(v.Load)),
                                     f_RealGT(R.ALDFlow, 0) ? f_FmtFloat(R.ALDFlow) : "-",
                                     f_FmtFloatNonZero(round2(factor * v.Available)),
                                     f_FmtFloatNonZero(round2(factor * v.Required))};
            const std::string label = f_RoomLabel(a, j);
            table.print(report ? f_JoinTexts({label, " ", cells.Room}) : label, cells);
            if (report)
                for (const char* line : {"<<<1>>>", "<<<Line>>>", "<<<0>>>"}) P_PrintLine(y, line);
        }
        lines_rule(y);
        // The totals are read from the network's record, not added up from the rows, so they can
        // differ in the last digit from the sum of the rounded values above.
        const TGoalValues total = group_values(B, goal, group);
        const TDetailCells totals{f_Text1(st[988]),
                                  "",
                                  "",
                                  "",
                                  f_FmtFloat(round2(total.Load)),
                                  "",
                                  f_FmtFloat(round2(factor * total.Available)),
                                  f_FmtFloat(round2(factor * total.Required))};
        table.print(report ? totals.Room : "", totals);
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintNetworkNotices(int& y, std::int32_t a)
{
    if (f_OutputKind() == 0 || a < 1 || a > 30) return;
    // Without a notice for either goal the section is dropped before its title is printed.
    if (!f_LvbHinweisUsed(a, 1) && !f_LvbHinweisUsed(a, 2)) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, f_Text1(st[1184]), {});
        for (std::int32_t goal = 1; goal <= 2; ++goal) {
            const THinweis& list = LvbHinweisListen(a, goal);
            if (list.Count <= 0) continue;
            const std::string title = f_PrintText1(goal_name(a, goal));
            if (!f_IsReportOutput(0)) {
                // Title and text share a line: y goes back to where the title began, and the
                // paragraph starts beside it at the first tab stop.
                const int y0 = y;
                P_PrintLine(y, f_BoldText(title));
                y = y0;
                P_PrintParagraph(y, f_LvbHinweisText(a, goal, false), pass, DruCtrl.TabStopsMm[1]);
                P_PrintBlankLines(y, 1);
                continue;
            }
            bool first = true;
            // The count may exceed what the list stores, so the loop stops at kHinweisMax.
            for (int n = 1; n <= std::min<int>(list.Count, kHinweisMax); ++n) {
                std::string text;
                // An entry without text is skipped and leaves first set: if entry 1 gives none,
                // the title stands beside entry 2. Later entries get an empty label.
                if (!vx::printout::notice_entry_text(list, n, text)) continue;
                P_PrintRow1(y, first ? "<<<Bold>>>" + title : "", text, 1, false);
                P_PrintLine(y, "<<<0>>>");
                first = false;
            }
        }
    }
}

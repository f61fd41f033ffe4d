/*
 * Builds the overview grid of a multiple-occupancy run as text lines and picks the calculation
 * case that its rows and cells show. P_WriteResultTablesMulti clears the shared tables, then
 * OverviewWriter appends a block for the heat generators and a block for the chimney sections and
 * hands the same column letters on to the tables of the other result types. Grades come from
 * BDaten.Ber, indexed by case: 0, 1 and 2 are base cases of whole rows, 4k to 4k + 3 belong to
 * heat generator k. Graded rows fold into one overview grade, which the closing verdict reads, so
 * the rows have to be written first.
 */
#include "calc/results/result_tables_multi.h"

#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/heater_actual_values.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_types.h"
#include "calc/run/evaluation.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/units/units.h"
#include "texts/captions/section_titles.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A value must undercut the best one by more than this to replace it, so of practically equal
// cases the one with the lower number stays.
constexpr double kTolerance = 1e-9;

using vx::text;
std::string bold(const std::string& s) { return f_BoldStartText(s); }
std::string letter(int i) { return std::string(1, f_DigitChar(i)); }

// The search of the case finders among the active cases 4k + r.
int min_diff_case(int r)
{
    // Start value above which no case is taken: a difference of 1e8 or more leaves the result at
    // -1, as if no case were active.
    double best = 1e8;
    int result = -1;
    // Cases 4 to 123 cover the heat generators 1 to 30, with i / 4 as the generator and i % 4 as
    // the kind of case. With r = 1, case 9 is looked at for generator 2 and reads MWerzDiff[2].
    for (int i = 4; i <= 123; ++i) {
        if (!f_CaseActive(i) || i % 4 != r) continue;
        const double v = BDaten.Ber[i].MWerzDiff[i / 4];
        // An undefined difference wins at once, even over a smaller number found earlier, and is
        // tested first so that it never enters the comparison below.
        if (f_IsUndefined(v)) return i;
        if (v < best - kTolerance) {
            best = v;
            result = i;
        }
    }
    return result;
}

// Some connected heat generator fires in case c.
bool any_heater_fires(int c)
{
    const int n = f_WerzCount();
    for (int k = 1; k <= n; ++k)
        if (f_WerzActiveInCase(c, k)) return true;
    return false;
}

// Holds the column letters of one run and appends the grid to the overview's main table. The
// letters are gathered once at construction, so the headings, the rows and the later type tables
// agree on the columns.
class OverviewWriter {
public:
    OverviewWriter() : list_(ResultLists[result_type::Overview][0]), h_(vx::gEngineContext.lineHeight())
    {
        const int n = f_WerzCount();
        // One character per heat generator: the string's length is the number of columns, and each
        // character names its generator.
        for (int k = 1; k <= n; ++k) heaters_ += f_DigitChar(k);
        Arr<std::int32_t, 0, 33> sections{};
        P_ListSchoSections(sections);
        // Negative entries are left out, while 0 counts as a section number.
        for (int i = sections.lo; i <= sections.hi; ++i)
            if (sections[i] >= 0) sections_ += f_DigitChar(sections[i]);
        const int strands = f_StrandCount();
        for (int i = 1; i <= strands; ++i) strands_ += f_DigitChar(i);
    }

    void write()
    {
        heater_heading();
        heater_rows();
        section_heading();
        section_rows();
        // The grade must be settled after the last row has been folded in and before the status
        // lines choose the met or not-met verdict from it.
        vx::settle_overview_grade();
        P_ResultStatusLines(0, false);
    }

    void write_types() const { P_WriteResultTypeTablesMulti(heaters_, sections_, strands_); }

    int column_count() const
    {
        // Generator rows and section rows stand in the same grid, so the wider block decides: 3
        // generators and 5 sections give 5 columns.
        return static_cast<int>(std::max(heaters_.size(), sections_.size()));
    }

private:
    void line(const std::string& s) { list_.push_back(s); }

    void heater_heading()
    {
        // A single heat generator needs no letter to tell it apart, so its heading has a title
        // only and no column cells.
        if (heaters_.size() > 1) {
            std::string s = "KL1;" + bold(f_JoinTexts({text(2644), ": "})) + ";;";
            for (char c : heaters_) s += bold(std::string(1, c)) + "|" + f_Text1(st[2644]) + " " + c + ";";
            line(s);
        } else {
            line("KL1;" + bold(text(2644)) + ";;");
        }
    }

    // A row of grade marks per heat generator.
    void heater_row(const std::string& label, const std::vector<int>& grades, const std::string& filter)
    {
        std::string row;
        // The leading "W" is the column kind, not a column. With base 1, the letters "W12" read
        // grades[0] for generator 1 and grades[1] for generator 2.
        P_ResultValueRowTexts(label, grades, row, filter, ResultGrades[result_type::Overview], "W" + heaters_, 1);
        line(row);
    }
    // A case without a result fails every cell it would fill: the grid
    // shows no condition as met that was never computed.
    static constexpr int kNotComputedGrade = -1;
    static std::vector<int> case_heater_grades(int c)
    {
        std::vector<int> g(30, 0);
        const bool notComputed = vx::case_not_computed(c);
        // Every column shows the same case here, so a case without a result fails the whole row
        // and not just single cells.
        for (int k = 1; k <= 30; ++k) g[k - 1] = notComputed ? kNotComputedGrade : BDaten.Ber[c].MWerzNote[k];
        return g;
    }
    // Grades per heat generator where the case can differ from column to column. For the backflow
    // of slot 0, generator 2 reads case 4 * 2 + 2 = 10, for slot 1 case 11; one uncomputed case
    // therefore fails only its own column.
    static std::vector<int> inlet_grades(bool operating, int slot)
    {
        std::vector<int> g(30, 0);
        for (int k = 1; k <= 30; ++k) {
            // The operating pressure of slot 2 comes from case 1, the
            // backflow of slot s from case 4k + 2 + s.
            const int c = operating ? 3 - slot : 4 * k + 2 + slot;
            if (vx::case_not_computed(c))
                g[k - 1] = kNotComputedGrade;
            else
                g[k - 1] = operating ? BDaten.BetrNote(k, slot) : BDaten.RueckstromNote(k, slot);
        }
        return g;
    }
    // Types 3, 4 and 15: the row of the case with the smallest value.
    void found_case_row(int t, int c, int foundText, int missingText, const char* mark, const std::string& what = {})
    {
        if (c >= 0) {
            std::string label = f_JoinTexts({text(foundText), ", ", what, " ", mark});
            // The case belongs to one heat generator, so its letter fills the "%%" of the label
            // and also serves as the filter that leaves the other columns empty. Case 9 gives 9 /
            // 4 = 2.
            vx::replace_all(label, "%%", letter(c / 4));
            heater_row(label, case_heater_grades(c), letter(c / 4));
            return;
        }
        // Without an active case the row is a label with no marks, and the overall grade stays as
        // it was.
        const std::string row = "G;" + f_JoinTexts({text(missingText), ", ", what, " ", mark});
        line(row);
        if (t == 3) line("$NurEineFeuMitVollastAbk;" + row);
    }

    void heater_rows()
    {
        std::string caption;
        if (f_ResultTypeActive(result_type::MassFlowAll)) {
            P_ResultCaptionB(0, caption);
            // The empty filter keeps all columns: case 1, like case 2 in the next row, holds a
            // grade for each heat generator.
            heater_row(f_JoinTexts({caption, " ", "(a)"}), case_heater_grades(1), "");
        }
        if (f_ResultTypeActive(result_type::MassFlowAllMinimalLoad)) {
            P_ResultCaptionC(0, caption);
            heater_row(f_JoinTexts({caption, " ", "(b)"}), case_heater_grades(2), "");
        }
        if (f_ResultTypeActive(result_type::MassFlowOneAlone))
            found_case_row(result_type::MassFlowOneAlone, f_CaseWithMinValue(2), 1821, 1808, "(c)");
        if (f_ResultTypeActive(result_type::MassFlowOneAloneMinimalLoad))
            found_case_row(result_type::MassFlowOneAloneMinimalLoad, f_CaseWithMinValue(1), 1819, 1807, "(d)");
        if (f_ResultTypeActive(result_type::MassFlowOneBackflow))
            // The mass flows of the fan-backflow cases; the backflow row of
            // result type 11 below grades the pressures of the same cases,
            // so each row names what it grades.
            found_case_row(result_type::MassFlowOneBackflow, f_CaseWithMinValueByCode(result_type::MassFlowOneBackflow),
                           189, 189, "(e)", f_LowerFirst(text(49)));
        line("Y;" + std::to_string(h_ / 2));
        if (f_ResultTypeActive(result_type::OperatingPressure)) heater_row(text(432), inlet_grades(true, 2), "");
        if (f_ResultTypeActive(result_type::Backflow))
            heater_row(f_AllWerzC10BW() ? text(188) : text(2120), inlet_grades(false, 0), "");
        if (f_ResultTypeActive(result_type::BackflowSecond)) heater_row(text(189), inlet_grades(false, 1), "");
        line("Y;" + std::to_string(h_));
        line("-");
    }

    void section_heading()
    {
        std::string s;
        if (sections_.size() == 1) {
            s = "KL1;" + bold(f_Text(f_CapFlueVertical(3))) + ":;;";
        } else {
            s = "KL1;" + bold(f_JoinTexts({f_CaptionSection(f_Text(f_CapFlueVertical(2)), ""), ": "})) + ";;";
            for (char c : sections_) s += bold(std::string(1, c)) + "|" + f_Text1(st[94]) + " " + c + ";";
            // Runs after the cells have been appended, so the placeholder is replaced in the title
            // and in the column cells alike.
            vx::replace_all(s, "X", text(2526));
        }
        line(s);
    }

    // A row of grade marks per letter of the given kind; grades indexed by
    // letter number minus base.
    std::string section_row(const std::string& label, const std::vector<int>& grades, const std::string& filter,
                            const std::string& letters, int base)
    {
        std::string row;
        P_ResultValueRowTexts(label, grades, row, filter, ResultGrades[result_type::Overview], letters, base);
        line(row);
        return row;
    }
    // A row of condition k per AK item (grade index of ItemNote), each cell
    // from the case item_grades takes it from; the cells shown are recorded
    // as the overview's grades of the condition.
    std::string item_row(const std::string& label, int c, int k, const std::string& filter,
                         const std::string& letters)
    {
        std::string row;
        // Base 0 makes the column character the item number itself, so the grades vector needs an
        // entry for each item 0 to 95.
        P_ResultValueRowTexts(label, item_grades(c, k), row, filter, ResultGrades[result_type::Overview], letters, 0,
                              [c, k](int a) {
                                  // Called just for columns whose grade is shown, so filtered or
                                  // empty columns are not recorded. The case is looked up again
                                  // because item_grades returns grades without their cases. A case
                                  // without a result shows as failed in the grid but leaves no
                                  // recorded grade.
                                  const int shown = f_ItemConditionCase(a, k, c);
                                  if (!vx::case_not_computed(shown))
                                      vx::note_shown_grade(result_type::Overview, shown, k, a,
                                                           BDaten.Ber[shown].ItemNote[k][a]);
                              });
        line(row);
        // Handed back so that temperature_rows can write the same row again under a second key.
        return row;
    }
    // Per AK item the grade of condition k in the case its row shows.
    static std::vector<int> item_grades(int c, int k)
    {
        std::vector<int> g(96, 0);
        for (int a = 0; a <= 95; ++a) {
            // Neighbouring cells may come from different cases: each item shows the base case
            // unless another case fails it more badly.
            const int shown = f_ItemConditionCase(a, k, c);
            g[static_cast<std::size_t>(a)] =
                vx::case_not_computed(shown) ? kNotComputedGrade : BDaten.Ber[shown].ItemNote[k][a];
        }
        return g;
    }

    void temperature_rows()
    {
        // A reference into the shared state: the letters assigned last remain there after the rows
        // are written. In dry operation that is the empty string, which shows all sections.
        std::string& filter = vx::gResultTables.TemperatureFilter;
        const std::string label = text(2373);
        const int k = grade_index::TemperatureCondition;
        const int top = f_TopSchoSection();
        const bool wet = f_WetOperation(0);
        if (wet) {
            // In wet operation the first row grades the top section alone.
            filter = letter(top);
            item_row(label, 0, k, filter, "S" + sections_);
            const TBer& shown = BDaten.Ber[f_ItemConditionCase(top, 5, 0)];
            if (shown.ItemNote[grade_index::TemperatureCondition][top] < 0) {
                // The limit temperature of the failed top section decides the notice: at or below
                // 0 degrees Celsius it is icing, above it moisture. The flags are only set here,
                // never cleared.
                if (shown.ItemErg[result_index::LimitTemperature][top] <= vx::kCelsiusZero + kTolerance)
                    BDaten.IcingFlag = 1;
                else
                    BDaten.MoistureFlag = 1;
            }
        } else {
            filter.clear();
            item_row(label, 0, k, filter, "S" + sections_);
        }
        const int below = f_SchoSectionBelowTop();
        // The second row needs both the rule for cold lengths and a section below the top one;
        // otherwise the filter stays as the first row set it.
        if (!f_ColdLengthRuleShown(0) || below < 0) return;
        if (wet) {
            filter = letter(below) + letter(top);
            const std::string row = item_row(label, 0, k, filter, "S" + sections_);
            // item_row has already appended the plain row; this adds it once more behind its key.
            line("$Temperaturbedingung;" + row);
        } else {
            item_row(label, 0, k, filter, "S" + sections_);
        }
    }

    void section_rows()
    {
        if (f_ResultTypeActive(result_type::TemperatureCondition)) temperature_rows();
        if (f_ResultTypeActive(result_type::InletNegativePressure))
            item_row(text(2470), 1, grade_index::DraughtOverRoomPressure, "", "E" + strands_);
        if (f_ResultTypeActive(result_type::VelocityCondition))
            item_row(text(40), 1, grade_index::VelocityCondition, "", "S" + sections_);
        if (f_ResultTypeActive(result_type::Slenderness))
            section_row(text(2167), {vx::case_not_computed(1) ? kNotComputedGrade : BDaten.Ber[1].EvalSNote}, "",
                        "S1", 1);
        if (f_ResultTypeActive(result_type::OutletVelocity)) {
            int message = -1;
            // Only the case is used here; the message number is an output the function requires.
            const int c = f_MultiCaseWithMinValue(message);
            if (c < 0) {
                line("G;" + text(110));
            } else {
                const int top = f_TopSchoSection();
                std::vector<int> g(96, 0);
                // The grade belongs to the outlet, so it goes to the top section alone and the
                // filter hides the zeros of the others. The range check keeps a top section
                // outside the table from being used as an index.
                if (vx::flue_items::in_table(top))
                    g[static_cast<std::size_t>(top)] =
                        vx::case_not_computed(c) ? kNotComputedGrade : BDaten.Ber[c].EvalWAbNote;
                section_row(text(110), g, letter(top), "S" + sections_, 0);
            }
        }
    }

    vx::TResultList& list_;
    int h_;
    std::string heaters_, sections_, strands_;
};

} // namespace

int f_ItemConditionCase(int item, int gradeIndex, int baseCase)
{
    // An item outside 0 to 95 has no grades to compare, so the base case is returned without
    // reading any.
    if (item < 0 || item > 95) return baseCase;
    int result = baseCase;
    // Starting from the base grade makes a tie go to the base case. With base grade 1 and grades
    // -1, -2 and -2 in cases 4, 8 and 9, the result moves to 4, then to 8, and stays there.
    int worst = BDaten.Ber[baseCase].ItemNote[gradeIndex][item];
    for (int c = 0; c <= 123; ++c) {
        if (c == baseCase || !f_CaseActive(c)) continue;
        const TBer& b = BDaten.Ber[c];
        const int g = b.ItemNote[gradeIndex][item];
        // Only a worse failure is looked at further: most cases meet it.
        if (!(g < 0 && g < worst)) continue;
        // A failure counts only in a computed case with flow through the item and at least one
        // generator firing. The negated comparison also rejects a velocity that is not a number.
        if (!b.Berechnet || !(b.ItemErg[result_index::MeanVelocity][item] > 0) || !any_heater_fires(c)) continue;
        worst = g;
        result = c;
    }
    return result;
}

std::vector<int> vx::inlet_pressure_items()
{
    std::vector<int> items;
    if (gEngineContext.supplyAirCondition()) {
        // Counting down yields the highest item first, the order the table's rows need; item 0 is
        // never included.
        for (int i = 95; i >= 1; --i)
            if (f_ItemIsFlue(i)) items.push_back(i);
    } else {
        // At most 30 strands are listed, and without strands the list is empty.
        for (int s = std::min(f_StrandCount(), 30); s >= 1; --s) items.push_back(s);
    }
    return items;
}

// The remainder of the case number divided by 4 selects the kind: 0 for the cases 4k, 1 for the
// cases 4k + 1.
int f_CaseWithMinValue(int a) { return min_diff_case(a == 2 ? 0 : 1); }

int f_CaseWithMinValueByCode(int code)
{
    if (code == result_type::Backflow) return min_diff_case(2);
    // Both codes search the same cases by the same difference, so the mass-flow row and the second
    // backflow table settle on the same case.
    if (code == result_type::BackflowSecond || code == result_type::MassFlowOneBackflow) return min_diff_case(3);
    return -1;
}

int f_MultiCaseWithMinValue(int& message)
{
    // Set before the search so that the caller never keeps an old number when no case is found.
    message = -1;
    double best = 1e8;
    int result = -1;
    const int n = f_WerzCount();
    for (int k = 1; k <= n; ++k) {
        // Each generator enters with one case at most: generator 2 with case 9 if that is active,
        // else with case 8, and not at all if neither is.
        const int d = f_CaseActive(4 * k + 1) ? 4 * k + 1 : 4 * k;
        if (!f_CaseActive(d)) continue;
        const double v = BDaten.Ber[d].OutletVelocity;
        if (v < best - kTolerance) {
            best = v;
            result = d;
            message = 40645;
        }
    }
    return result;
}

void P_WriteResultTablesMulti()
{
    // Every run shows its summaries at the nominal heat output first.
    vx::reset_summary_load();
    // Must come before the writer: lines are appended and grades are folded into the stored one,
    // so leftovers of an earlier run would stay in the table and in its verdict.
    vx::clear_result_tables();
    // Cleared separately because a run without the temperature condition writes no temperature row
    // and would otherwise keep the previous letters.
    vx::gResultTables.TemperatureFilter.clear();
    OverviewWriter overview;
    overview.write();
    ResultColumnCount = overview.column_count();
    overview.write_types();
}

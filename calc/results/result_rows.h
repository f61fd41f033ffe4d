#pragma once
// The result tables of a calculation and the builders of their rows.
//
// ResultLists[t] holds two lists per result type t (0..40): [0] the main
// table, [1] the detail table, in the result-line language of
// calc/results/result_lines.h. ResultGrades[t] is the overall grade of type
// t: 0 nothing graded yet, positive every graded cell met, negative some
// graded cell failed. ResultTabs holds the column positions of the result
// page in columns of 12 pixels: [0] the labels, [1] the row-grade icon,
// [2..] the left edges of the cell columns.
#include "core/base/arr.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {
using TResultList = std::vector<std::string>;
// A grade shown in a result table: condition g (the grade index of
// TBer::ItemNote) at flue item a in case c, in the table of result type t.
struct TShownGrade {
    std::int32_t Type = 0;
    std::int32_t Case = 0;
    std::int32_t Condition = 0;
    std::int32_t Item = 0;
    std::int32_t Grade = 0;
};
struct TResultTablesState {
    Arr<Arr<TResultList, 0, 1>, 0, 40> Lists{};
    Arr<std::int32_t, 0, 40> Grades{};
    Arr<double, 0, 32> Tabs{};
    // The ids of the rows of the result-type list in list order (separators
    // not counted); entries after the last row stay 0. Nothing stores them,
    // so there is room for every row a list can have.
    Arr<std::int32_t, 0, 80> TypeIds{};
    // The case characters whose detail values the detail-values command shows.
    std::string DetailCases;
    // The number of columns of the multiple-occupancy overview grid.
    std::int32_t ColumnCount = 0;
    // The section letters of the temperature row of the overview.
    std::string TemperatureFilter;
    // YYYYMMDD taken for today by the result notices; 0 reads the clock.
    std::int32_t DateOverride = 0;
    // Every condition grade of a flue item that the tables show, with the
    // case it comes from (see shown_condition_grade).
    std::vector<TShownGrade> ShownGrades;
};
inline TResultTablesState gResultTables;
inline void reset_result_tables_state() { gResultTables = TResultTablesState{}; }
// Today (YYYYMMDD) as the result notices see it.
std::int32_t result_tables_today();
// Empties both tables and the grade of every result type 0..40; the tables
// of a type whose bit (1 << t) is set in keep keep their lines for the
// writer that writes over them (their grade goes all the same).
void clear_result_tables(std::uint64_t keep = 0);
// The tables record each condition grade of a flue item they show, with
// the result type whose table shows it, so that every other reader (the
// terminal's cases, the job answer, the page's "why not met") grades a case
// where the tables grade it and nowhere else.
void note_shown_grade(int type, int c, int condition, int item, int grade);
// The conditions that the table of result type t shows not met: per
// condition (in the order of the result quantities) the failed cell of the
// table where the condition's value is lowest, the first of equal ones.
// Empty when the table shows every condition met.
std::vector<TShownGrade> not_met_cells(int t);
// The grade the tables show for the condition at the item in case c; false
// (grade untouched) when no table grades it there.
bool shown_condition_grade(int c, int condition, int item, int& grade);
// Case c is shown by a result table but has no result: its pressure
// balance did not close, or one of its quantities is not a number. A table
// shows such a case as not computed, never with numbers.
bool case_not_computed(int c);
// The active cases of the last run without a result, ascending.
std::vector<int> cases_not_computed();
// Some case that the table of result type t shows has no result; the
// overview of a multi-inlet run shows every case.
bool type_shows_case_not_computed(int t);
// The message of the verdict line of a table that shows a case without a
// result: the conditions could not be computed.
inline constexpr std::int64_t kNotComputedVerdict = 96101;
// The words of a cell of a case without a result ("not computed").
std::string not_computed_words();
// The mode hints of the run as notices: the first entry is the mode text,
// the others are "id" or "id,value"; entries without a positive id are skipped.
struct TModeHint {
    std::int32_t Id = 0;
    std::string Value;
};
std::vector<TModeHint> result_mode_hints();

// The mode hints of the run (P_CollectModeHints), collected the first time
// they are asked for and kept while one run's tables are written.
class TModeHintsOnce {
public:
    const std::string& get();

private:
    bool collected_ = false;
    std::string hints_;
};
std::vector<TModeHint> result_mode_hints(TModeHintsOnce& hints);

// The next line of a list that is written over from line n on: the line the
// list held there, emptied (its storage stays), or a new line at its end.
std::string& next_result_line(TResultList& list, std::size_t& n);
// P_ResultStatusLines written from line n of the type's main table on.
void result_status_lines(int type, bool withReference, std::size_t& n, TModeHintsOnce& hints);
} // namespace vx

inline Arr<Arr<vx::TResultList, 0, 1>, 0, 40>& ResultLists = vx::gResultTables.Lists;
inline Arr<std::int32_t, 0, 40>& ResultGrades = vx::gResultTables.Grades;
inline Arr<double, 0, 32>& ResultTabs = vx::gResultTables.Tabs;
inline Arr<std::int32_t, 0, 80>& ResultTypeIds = vx::gResultTables.TypeIds;
inline std::string& DetailCases = vx::gResultTables.DetailCases;
inline std::int32_t& ResultColumnCount = vx::gResultTables.ColumnCount;

// The overall grade after one more graded cell g: the sign of g when
// nothing was graded before (old = 0), else -1 as soon as g fails. A grade
// of 0 passed in counts as not met.
int f_GradeSign(int old, int g);

// Value rows. values[1] and grades[1] belong to the nominal load, [0] to the
// minimal load; values are written by f_RealToStr ("?" when undefined).
// "G;" label ";;" symbol ";" unit ";"
void P_ResultValueRowHead(std::string_view label, std::string_view symbol, std::string_view unit,
                          std::string& row);
// The head, the nominal-load value, ";;" and with two loads the minimal-load
// value. No grades.
void P_ResultValueRow(std::string_view label, std::string_view symbol, std::string_view unit, std::string& row,
                      bool twoLoads, const std::array<double, 2>& values);
// The head, then each graded value with its mark "#g", folding the grades
// into overall. An ungraded nominal load writes the "not graded" text
// instead of values; an ungraded minimal load is left out.
void P_ResultValueRowMulti(std::string_view label, std::string_view symbol, std::string_view unit,
                           std::string& row, int& overall, bool twoLoads, const std::array<int, 2>& grades,
                           const std::array<double, 2>& values);
// One grade cell per column letter. letters[0] is the column kind: "W" heat
// generators, "S" chimney sections, "E" strand sections; the other
// characters are digit characters, each naming the column m whose grade is
// grades[m - base]. A filter (when not empty) keeps only its letters
// (case-insensitive); a heat generator that is not connected and a section
// without flow in case 0 leave their column empty. With more heat
// generators than the layout metric a mark shows only the sign. onShown
// (when set) hears the number m of every column whose grade is shown.
void P_ResultValueRowTexts(const std::string& label, const std::vector<int>& grades, std::string& row,
                           const std::string& filter, int& overall, const std::string& letters, int base,
                           const std::function<void(int)>& onShown = {});
// "G;" label ";;", then when shown every value and ";", then "#" grade.
void P_ResultValueRowList(const std::string& label, bool show, const std::vector<double>& values,
                          std::string& row, int& overall, int grade);
void P_ResultTextRow(const std::string& label, bool show, const std::vector<std::string>& texts, std::string& row,
                     int& overall, int grade);

// The lines that close a main table: a printout rule, then by the overall
// grade of the type the met or not-met verdict, and with the reference flag
// the export reference of its message.
void P_ResultStatusLines(int type, bool withReference);

// The notices of the fan checks of the run (fan 1, fan 2), to every notice
// list, with the notice flag.
void P_ResultFanMessage();
void P_ResultSecondDeviceMessage();

// Tab stops of the single-occupancy tables from position a.
void P_ResultTabStops(double a);
// Tab stops of the multiple-occupancy tables: type 0 is the overview of n
// columns (n at most 28).
void P_ResultTabStopsByType(double a, int type, int n);

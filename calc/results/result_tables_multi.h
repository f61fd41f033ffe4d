#pragma once
// The result tables of a multiple-occupancy run: the overview grid of result
// type 0 (one row per condition, one column per heat generator or chimney
// section) and ResultColumnCount, the tables of the other result types with
// the notices of the run, and the finders of the case that a table computed
// per heat generator shows.
#include <string>
#include <vector>

// Called once after the last case of a multiple-occupancy run.
void P_WriteResultTablesMulti();

// The tables of the result types 1..15 and the notices of the run, after
// the overview: heaters, sections and strands are the letters of the
// overview's columns.
void P_WriteResultTypeTablesMulti(const std::string& heaters, const std::string& sections,
                                  const std::string& strands);

// The first active single-appliance case with the smallest MWerzDiff among
// the cases 4k + 0 (a = 2) or 4k + 1 (any other a); an undefined value ends
// the search at its case; -1 when none.
int f_CaseWithMinValue(int a);
// The same search among the cases 4k + 2 (code 10) or 4k + 3 (codes 11 and
// 15); -1 for any other code.
int f_CaseWithMinValueByCode(int code);
// The case with the smallest outlet velocity, per heat generator its
// minimal-load case when active, else its nominal-load case; message is the
// notice of the outlet-velocity table (-1 when no case).
int f_MultiCaseWithMinValue(int& message);
// The case whose values a section row of the temperature, negative-pressure
// or velocity condition shows for AK item i: the base case of the row unless
// another computed case, with flow through the item, fails the condition
// (grade index gradeIndex of ItemNote) more badly; then the first such case.
// A condition that fails in any computed case thus never reads as met.
int f_ItemConditionCase(int item, int gradeIndex, int baseCase);

namespace vx {
// The flue items of the rows of the negative-pressure table (result type 6),
// in the table's order, the highest item first: with the supply-air
// condition every flue item, else per strand the chimney section that
// begins at its inlet (numbered like the strand). The sections above the
// last inlet take in no flue gas: EN 13384-2 asks the negative pressure
// against the installation room at the inlets only, so those sections are
// no row of the table, of the overview or of the job answer.
std::vector<int> inlet_pressure_items();
// The case whose flue-gas mass flows the table of mass-flow type t (1, 2, 3,
// 4 or 15) shows for heat generator k: 1, 2, 4k, 4k + 1, 4k + 3.
int mass_flow_case(int t, int k);
} // namespace vx

#pragma once
// The result tables of a multiple-occupancy run: the overview grid of result
// type 0 (one row per condition, one column per heat generator or chimney
// section) and ResultColumnCount, the tables of the other result types with
// the notices of the run, and the finders of the case that a table computed
// per heat generator shows.
#include <string>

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

#pragma once
// The result tables of a single-occupancy run: for each of the result types
// 0..3 the main table (the conditions of the standard with their grades) and
// the detail table (the quantities behind them) in ResultLists, the overall
// grades in ResultGrades, the summary of the first active type, the
// moisture and icing flags and the general notices of the run.
//
// Result type t shows its nominal-load case 2t and its minimal-load case
// 2t + 1 side by side.

// Called once after the last case of a single-occupancy run.
void P_WriteResultTablesSingle();

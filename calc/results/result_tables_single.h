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

// What heat generator 1 has at its outlet in case c (load 2 nominal, 1
// minimal), as its row on the result page, on the heat-generator page and in
// the proof shows it: under positive pressure the amount of its fan's
// positive pressure the flue system takes (0 when the chimney's draught
// covers all of it), otherwise the draught left at its outlet; the pressure
// drop of a heat exchanger it has is included. Positive-pressure values are
// told by the run's draught requirement, never by the sign choice of the
// heat-generator page, which reads 1 wherever that page offers no choice.
// Undefined when the run shows neither.
double f_HeaterActualPressure(int c, int load);

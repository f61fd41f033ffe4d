#pragma once
// Result lists on the printed outputs: the printer canvas (and the
// page-count pass) and report lines; and the grade marks, the small signed
// numbers that tell how well a value meets its limit. The same lists on a
// page form are drawn by ui/result_page_lines.h, which also reads the rows
// for both.
//
// A result list is a list of text lines. Lines beginning with "$" are for
// other readers and are skipped. Every other line is a row of ";"-separated
// fields: the row kind (through the text table; a prefix "*D" keeps the row
// to the printed outputs, "*B" to the screen, any other "*" prefix skips
// it everywhere), the label, a grade mark, and up to 29 values. Kinds: N
// normal, K compact, G grid row, KL0/KL1 compact with a rule, T text, Y
// vertical space, L0/L1 rules, Z absolute y (screen), X end of the list and
// U/V suppress and resume (printed outputs).
//
// Positions of the columns come from ResultTabStops: position 0 the label,
// 1 the mark, 2 to 30 the values.
#include "print/print_service.h"

#include <cstdint>
#include <string>
#include <vector>

// The first |n| characters of "---" (n < 0) or "+++" (n > 0), empty for 0;
// with bold wrapped in "[@F+]" and "[@F-]", also when empty.
std::string f_GradeMarks(const std::string& mark, bool bold);
// With pictures in results switched on: "ErgNOK" for n < 0, "ErgOK" for
// n > 0; else (and for 0) empty.
std::string f_GradeOkIconName(const std::string& mark);

// The pictogram "ErgNOK"/"ErgOK" 7 mm high, right-aligned at xMm, on a
// whitened background in a frame (pictures in results on, mark not empty).
void P_PrintGradeIcon(int y, const std::string& mark, double xMm);

// Report output: P_PrintResultLinesReport; any other output: the canvas.
void P_PrintResultLines(const std::vector<std::string>& list, int& y, int pass, int listCode);
void P_PrintResultLinesCanvas(const std::vector<std::string>& list, int& y, int pass);
// The list code is the number of the result list (999 and 888 for two
// special lists).
void P_PrintResultLinesReport(const std::vector<std::string>& list, int& y, int pass, int listCode);

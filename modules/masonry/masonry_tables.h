#pragma once
// The seven design tables of the masonry-heater rules and their lookup.
//
// The guideline's tables are not ours to ship: the program reads them from
// seven data files in the program folder, "vbx_TROL1.TAB" .. "vbx_TROL7.TAB",
// so that a licensed user can drop in the real ones. The bundled files are a
// sample set (tools/masonry/make_design_tables.py). Layout of a file, code
// page 1252, one table row per line, cells ";"-separated, "." or "," as the
// decimal separator, lines that are empty or begin with "#" skipped:
//
//   0;<column key 1>;...;<column key NC-1>     row 0: the column keys (X)
//   <row key>;<value>;...;<value>              rows 1..NR-1: key (Y), values
//
// | table | rows x columns | X (columns)             | Y (rows)                  | value              |
// |-------|----------------|-------------------------|---------------------------|--------------------|
// | 1     | 18 x 8         | mass flow 10..40 g/s, 5 | cross-section 100..900 cm2, 50 | Pa/m straight pass |
// | 2..5  | 18 x 8         | as table 1              | as table 1                | Pa per K90, B90, K180, T90 turn |
// | 6, 7  | 14 x 10        | cross-section 100..900 cm2, 100 | pass length 2..14 m, 1 | g K/(m s) |
//
// A file is refused, with a protocol line, when a line holds another number
// of cells, a cell is no finite number, the number of rows differs, or a key
// differs from the keys above (which also makes them ascending). A refused or
// missing table stays unavailable: its lookups give the undefined value and
// the pass derivation leaves the pass results undefined.
#include "modules/masonry/masonry_state.h"

#include <string>

// Cell (i, j) of a table with NC columns.
int f_TrolTableIndex(int NC, int i, int j);

// Bilinear lookup: the bracket columns are the first column key >= X and the
// one before it (column 1 only, or the last column only, at the ends), the
// rows likewise by Y; X and Y are clamped to the key ranges, never
// extrapolated. Undefined for an undefined argument or an unavailable table.
double f_TrolInterpolate2D(const TTrolTable& table, double X, double Y);

// Pressure losses of the passes, 1 decimal: m flue-gas mass flow in g/s,
// A cross-section in cm2. Straight pass in Pa per metre; turns and baffles
// in Pa each (a baffle counts as a T90 turn).
double f_TrolDpStraight(double m, double A);
double f_TrolDpK90(double m, double A);
double f_TrolDpB90(double m, double A);
double f_TrolDpK180(double m, double A);
double f_TrolDpT90(double m, double A);
double f_TrolDpBaffle(double m, double A);
// g K/(m s), rounded to tens: temperature-drop coefficient of the passes
// (table 7 for pass construction codes 10, 20 and 30, table 6 otherwise);
// A cross-section in cm2, L pass length in m.
double f_TrolPassHeat(int code, double A, double L);

namespace vx {
// File name of design table n (1..7).
std::string trol_table_file_name(int n);
// Reads and checks one table from its text; false and a reason when refused.
bool trol_parse_table(int n, const std::string& text, TTrolTable& table, std::string& reason);
// Reads all seven tables from the folder (with its trailing "/"); a refused
// or missing file writes one protocol line. True when all seven are usable.
bool trol_load_design_tables(const std::string& folder);
// Design table n, read from the program folder at its first use after a reset.
const TTrolTable& trol_design_table(int n);
// All seven tables are usable.
bool trol_design_tables_available();
} // namespace vx

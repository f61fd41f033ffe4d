#pragma once
// Small row helpers shared by the section writers of the calculation part:
// a label/value row that is left out when the value is empty, a line that
// only report output receives, the maker-and-type row of a product and the
// placing of a paragraph at the first tab stop.
#include <string>

struct TAuswahl;
struct TZahl;

namespace vx::printout {
// P_PrintRow1 with column flags 1, left out when the value is empty.
void row(int& y, const std::string& label, const std::string& value);
// The value with its unit, as the value rows print it.
std::string value(const TZahl& z);
// The value in the display unit of `like`, another value of its quantity
// printed beside it (the combustion-air mass flow in the unit of the
// flue-gas mass flow: 38.38 g/s beside 38 g/s, not 0.03838 kg/s).
std::string value_in_unit_of(const TZahl& z, const TZahl& like);
// A line of the report only (tags such as "<<<0>>>"); nothing elsewhere.
void report_line(int& y, const std::string& line);
// The row "maker, type" with the maker's text, a blank and the type's
// text; left out when both are empty.
void maker_row(int& y, const TAuswahl& maker, const TAuswahl& type);
// A paragraph whose left edge is the first tab stop.
void tab_paragraph(int& y, const std::string& text, int pass);
// The value without its sign, as a signed value the calculation reads (a
// height, a pressure) is printed beside the caption of its direction.
TZahl magnitude(const TZahl& z);
// The rule lines of a report table: "<<<1>>>", "<<<Line>>>" as a row, "<<<0>>>".
void report_rule(int& y);
} // namespace vx::printout

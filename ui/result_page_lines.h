#pragma once
// Result lists on the screen: labels, values and grade pictures of a
// result list drawn on a page form (the result page, the combustion-air
// results, the soot-fire and ceramic-liner pages), and the reading of a
// list's rows that the screen and the printed outputs share.
//
// A result list is a list of text lines. Lines beginning with "$" are for
// other readers and are skipped. Every other line is a row of ";"-separated
// fields: the row kind (through the text table; a prefix "*D" keeps the row
// to the printed outputs, "*B" to the screen, any other "*" prefix skips
// it everywhere), the label, a grade mark, and up to 30 values. The kinds
// the screen draws: N normal, K compact, G grid row, KL0/KL1 compact with a
// rule, T text, Y vertical space, L0/L1 rules and Z absolute y. Columns come
// from ResultTabs, 12 pixels each: position 0 the label, 1 the mark, 2 to
// 31 the values (30 heat generators). The printed outputs are in print/results/.
#include <cstdint>
#include <string>
#include <vector>

class TvxForm;

namespace vx::result_list {
// The grade of a mark: true and n when the mark ("#" optional) is an integer.
bool grade_of(const std::string& mark, int& n);
// The grade of a mark, `otherwise` when the mark is no integer.
int grade_or(const std::string& mark, int otherwise);
// An integer field; 0 when it is none.
int int_of(const std::string& text);
// The fields of a row: the kind, the label, the mark and at most the
// values a row holds.
std::vector<std::string> fields_of(const std::string& line);
// Field i, empty when the row has fewer.
std::string field(const std::vector<std::string>& f, std::size_t i);

enum class Output : unsigned char { Printed, Screen };
// The row's fields and kind (its output prefix taken off); false when the
// output skips the row.
bool read_row(const std::string& line, Output output, std::vector<std::string>& fields, std::string& kind);
} // namespace vx::result_list

// A 19 x 19 grade picture with the hint of its sign (a mark that is no
// number counts as -1), nothing for 0 or an empty mark.
void P_ShowGradeIcon(TvxForm* form, int y, int x, const std::string& mark);
// A picture of f_GradeIconName on the page colour, with the hint of its
// degree: 15 x 15, or size x size for a narrow column.
void P_ShowGradeIconN(TvxForm* form, int y, int x, const std::string& mark, int size = 15);
// The overview's columns (ResultTabs from entry 2, one per heat generator or
// section, as laid out from the label column at `label`) widened to what the
// page leaves beside the labels, the screen's width included: columns of
// one 12-pixel step grow, in whole pixels, up to the width in which marks
// and letters still centre in their columns. Never narrower than before.
void P_WidenOverviewColumns(const TvxForm& form, double label, int columns);
// Renders a result list on the page form from y (form pixels) down; gridNo
// selects the form's grid.
void P_ShowResultLines(TvxForm* form, const std::vector<std::string>& list, std::int32_t& y, int gridNo);

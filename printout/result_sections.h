#pragma once
// The result part of the calculation printout: the result list of a result
// type with its title and tab stops (single and multiple occupancy), the
// breechings of the connecting pieces or chimney sections, the result list
// of the ceramic-liner module, the icing notice, the notice lists and the
// warnings of the input check.
//
// Every writer takes the running print position y, prints nothing while no
// output job runs and keeps its block together through the two passes of
// f_BlockPass.
#include <cstdint>
#include <string>
#include <vector>

void P_PrintResultTypeSection(int& y, std::int32_t type, bool detail, bool withTitle);
void P_SetEfbResultTabStops();
// Tab stops of a multiple-occupancy list of `columns` value columns.
void P_SetMfbResultTabStops(std::int32_t type, std::int32_t columns);
void P_SetTessmarResultTabStops();
// "1".."9" for 1..9, "-" for -1, "A (10)" for 10 and so on.
std::string f_SectionNumberText(std::int32_t n);
// kind 'S': chimney sections, 'V': connecting pieces.
void P_PrintItemKindResults(char kind, int& y);
void P_PrintTessmarResults(int& y, bool withTitle);
void P_PrintIcingNotice(int& y);
void P_PrintNoticeLists(int& y);
void P_PrintWarnings(int& y);

namespace vx::printout {
// The proof of a run that left cases without results: the sentence that the
// results are not valid and one line per active case without a result (why,
// where the run knows it), so that the first page says what the tables
// behind cannot show. Nothing after a valid run.
void print_not_computed_cases(int& y);
// Those lines, in case order; empty after a valid run.
std::vector<std::string> not_computed_case_lines();
} // namespace vx::printout

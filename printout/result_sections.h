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

#pragma once
// The outlet-distance part of the printout: the position of the flue outlet
// on the roof after the 1. BImSchV, under the 2010 rules or the 2021 rules
// with their detailed distance calculation.
#include <cstdint>
#include <string>

void P_SetBImSchVTabStops();
void P_PrintBImSchVPartTitle(int& y, bool blankLinesFirst);
void P_PrintBImSchVSection(int& y, bool withTitle);
void P_PrintBImSchV2010Distances(int& y, bool withTitle);
void P_PrintBImSchV2021Distances(int& y, bool withTitle);
// The value texts of the check rows of the detail block; an out text that
// the case does not name keeps its value.
void P_BImSchV2021CheckTexts(std::int32_t method, std::int32_t ownValues, double A, double At, double Af, double h1,
                             std::string& atRowText, std::string& afRowText, std::string& h1RowText);

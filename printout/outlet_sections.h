#pragma once
// Sections of the calculation printout about the top of the flue system and
// its junctions: the outlet fitting with its picture, the check of the
// outlet position against the roof (as questions with their answers or as
// the entered distances, with sketches) and one section per junction node.
#include "printout/printout_service.h"

#include <cstdint>

void P_PrintOutletSection(int& y);
void P_PrintOutletRulesSection(int& y, bool withTitle);

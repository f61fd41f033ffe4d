#pragma once
// Heat-generator predicates and the 1. BImSchV: which appliance type
// (Anlage 4) a heat-generator category implies, whether measured emissions
// are given, the limits of carbon monoxide and dust and the minimum
// efficiency per stage, and the stage a heat generator meets. w is a
// heat-generator data set 1..30 (EDaten.WerzE[w]).
//
// Appliance types: 11, 12 open-front and flat-fire, 20 closed, 30, 41, 42
// closed with a door, 51, 52 open-front, 61, 62 pellet, 91, 92 masonry.
#include <string>

bool f_WerzBurnsSolidFuel(int w);
// A measured CO (A), dust (B) or efficiency (C) value is present: its date
// text is given, the value is above 0 and was set by the program (bit 0).
bool f_WerzHasEmissionA(int w);
bool f_WerzHasEmissionB(int w);
bool f_WerzHasEmissionC(int w);
// The appliance type the category implies, or -1 when the present type fits
// the category or the category implies none.
int f_BImSchVTypeOfWerz(int w);
void P_SetBImSchVTypeOfWerz(int w);
// The heat generator of the heat-generator pages has a stage and a type.
bool f_BImSchVStageAndTypeSet();
// Emission values to 0, dates and remark empty, source none; states stay.
void P_ClearWerzEmissions(int w);

// The value of stage 0, 1 or 2 from "stage 0/stage 1/stage 2"; undefined
// for a stage outside the text.
double f_PickStageValue(int stage, const std::string& text);
// Limit of letter "C" (CO, g/m3), "S" (dust, g/m3) or "W" (minimum
// efficiency, the same for every stage); -1 for a type or letter without one.
double f_BImSchVLimit(int stage, int type, char letter);
// The highest stage (2, 1, 0) whose limits the entered values meet; -1 none.
int f_WerzBImSchVStage(int w);
// The sentence naming the met stage; empty when none.
void P_WerzBImSchVStageText(int w, std::string& text);
// Filter letter of the appliance-type list for the current heat generator.
void P_BImSchVTypeFilter(std::string& text);

#pragma once
// The checks of a masonry heater a (1..30): its inputs against the limits
// that the last derivation left in GOErg[a] and HGZErg[a], with their status
// texts, the group results and the verdict text that the pages, the info
// buttons and the printout show. A check reads only the project record and
// the results; an undefined value or limit fails it.
#include "modules/modules_service.h"

#include <string>

// min <= v <= max with the tolerant comparisons; false when one is undefined.
bool f_TrolInLimits(double min, double v, double max);

// Fuel (shown and printed, not part of the verdict).
bool f_TrolFuelCheck1(int a); // storage time
bool f_TrolFuelCheck2(int a); // specific heat output
bool f_TrolFuelCheck3(int a); // heating-surface temperature
// Fire chamber: width and depth are shown; floor area (1), height (2) and
// grate (3, passes without a grate) count for the group.
bool f_TrolXFRCheck(int a);
bool f_TrolYFRCheck(int a);
bool f_TrolFireCheck1(int a);
bool f_TrolFireCheck2(int a);
bool f_TrolFireCheck3(int a);
bool f_TrolWallCheck(int a);
// Passes: total length (1), mean cross-section (2), first and second
// cross-section (3, 4; pass unless the passes taper).
bool f_TrolPassCheck1(int a);
bool f_TrolPassCheck2(int a);
bool f_TrolPassCheck3(int a);
bool f_TrolPassCheck4(int a);
bool f_TrolWall1Check(int a);
bool f_TrolWall2Check(int a);

// Status texts: the fuel checks have a pass and a fail text; the others a
// text for a value below the minimum, one above the maximum and a third for
// the rest (in range, or a value or limit undefined). Grate and tapering
// cross-sections give an empty text when they do not apply.
void P_TrolFuelText1(int a, std::string& text);
void P_TrolFuelText2(int a, std::string& text);
void P_TrolFuelText3(int a, std::string& text);
void P_TrolXFRText(int a, std::string& text);
void P_TrolYFRText(int a, std::string& text);
void P_TrolAFRText(int a, std::string& text);
void P_TrolZFRText(int a, std::string& text);
void P_TrolARostText(int a, std::string& text);
void P_TrolLText(int a, std::string& text);
void P_TrolQSmText(int a, std::string& text);
void P_TrolQS1Text(int a, std::string& text);
void P_TrolQS2Text(int a, std::string& text);

// Module A is active and one of the three fuel values is the user's own.
bool f_TrolFuelStateOpen(int a);

// Printout texts: the distance of the passes to the cladding with its unit
// and whether the gap is ventilated; the word for a count of turns of the
// four kinds (singular for a count below 2).
void P_TrolPassTitle(int a, std::string& text);
void P_TrolCountWord1(int n, std::string& text);
void P_TrolCountWord2(int n, std::string& text);
void P_TrolCountWord3(int n, std::string& text);
void P_TrolCountWord4(int n, std::string& text);

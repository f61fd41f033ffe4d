#pragma once
// Lengths and heights of the flue items, the chimney totals with the
// extension piece and the extra top height, and the split of a length over
// the three ambient zones F (in the open), K (cold rooms) and W (warm rooms),
// in which the heat losses differ. Lengths in m, fractions as 0..1.
//
// a is the index of a geometry data set (AKGeoE: chimney sets 1..33, 33 the
// extension piece; connecting-piece sets 34..95). A case number below 0
// stands for no particular case.
#include <string>

double f_AKGeoLength(int a);
double f_AKGeoHeight(int a);
// Within a compute-all run the chimney's summed lengths and heights and
// whether the extra top height applies are kept for the run
// (TRunCaches::SchoSumsKept, HueSKept; calc/record/run_caches.h).
double f_SchoTotalLength(int c);
double f_SchoTotalHeight(int c);
double f_SchoTotalLengthExt(int c);
double f_SchoTotalHeightExt(int c);
// Length and height of the chimney part common to all strands.
double f_SchoListLengthSum();
double f_SchoListHeightSum();

// Splits length L of the chimney (m = 1) or of the extension piece (m = 2)
// over the zones and sets the building contact. Within a compute-all run a
// split whose inputs are those of the last one writes what that one wrote
// (TRunCaches::ZoneSplitKept).
void P_SplitSchoLenFKW(int m, double L);
double f_SchoLengthSplit(int c);
double f_ExtLengthSplit();
double f_AKGeoSplitLenFKW(int a);
double f_AKGeoFKWLengthsFromFractions(int a);
double f_SchoFKWLengthsFromFractions();
double f_PercentCodeToFraction(int code);

// Extra top height HueS of a pipe-in-shaft chimney.
bool f_HueSApplies();
// Within a compute-all run: whether it applies is kept (HueSKept).
double f_HueS(int c);
double f_HueSAtTop(int c, int section);

// m: chimney length in the outside and the cold zone, SLenFKW[1] + SLenFKW[2].
double f_SchoLenFK();
// -: share of the chimney length in those zones, SAntFKW[1] + SAntFKW[2].
double f_SchoAntFK();
// The cold-length rule holds for the case: always under the second norm
// series; otherwise it fails only for a domestic installation without
// extension piece, outside the existing-shaft variant, whose top chimney
// section is a pipe-in-shaft product with a co-current annular gap and at
// most 5 m of chimney in the outside and cold zones.
bool f_ColdLengthRuleOK(int c);
// The notice text when the rule fails for case 0, else empty.
void P_ColdLengthRuleText(std::string& text);
bool f_ColdLengthRuleShown(int c);

int f_TopSchoSection();
int f_SchoSectionBelowTop();
bool f_IsLastSchoSection(int s);

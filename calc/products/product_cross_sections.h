#pragma once
// Which cross-sections a flue product has and how it routes combustion air,
// from its category code; sizes and clearances of pipe-in-shaft products;
// area, perimeter, hydraulic diameter and roughness of a cross-section; a
// few category and classification rules.
//
// The category mod 10000 has four decimal digits d3 d2 d1 d0; its digit mask
// replaces every non-zero digit by 1 (6100 -> 1100, 2002 -> 1001). d3 is the
// shaft, d0 the inner flue pipe, d2 a separate air shaft. The argument a is
// the index of the product data set in AKManE (0..95); s and b number the
// cross-section QS[1..2] and the shell 1 inner, 2 outer. Lengths in m,
// areas in m2.
#include "calc/calc_service.h"

#include <cstdint>
#include <string>

struct TAuswahl;

int f_KategorieDigitMask(int code);
// s is the flue or the outer cross-section.
bool f_AKManUsesSection(int a, int s);
// 2 when the mask is 1000 or 1001, else 1.
int f_AKManShaftSection(int a);
bool f_AKManIsShaftWithPipe(int a);
// -1 for a < 0; 1 air in the annular gap (d0 and d3 non-zero); 2 separate
// air shaft (d2 and d3 non-zero, or xLRVorhB[a] = 1); else -1.
int f_AKManAirPath(int a);
// f_AKManAirPath of the product set that holds the connecting-piece letter v
// resp. the chimney-section letter c (-1 when no set holds it).
int f_VManAirPath(int v);
int f_SManAirPath(int c);
bool f_AKManHasAirShaft(int a);
// d0 (k = 1) or d3 (k = 2) is 6, 7 or 8.
bool f_AKManDigitIs678(int a, int k);
int f_AKManKlassifizFuer(int a);
bool f_AKManKlassifizFuer2(int a);
int f_AKManQZ(int a, int s);

// ---- sizes ----------------------------------------------------------------------
double f_AKManShellThickness(int a, int b);          // m
double f_AKManMinDim(int a, int s, int k);           // m  k = 1 inner, 2 outer (with shell s)
double f_AKManMaxDim(int a, int s, int k);           // m
// Clearance of a flue (outer sides a >= b) in a rectangular shaft (inner
// sides A >= B), and of two flues side by side.
double f_RectGap(double A, double B, double a, double b);      // m
double f_RectRoundGap(double A, double B, double a, double b); // m
double f_AKManInnerOuterDim(int a);   // m
double f_AKManLayerThicknessOfGroup(int a, int b); // m  layers of gap-filling material
double f_AKManVentilatedGap(int a);   // m

// ---- flow geometry (k = 1 inner side, 2 outer side; zone c 1..3) -------------
double f_AKManSectionArea(int a, int s, int k, int c, bool setCorner);       // m2
double f_AKManSectionPerimeter(int a, int s, int k, int c, bool setCorner);  // m
double f_AKManHydraulicDiameter(int a, int s, int k, int c, bool setCorner); // m
double f_AKManWallThicknessWithExtra(int a, int b, int c);                   // m

// ---- roughness -----------------------------------------------------------------
double f_MaterialRoughness(int code); // m
void P_AKManAutoRoughness(int a, int b);
double f_AKManRoughness(int a, int b, int k); // m

// ---- codes ------------------------------------------------------------------------
// Brings the outer flue count of a pipe-in-shaft product in line with the
// inner one (message 21084 when asked).
void P_AKManMatchFlueCounts(int a, bool message);
void P_AKManDANr(int a, int s, TAuswahl& out);
bool f_CombineAKKategorie(bool flag, TAuswahl& c, int o);
void P_CopyAKKategorie(const TAuswahl& source, TAuswahl& target);
void P_ItemAirCode(int a, std::string& out);
// Multiple flue counts are always allowed; the stored setting is not read.
bool f_AllowMFZ();

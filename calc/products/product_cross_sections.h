#pragma once
// Which cross-sections a flue product has and how it routes combustion air,
// from its category code. The category mod 10000 has four decimal digits
// d3 d2 d1 d0; its digit mask replaces every non-zero digit by 1
// (6100 -> 1100, 2002 -> 1001). This file holds the rules the engine's
// predicates need so far.

int f_KategorieDigitMask(int code);
// 2 when the mask is 1000 (a shaft only), else 1.
int f_AKManFlueSection(int a);
// 2 when the mask is 1000, 1001 or 1100, else 1.
int f_AKManOuterSection(int a);
// 1 when flue and outer cross-section are the same, else 2 (pipe in shaft).
int f_AKManSectionCount(int a);
bool f_AKManTwoSections(int a);
// -1 for a < 0; 1 air in the annular gap (d0 and d3 non-zero); 2 separate
// air shaft (d2 and d3 non-zero, or xLRVorhB[a] = 1); else -1.
int f_AKManAirPath(int a);
// f_AKManAirPath of the product set that holds the connecting-piece letter v
// resp. the chimney-section letter c (-1 when no set holds it).
int f_VManAirPath(int v);
int f_SManAirPath(int c);
// Every chimney product data set has d0 non-zero and d3 at least 5.
bool f_AllSchoProductsShaftCat5();

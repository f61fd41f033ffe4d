#pragma once
// The arithmetic of the masonry-heater rules (TROL, sections 11 and 15):
// constants by construction type and fuel, the fire-chamber and pass
// formulas and the tolerance factor of every limit. Every function is pure;
// those with a heater index a (1..30) read EDaten.HGZE[a] and nothing else.
// An undefined argument gives the undefined value.
//
// Construction codes (GO.Bauart, HGZE.Bauart): 10, 20, 30. Fuel codes: coal
// 50 and 60, brown coal 70, wood 80 and 81, pellets 85. B is the fuel
// throughput in kg/h.
#include "modules/modules_service.h"

#include <string>

// The factor of a limit F(x) x v: x while module A is active; otherwise the
// wide tolerance 0.2 x below 1 and 5 x above 1 (x itself at 1).
double f_TrolLimitFactor(double x);

// K: heating-surface temperature; undefined for other codes.
double f_TrolTempByType(int code);
// -: air ratio by fuel and air-supply code (GO.Luftzufuhr 10, 21, 25, 29, 30).
double f_TrolLambda(int fuel, int air);
// kg/s, 5 decimals: flue-gas mass flow of the fuel at the air ratio.
double f_TrolMassFlow(int fuel,
                      double lambda, // -     air ratio
                      double B);     // kg/h  fuel throughput

// Fire chamber (m, m2).
double f_TrolFloorArea(double B); // m2 from B in kg/h
double f_TrolGrateArea(double B); // m2 from B in kg/h
// Required inner surface; G, the glass-door area, counts only with a door.
double f_TrolInnerSurface(bool glass,
                          double B,  // kg/h  fuel throughput
                          double G); // m2    glass-door area
// Height h of the box a x b whose inner surface 2 a b + 2 (a + b) h is the
// required one; 0 for a box without floor outline.
double f_TrolChamberHeight(bool glass,
                           double B,  // kg/h  fuel throughput
                           double a,  // m     width
                           double b,  // m     depth
                           double G); // m2    glass-door area
// The larger of x/y and y/x; 0 when x or y is 0.
double f_TrolAspectRatio(double x, double y);
// m: wall-thickness limits by construction code; kind 0 the fire-chamber
// wall, 1 and 2 the two pass walls; undefined for other codes and kinds.
double f_TrolWallMin(int code, int kind);
double f_TrolWallMax(int code, int kind);
// "min - max cm" of a wall, the summary page's range text.
void P_TrolRangeText(int code, int kind, std::string& text);

// Passes of heater a; T is the flue-gas temperature before the passes (K),
// m the flue-gas mass flow (kg/s).
double f_TrolCladdingFactor(int a);
double f_TrolPassPolynomial(int a, double T /* K */);
double f_TrolPassCoefficient(int a, double T /* K */); // 3 decimals
double f_TrolPassRefLength(int a,
                           double T,  // K     flue gas before the passes
                           double m); // kg/s  flue-gas mass flow
double f_TrolPassLengthMin(int a, double T /* K */, double m /* kg/s */); // m, 2 decimals
double f_TrolPassLengthMax(int a, double T /* K */, double m /* kg/s */); // m, 2 decimals

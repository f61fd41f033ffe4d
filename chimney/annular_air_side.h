#pragma once
// The air side of air-flue systems: combustion air that flows to the heat
// generators in the annular gap around the flue pipe (air path 1) or in a
// separate air shaft beside the flue (air path 2). The air is warmed by the
// flue gas through the pipe wall and by radiation across the gap and loses
// heat through the outer wall. Computed once per case in every iteration
// step; the results go to the air-side sections of the case record.
//
// Units: K, Pa, m, m2, kg/s, kg/m3, m/s, J/(kg K), W/(m K), m2/s, W/(m2 K).
#include <cstdint>

// The whole air side of case c.
void P_CalcAnnularAirSide(std::int32_t c);
// One air section s of heat generator w in one piece, entering at Tin (K),
// for slot j (1 or 2, the temperature variants 0 and 1). False on the early
// exits (entry temperature, density or area not positive).
bool f_CalcAnnularAirSection(std::int32_t c, std::int32_t w, std::int32_t s, double Tin, int j);

double f_AirSpecificHeat(double T); // K -> J/(kg K)
double f_AirViscosity(double T);    // K -> m2/s (kinematic)
double f_AirConductivity(double T); // K -> W/(m K)
// The value at x of the parabola through (0, y0), (a/2, y1), (a, y2).
double f_QuadraticThroughThreePoints(double y0, double y1, double y2, double a, double x);
// Emissivity (-) of the surface facing the gap: side 1 the flue pipe, side 2 the shaft.
double f_GapSurfaceEmissivity(std::int32_t m, int side);
bool f_IsConcentricProduct(std::int32_t code);
// c / b / a when a and b are not 0, else 0.
double f_RatioOrZero(double a, double b, double c);
double f_RatioOrZeroB(double a, double b, double c);
// m2: the free area of the air path of section s's item.
double f_AnnularHydraulicValue(std::int32_t c, std::int32_t s);

#pragma once
// Default characteristic values of a heat generator from its category, fuel
// and output, for appliances entered without manufacturer data, and the
// scalings of a value measured at one operating point to another.
//
// Category codes are grouped by their tens (group 5 = codes 50..59; 100 is
// group 10). Outputs in kW, contents (efficiency, CO2) as fractions,
// temperatures in K, pressures in Pa, lengths in m, mass flows in kg/s.
// Every function here is pure apart from reading the project where said.
#include "calc/calc_service.h"

// Efficiency from the nominal output, not rounded; `Undefiniert` for an
// output not above 0 (the masonry heater 91 always has 0.76).
double f_DefaultEfficiencyByOutput(int category, int fuel, double QN);
// CO2 fraction from the output, 4 decimals; `Undefiniert` for an output not above 0.
double f_DefaultCO2ByOutput(int category, int fuel, double QN);
// CO2 fraction fixed by the category, `Undefiniert` for the other codes.
double f_DefaultCO2ByCategory(int category);
// K: flue-gas temperature fixed by the category (group 4 reads the project's
// outside-air temperature UmgE.TuV[0]), `Undefiniert` for the other codes.
double f_DefaultFlueTempByCategory(int category);
// Pa: flow resistance HGV of heat generator w at load 1 or 2 (reads the
// project; a single-inlet fan appliance keeps its current HGV).
double f_DefaultHeaterResistance(int w, int load);
// Pa: fan pressure PWG. withFan does not change the result.
double f_DefaultHeaterPressure(int category, int fuel, bool withFan,
                               double QNnom,   // kW  output at nominal load
                               double QNload); // kW  output at the load
// m2, 4 decimals: area of the fire opening of outline length by height H.
double f_CrossSectionFromOutline(int sides, int floorShape, int openingShape, double A, double B,
                                 double H);
// kg/s, 5 decimals: flue-gas mass flow of the open fireplace w.
double f_StoveMassFlow(int w);

// Scalings of a value given at one operating point to another.
double f_ScaleByEfficiencyRatio(int category, int fuel, double value, double QNfrom, double QNto); // 4 dec.
double f_ScaleByCO2Ratio(int category, int fuel, double value, double QNfrom, double QNto);        // 4 dec.
double f_ScaleByMassFlowRatio(int category, int fuel, double value, double CO2from, double CO2to,
                              double QFfrom, double QFto); // 5 decimals
// K, 1 decimal: 293 + (T - 293) x to / from.
double f_ScaleTempByLoad(double T, double from, double to);
// Pa, 1 decimal: p x (to / from)^2; 0 when p, from or to is 0; p when p < 0.
double f_ScalePressureBySquaredRatio(double p, double from, double to);

// b / a rounded to 2 (the first two) or 4 decimals; `Undefiniert` when a = 0.
double f_QuotientRound2(double a, double b);
double f_QuotientRound4(double a, double b);

#pragma once
// Wall materials and air gaps: thermal conductivity by material code and
// temperature, the thermal resistance of air gaps, plausible thicknesses and
// the annular-gap code groups.
//
// Annular-gap codes: 500..509 closed air gap, 510..539 ventilated (520
// co-current, 530 counter-current), 501 a gap without thermal effect; group A
// (gap filled with insulating material): code div 10 in 40, 41, 45, 46, 49;
// group B: code div 10 in 43, 44, 54, 55, 56.
#include "calc/calc_service.h"

// W/(m K) conductivity of material `code` of a layer `s` thick at the mean
// temperature T; undefined when no value is known.
double f_MaterialLambda(int code, double s /* m */, double T /* K */);
// m2 K/W thermal resistance of an air gap of width s at temperature T
// (EN 13384-1 closed and ventilated gaps); undefined for other codes.
double f_RiSpaAirResistance(int code, double T /* K */, double s /* m */);
// Plausible thickness range of a layer material and of a one-shell wall (m).
void P_LayerThicknessRange(int code, double& min, double& max);
void P_ShellThicknessRange(int code, double& min, double& max);

bool f_RiSpaClosed(int code);
bool f_RiSpaMatGroupA(int code);
bool f_RiSpaMatGroupB(int code);

namespace vx {
// The 10 K temperature step of the conductivity formulas: K, at least 273.
double material_step_temperature(double T /* K */);
} // namespace vx

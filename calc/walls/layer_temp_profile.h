#pragma once
// Mean temperatures of the wall layers of a flue product from the heat flux
// that the representative case found: they make the temperature-dependent
// conductivities of the layers follow the computed flue gas instead of the
// product's highest temperature. Temperatures in K, lengths in m.

// Temperature at depth x of a wall of total thickness D whose inner face has
// Ti: the parabola through (0, Ti), (D/2, 273 + (Ti - 273)/4) and (D, 273).
// A wall without thickness has Ti throughout.
double f_LayerTempQuadratic(double Ti /* K */, double D /* m */, double x /* m */);
// Thickness of the used layers 1..n-1 of shell b of product a; 0 for n < 2.
double f_LayerThicknessBefore(int a, int b, int n);
// Thickness of layers 1..6, ending at the first empty layer.
double f_LayerThicknessTotal(int a, int b);
// Mean temperature of used layer n of shell b of item a in the
// representative case; 0 when no profile can be formed.
double f_CaseSectionTempProfile(int a, int b, int n);

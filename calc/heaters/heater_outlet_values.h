#pragma once
// Outlet values of a heat generator at a load, with a flue-gas heat
// exchanger behind it. Load index 1 minimal, 2 nominal; a heat generator
// without a minimal load uses load 2 for both.

// Pa: the exchanger's pressure drop dP at the load when it is present and
// the heat generator does not compensate it, else 0.
double f_WTPressureDrop(int w, int load);
// Pa: PW plus the outlet pressure term plus the exchanger's pressure drop,
// at the load index. Negative: the heat generator delivers positive pressure.
double f_WerzDraughtRequirement(int w, int load);
// PW[2] equals 0, the exchanger is present and its dP[2] is above 0.
bool f_WTZeroDraughtWithDP(int w);
bool f_WTDraughtCompensated(int w, int load);

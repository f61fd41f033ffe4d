#pragma once
// Outlet values of a heat generator at a load, with a flue-gas heat
// exchanger behind it, and the part-load characteristic curves (`Kennlinie`)
// of the multiple-inlet method. Load index 1 minimal, 2 nominal; a heat
// generator without a minimal load uses load 2 for both. x is the part-load
// factor (1 at the stated load); a single-inlet calculation always uses 1.
#include "core/values/value_records.h"

#include <array>

// K: the exchanger's outlet temperature T2 when it is present, else TW.
double f_WerzOutletTW(int w, int load);
// Pa: PW of an open fireplace, else HGV, plus the exchanger's pressure drop
// when it is present and not compensated.
double f_WerzFlowResistance(int w, int load);
// Pa: the exchanger's pressure drop dP at the load when it is present and
// the heat generator does not compensate it, else 0.
double f_WTPressureDrop(int w, int load);
// Pa: PW plus the outlet pressure term plus the exchanger's pressure drop,
// at the load index. Negative: the heat generator delivers positive pressure.
double f_WerzDraughtRequirement(int w, int load);
// PW[2] equals 0, the exchanger is present and its dP[2] is above 0.
bool f_WTZeroDraughtWithDP(int w);
bool f_WTDraughtCompensated(int w, int load);

// Presets the curves of heat generator w from its category, with the outside
// temperature UmgE.TuV[slot]. set: write zeros for the coefficients without
// a preset and mark the curve as after the standard; otherwise only the
// defined values are written. Coefficients the user entered (state bit 0
// clear) are never overwritten.
void P_WerzPresetKennlinie(int w, int slot, bool set);
// Within a compute-all run what the curves are preset from, but the outside
// temperature, is kept for the run (TRunCaches::HeaterCurvesKept).
void P_PresetAllKennlinien(int slot, bool set);
// Stores each defined value into the corresponding field whose state bit 0 is set.
void P_SetAutoValues5(TZahl* fields, const std::array<double, 5>& values);

// Part-load values of the heat generator with the given letter.
double f_WerzDraughtAtPartLoad(int letter, int load, bool firstSet, double x); // Pa
double f_WerzTWAtPartLoad(int letter, int load, bool firstSet, double x);      // K
double f_WerzCO2AtPartLoad(int letter, int load, bool apply, double x);        // fraction
// Pa: pressure of combustion-air network n at part load x.
double f_LvbAirPressureAtPartLoad(int n, double x1, double x);
// Load 1 takes over PW, PWG and HGV of load 2 when the two PW have opposite signs.
void P_WerzAlignDraughtSigns(int w);

// Where heat generator w's flue path enters the common flue: the node and
// the item of the first junction (ownPath: node -1 and the first item of the
// path) and the value P_Z - P_LU (Pa) of case c at that item.
void P_WerzEntryValue(int c, int w, int& item, bool ownPath, double& value, int& node);


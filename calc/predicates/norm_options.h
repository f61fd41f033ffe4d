#pragma once
// Norm series, options and result switches.
//
// A project is calculated after the first or the second series of the norms
// (codes x11/x12/x21/x22, x = 1 or 2), chosen separately for domestic ([1])
// and industrial ([2]) installations and for the single-inlet (NormEFB) and
// multi-inlet (NormMFB) methods in the settings in force (CommonData2). The
// second series switches formulas, symbols, system types and rules
// throughout the engine. Each norm predicate holds only in its own method
// and installation kind.
#include "calc/calc_service.h"

#include <string>

// Norm codes.
bool f_NormEFB111();
bool f_NormMFB112();
// Never true in the program: the industrial single-inlet norm 121 is
// withdrawn, and the settings in force name 221 wherever settings enter them
// (vx::take_industrial_single_inlet_norm). Reads only, as every predicate.
bool f_NormEFB121();
bool f_NormMFB122();
bool f_NormEFB221();
bool f_NormMFB222();
bool f_NormEFB211();
bool f_NormMFB212();
bool f_NormSeries1();
bool f_NormSeries1Chosen();
bool f_NormSeries1Chosen2();
bool f_NotNormSeries1();
bool f_NormIndustrialSeries2();
// The preliminary 2013 version of the multi-inlet method is used.
bool f_UseEN133842Draft();
// The project's own setting of that switch, whoever computes it (a job
// brings its own, VBXFUNC1).
bool f_ProjectUsesEN133842Draft();

// Installation norm.
bool f_AnlagenNormOnAlt();

// Pressure.
bool f_NegativePressureSystem();
bool f_NegPressureNormOK();
bool f_PosPressureNormSeries2();
bool f_MultiPosPressure();
bool f_OperatingPressureCheck();
bool f_OperatingPressureResult();
bool f_BackflowCheck();

// Display and grading switches.
bool f_ShowFlowNoise();
bool f_ShowFlowNoise2();
bool f_ShowWerzActualValuesEFB();
bool f_ShowWerzActualValuesMFB();
// The minimum-velocity rule applies in case c.
bool f_UseWminRule(int c);

// Hints about the calculation mode for the result pages and the export: a
// list of entries joined by ";", each a message id or a message id, "," and
// a value; a non-empty list starts with the mode text and ends with "100999".
void P_CollectModeHints(std::string& list);
// The message texts of those entries, each "%%" filled with the entry's
// value, joined by "////".
void P_ModeHintTexts(std::string& text);

// Expert options.
bool f_GutachterWerzConstMass(int w);

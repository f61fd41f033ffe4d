#pragma once
// Surface temperature of a building wall next to a flue (DIN 18160: 85 degC
// in normal operation, 100 degC under soot-fire conditions): a series of
// thermal resistances from the flue gas through the inner film, the wall of
// the flue part, an optional insulation and the building wall to the air
// beyond it. Inputs and result live in EDaten.ObTE; the findings go to the
// notice list of the check (ObTHinweisListe).
#include "core/base/arr.h"
#include "core/records/cross_section_records.h"

// K, or the undefined value; sets ObTE.alfa and ObTE.Tu and fills the notices.
double f_ObTSurfaceTemperature();
bool f_ObTInputsComplete();
// m: the layers with a material (wall kind 1; highest is the last index of
// the layer list counted from 0, 5 for all six) or the shell (kind 2).
double f_ObTPartThickness(int mart, const TMantelE& mantel, const Arr<TSchichtE, 1, 6>& layers, int highest);
// Re-derives the conductivities (and a shell's resistance) the program fills in.
void P_ObTUpdateLambdas(int mart, TMantelE& mantel, Arr<TSchichtE, 1, 6>& layers);

/*
 * The body is empty, so calling it changes no state.
 */
#include "chimney/interim_air_gap.h"

void P_SetChimneyAirGapMat() {}

/*
 * Gives both derivation steps empty bodies, so calling them changes nothing.
 */
#include "modules/interim_masonry_heater.h"

void P_TrolDeriveGOA(int) {}
void P_TrolDeriveGOB(int) {}

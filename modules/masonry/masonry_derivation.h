#pragma once
// Derivation of a masonry heater's values: the masonry-heater branch of the
// completion of heat-generator data (calc/heaters/heater_completion), which
// runs for a heater w of category 91, in this order, P_TrolDeriveGOA(w), the
// steam values, the heat input of load 2 and P_TrolDeriveGOB(w). So every
// calculation and every heater page sees limits that match the inputs.
//
// To derive a field means to write it only while bit 0 of its state word is
// set (the program's own value). Limits go to GOErg[w] and HGZErg[w]; the
// proposal requests of the module state are read and cleared here.
#include "modules/modules_service.h"

// Completes heater w, splits its draught values into magnitude and sign,
// requests every proposal while module A is active and clears the results;
// the following page rebuild completes the data again with the requests.
void P_TrolRecomputeHeater(int w);
// Result-valid states of the calculation, the searches and the modules, and
// the result flags of all heat generators.
void P_TrolClearResults();
// P_TrolRecomputeHeater for the current heat generator (heater pages).
void P_TrolRecompute();

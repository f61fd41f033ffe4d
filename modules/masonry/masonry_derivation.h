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

// The heater body: storage, output and surface, fuel amount and burn,
// fire chamber, grate and glass door, and the flue-gas values mW[2], TW[2],
// PW[2], HGV[2], Co2W[2] that the heater hands to the flue-gas calculation.
void P_TrolDeriveGOA(int w);
// The heating-gas passes: length, cross-sections, bypass, walls, and the
// temperature drop and pressure loss, which change TW[2], PW[2] and HGV[2].
void P_TrolDeriveGOB(int w);

// Completes heater w, splits its draught values into magnitude and sign,
// requests every proposal while module A is active and clears the results;
// the following page rebuild completes the data again with the requests.
void P_TrolRecomputeHeater(int w);
// Result-valid states of the calculation, the searches and the modules, and
// the result flags of all heat generators.
void P_TrolClearResults();
// P_TrolRecomputeHeater for the current heat generator (heater pages).
void P_TrolRecompute();
// A heat generator became a masonry heater: wood as its fuel, then recompute.
void P_TrolSetHeaterKind();

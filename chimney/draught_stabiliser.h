#pragma once
// Position of the draught stabiliser (secondary-air device) in the flue
// system. KonzepE.NLV.EinbauOrt: code mod 10 = 1 in a connecting piece, 2 on
// the chimney side; code 12 at the bottom of the chimney (item 0).
// EinbauAbsNr is the section number within that kind.
#include <cstdint>

// A stabiliser is active and sits in AK item a.
bool f_NLVInItem(std::int32_t a);
// The first item 0..95 that holds the active stabiliser; -1 when none.
std::int32_t f_NLVItem();

// Pa: the set pressure of the stabiliser. With useCalculated and the entered
// value marked as set by the program (bit 0 of its state), the largest
// set pressure of the computed cases with secondary air (undefined when one
// of them is); otherwise the entered value. Limited to PNLmin..PNLmax; an
// undefined limit does not limit.
double f_NLVSetPressure(bool useCalculated);

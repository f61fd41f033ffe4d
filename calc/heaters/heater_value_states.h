#pragma once
// Marks in the state words of the characteristic values of a heat generator:
// bit 0 (1) the value is filled by the program (automatic), bits 1, 2 and 4
// (2, 4, 16) marks of the input pages, state 129 a computed value. These
// operations set or clear the bits for all numeric fields of one heat
// generator at once.
#include "core/values/value_records.h"

#include <vector>

// The numeric fields of heat generator w, in their fixed order (the list is cleared first).
void P_ListHeaterNumberFields(int w, std::vector<TZahl*>& list);
// Bit 0 of every listed value: set, or cleared for a heat generator
// without category.
void P_SetHeaterValueFlag1(int w);
// Clears bit 0 of every listed value; not for category 71.
void P_ClearHeaterValueFlag1(int w);
// Marks the values of every hand-entered heat generator as typed.
void P_ResetDerivedHeaterValues();

#pragma once
// Interim: the fitting rows of a flue or air-duct section as the product
// sections of the calculation part print them.
#include "core/base/arr.h"
#include "core/records/cross_section_records.h"

// Rows 1..8 (1..9 with ninthRowToo) with a count above 0, and any row of a
// kind of its own; the first under text 2650, or that label with the
// not-stated text when none is listed.
void P_PrintFittingRows(int& y, const Arr<TWidE, 1, 9>& rows, bool ninthRowToo);

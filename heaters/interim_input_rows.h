#pragma once
// Interim: two queries of the wall-layer and fitting input rows, until the
// input rows provide them under these names.
#include <cstdint>

// Part f (1 or 2) of AK item a is the wall part that carries the flue gas;
// never in the Wosk editions or for a < 0.
bool f_IsActiveWallPart(int a, int f);
// The selection list of the fitting kinds of fitting row r (1..9); 0 for
// any other row.
std::int32_t f_WidRowCaptionId(int r);

#pragma once
// Roof pitch at the outlet for the 2010 outlet rules, from two of four sides
// and angles of a right-angled triangle on the roof: hs (calHoehe, m), S
// (calSenk, m), d (calWaag, m) and the pitch a (calNeig, degrees), with
// S = hs cos(a), d = hs / tan(a) = S / sin(a). The four-digit order code
// (calAuswahl) is a permutation of 1 hs, 2 S, 3 d, 4 a: its first two digits
// are the given quantities, the last two are computed.
#include "core/values/value_records.h"

#include <cstdint>

void P_SolveRoofGeometry(std::int32_t order, TZahl& hs, TZahl& S, TZahl& d, TZahl& a);
void P_HsChanged();
void P_SChanged();
void P_PitchChanged();
void P_FillLengthList();
void P_FillPitchList();
void P_FillGableList();
// Takes the pitch over into the outlet page; the caller returns to it.
void P_TakeOverRoofGeometry();

namespace vx {
// The pitch code of an angle: nearest whole degree, halves to the even
// neighbour, + 1000.
std::int32_t roof_pitch_code(double a);
} // namespace vx

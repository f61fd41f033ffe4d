#pragma once
// A signed number shown on a page as a magnitude and a sign: heights that
// may run downwards, pressures that may be negative. The page edits the
// magnitude m and the sign s (-1 or 1); the number n is their product.
#include "core/numbers/undefined.h"
#include "core/values/value_records.h"

// Magnitude and sign from the number; m takes n's record (quantity, state)
// but keeps its own display unit, and n takes that unit too.
inline void P_NumberToMagnitudeAndSign(TZahl& n, TZahl& m, TAuswahl& s)
{
    n.Unit = m.Unit;
    m = n;
    s.Code = f_RealLT(n.Value, 0.0) ? -1 : 1;
    m.Value = s.Code * n.Value;
}

// The number back from magnitude and sign.
inline void P_NumberFromMagnitudeAndSign(TZahl& n, const TZahl& m, const TAuswahl& s)
{
    n = m;
    n.Value = s.Code * m.Value;
}

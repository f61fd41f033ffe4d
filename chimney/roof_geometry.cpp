#include "chimney/roof_geometry.h"

#include "chimney/outlet_rules.h"
#include "core/codes/codes.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"

#include <cmath>

namespace {

TBImschV& roof_rec() { return EDaten.KonzepE.BImSchVE; }
bool undef(double x) { return f_IsUndefined(x); }
double round2_kept_undefined(double x) { return undef(x) ? Undefiniert : f_RoundDecimals(2, x); }

double whole_degrees(double a)
{
    if (undef(a)) return Undefiniert;
    return f_RealClamp(f_RoundDecimals(0, a), 0, 90);
}

// The side next to the angle, divided by the function of the angle; a flat
// triangle (a = 0) has no horizontal distance to the ridge line.
double over_sin(double x, double a)
{
    if (undef(x) || undef(a) || !f_RealNE(f_SinDeg(a), 0)) return Undefiniert;
    return round2_kept_undefined(x / f_SinDeg(a));
}

double over_tan(double x, double a)
{
    if (undef(x) || undef(a) || !f_RealNE(f_SinDeg(a), 0)) return Undefiniert;
    const double t = f_TanDeg(a);
    return undef(t) ? Undefiniert : round2_kept_undefined(x / t);
}

double times_cos(double x, double a)
{
    if (undef(x) || undef(a)) return Undefiniert;
    return round2_kept_undefined(f_CosDeg(a) * x);
}

// The two given quantities, order-independent: 12, 13, 24 or 14.
int given_pair(std::int32_t order)
{
    if (order < 1000 || order > 9999) return 0;
    const int x = order / 1000, y = order / 100 % 10;
    const int lo = x < y ? x : y, hi = x < y ? y : x;
    const int rest = order % 100;
    const int r1 = rest / 10, r2 = rest % 10;
    // The last two digits must be the two remaining quantities.
    if (lo == hi || r1 == r2 || r1 == lo || r1 == hi || r2 == lo || r2 == hi) return 0;
    for (int v : {r1, r2})
        if (v < 1 || v > 4) return 0;
    return lo * 10 + hi;
}

} // namespace

void P_SolveRoofGeometry(std::int32_t order, TZahl& hs, TZahl& S, TZahl& d, TZahl& a)
{
    switch (given_pair(order)) {
    case 12:
        a.Value = whole_degrees(f_ArcCosDeg(S.Value, hs.Value));
        d.Value = over_sin(S.Value, a.Value);
        break;
    case 13:
        a.Value = undef(hs.Value) || undef(d.Value) ? Undefiniert : whole_degrees(f_ArcTanDeg(hs.Value, d.Value));
        S.Value = times_cos(hs.Value, a.Value);
        break;
    case 24: {
        const double c = undef(a.Value) ? Undefiniert : f_CosDeg(a.Value);
        hs.Value = undef(c) || undef(S.Value) || !f_RealNE(c, 0) ? Undefiniert : round2_kept_undefined(S.Value / c);
        d.Value = over_sin(S.Value, a.Value);
        break;
    }
    case 14:
        S.Value = times_cos(hs.Value, a.Value);
        d.Value = over_tan(hs.Value, a.Value);
        break;
    default: break;
    }
}

void P_HsChanged()
{
    TBImschV& b = roof_rec();
    // S is a leg of the right-angled triangle whose hypotenuse is hs.
    if (f_RealLT(b.calHoehe.Value, b.calSenk.Value)) b.calSenk.Value = b.calHoehe.Value;
}

void P_SChanged()
{
    TBImschV& b = roof_rec();
    if (f_RealLT(b.calHoehe.Value, b.calSenk.Value)) b.calHoehe.Value = b.calSenk.Value;
}

namespace vx {
std::int32_t roof_pitch_code(double a) { return static_cast<std::int32_t>(std::nearbyint(a)) + 1000; }
} // namespace vx

void P_PitchChanged()
{
    TBImschV& b = roof_rec();
    if (!undef(b.calNeig.Value)) b.Dachneigung.Code = vx::roof_pitch_code(b.calNeig.Value);
}

void P_FillLengthList() { P_FillNumberSelection(2, "m", "", 0, 100, 0.1, 1); }
void P_FillPitchList() { P_FillNumberSelection(0, "\xB0", "", 0, 80, 5, 1); }
void P_FillGableList() { P_FillNumberSelection(1, "m", "", 2, 100, 1, 1); }

void P_TakeOverRoofGeometry()
{
    TBImschV& b = roof_rec();
    const double hs = b.calHoehe.Value, S = b.calSenk.Value, d = b.calWaag.Value, a = b.calNeig.Value;
    if (undef(hs) || undef(S) || undef(d) || undef(a)) return;
    if (!f_RealGT(hs, 0) || !f_RealGT(S, 0) || !f_RealGT(d, 0)) return;
    // A triangle a damaged file brought (a pitch of 1E308 degrees has no
    // pitch code) is not taken over; the input check names its values.
    for (double side : {hs, S, d})
        if (!vx::in_range(vx::TRange::RoofDistance, side)) return;
    if (!vx::in_range(vx::TRange::RoofPitch, a)) return;
    b.Dachneigung.Code = vx::roof_pitch_code(a);
    if (f_OutletCaseD()) {
        // On a steep roof the horizontal distance to the roof surface is the
        // proof; on a flatter one the distance measured square to the roof.
        const bool ok = f_RoofClass() == 3 ? f_RealGT(d, 2.3) : f_RealGT(S, 1.0);
        b.D_ZuDachOk.Code = ok ? 2 : 1;
    }
}

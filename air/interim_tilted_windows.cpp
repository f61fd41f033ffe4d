#include "air/interim_tilted_windows.h"

#include "core/numbers/numeric.h"
#include "core/records/working_records.h"

#include <algorithm>

namespace {
// The gap along the top edge and the two triangular side gaps, at most the
// window itself.
double window_area(double B, double H, double S)
{
    if (!f_RealGT(B, 0.0) || !f_RealGT(H, 0.0) || !f_RealGT(S, 0.0)) return 0.0;
    return f_RoundDecimals(5, std::min(S * B + S * H, B * H));
}
// The area counts with 1/1.5 and is turned into m3/h by the opening-area
// rule; below 150 cm2 a window brings nothing.
double window_flow(double B, double H, double S)
{
    const double A = window_area(B, H, S);
    if (f_RealLT(A, 0.015)) return 0.0;
    return f_RoundDecimals(1, ((A / 1.5 - 0.015) / 0.0002 + 50.0) * 1.6);
}
} // namespace

double f_RaumKippFenAirFlow(int a, int b)
{
    if (a < 1 || a > 30 || b < 1 || b > 9) return 0.0;
    const TLvbE& n = EDaten.LvbE[a];
    const TRaumE& r = n.RaumE[b];
    if (n.LvbKategorie.Code == 2 || r.RKippFenVorhE.Code != 2) return 0.0;
    const int count = std::clamp(r.RKippFenAnzE.Code, 0, 3);
    double sum = 0.0;
    for (int i = 1; i <= count; ++i) {
        const TKippFenE& k = r.RKippFenE[i];
        sum += window_flow(k.KippFenBreite.Value, k.KippFenHoehe.Value, k.KippFenSpalt.Value);
    }
    return sum;
}

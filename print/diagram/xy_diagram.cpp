#include "print/diagram/xy_diagram.h"

#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/values/value_codec.h"

#include <cmath>

void P_DiagInit(TDiagRec& rec)
{
    for (int i = 1; i <= 2; ++i) {
        rec.CurveFunc[i] = f_ZeroCallback1;
        rec.CurveMarkX[i] = Undefiniert;
        rec.CurveColour[i] = 0;
        rec.CurveWidth[i] = 1;
        rec.CurveXFrom[i] = 0;
        rec.CurveXTo[i] = 0;
    }
}

void P_DiagRangeTicks(double min, double max, std::string& ticks)
{
    ticks = "L1 " + f_RealToStr(min) + ";L1 " + f_RealToStr(max);
}

double f_DiagNiceTicks(double& max, std::string& ticks, double x)
{
    double d = 0;
    std::int32_t n = 0;
    P_AxisDecade(d, n, x);
    max = n * d;
    int c;
    switch (n) {
    case 2: case 4: case 7: case 8: c = 4; break;
    case 3: case 9: c = 3; break;
    case 6: c = 6; break;
    default: c = 5; break;
    }
    // Whole-numbered steps, halves to the even neighbour.
    const double step = std::nearbyint(max / c);
    max += 0.5 * step;
    ticks = "L1 0";
    for (int k = 1; k <= c; ++k) ticks += ";L1 " + f_RealToStr(k * step);
    return step;
}

void P_DiagNiceTicks(double& max, std::string& ticks, double x) { f_DiagNiceTicks(max, ticks, x); }

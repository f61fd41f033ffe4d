/*
 * Passes the seven coefficients of data set w to f_Polynomial; a w outside 1 to 30 or a negative x
 * gives 0.
 */
#include "heaters/rss_curve.h"

#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include <array>

double f_RSSCurveValue(int w, double x)
{
    if (w < 1 || w > 30) return 0.0;
    if (f_RealLT(x, 0.0)) return 0.0;
    std::array<double, 7> a{};
    for (int i = 0; i <= 6; ++i) a[static_cast<std::size_t>(i)] = EDaten.RSSE[w].a[i].Value;
    return f_Polynomial(a, x);
}

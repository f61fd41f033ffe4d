/*
 * Computes area, perimeter and hydraulic diameter of flue sections from plain numbers and applies
 * the same formulas to a TQuerschnittE record. The record functions settle the corner radius
 * first, because the formulas read it, then work out one flue from the dimensions or the stored
 * area as AlterXY says, and bring in a flue count last. f_QArea and f_QPerimeter therefore write
 * to the caller's record although they return a value; f_QHydraulicDiameter works on a copy.
 */
#include "core/geometry/cross_section.h"

#include "core/codes/codes.h"
#include "core/numbers/numeric.h"

#include <cmath>
#include <utility>

namespace vx {
namespace {
// The pi terms were held in extended precision; written out to more digits
// than a double holds they round to the nearest double, not to the double
// arithmetic of pi (vx::kPi is pi itself).
constexpr double kPi4Minus1 = -0.214601836602551690384;
constexpr double kPi8 = 0.392699081698724154808;
constexpr double kPi16 = 0.196349540849362077404;
constexpr double kPi4 = 0.785398163397448309616;
constexpr double k4MinusPi = 0.858407346410206761537;
constexpr double k8Minus2Pi = 1.71681469282041352307;


// Corner radius limited to half of each side (shapes 3 and 4).
double limit_radius(double R, double a, double b)
{
    if (f_RealGT(R, a / 2)) R = a / 2;
    if (f_RealGT(R, b / 2)) R = b / 2;
    return R;
}

// Area and perimeter of one flue of the record, without the flue count.
double one_flue_area(const TQuerschnittE& q)
{
    switch (q.AlterXY.Code) {
    // f_ShapeCode strips the flue count from the code, so f_ShapeArea sees a single flue and the
    // caller can multiply by the count once.
    case 1: return f_ShapeArea(f_ShapeCode(q.QForm.Code), q.QX.Value, q.QY.Value, q.EckenRadius.Value, 1);
    case 2: return q.QA.Value;
    default: return 0;
    }
}

double one_flue_perimeter(const TQuerschnittE& q)
{
    const std::int32_t shape = f_ShapeCode(q.QForm.Code);
    switch (q.AlterXY.Code) {
    case 1: return f_ShapePerimeter(shape, q.QX.Value, q.QY.Value, q.EckenRadius.Value);
    case 2: return f_ShapePerimeter(shape, f_QSideX(q), f_QSideY(q), q.EckenRadius.Value);
    default: return 0;
    }
}

void corner_step(TQuerschnittE& q, bool withCorner)
{
    if (withCorner) {
        P_QDefaultCornerRadius(q);
    } else {
        q.EckenRadius.Value = 0;
        // This also clears bit 0, so a later call with withCorner keeps the radius at 0 instead of
        // computing a default.
        q.EckenRadius.State = 0;
    }
}

} // namespace
} // namespace vx

double f_ShapeArea(std::int32_t code, double A, double B, double R, double k)
{
    const std::int32_t n = f_FlueCount(code, 0);
    const std::int32_t s = f_ShapeCode(code);
    if (s == 1 || s == 3 || s == 9) B = A;
    // Afterwards a is the shorter side, which the formulas rely on. Shapes 6 and 7 are exempt
    // because A is their width and B their total height, whichever is larger.
    if (s != 6 && s != 7 && f_RealLT(B, A)) std::swap(A, B);
    const double a = A, b = B;
    double area;
    switch (s) {
    case 1:
    case 9: area = vx::kPi4 * a * a; break;
    case 2: area = a * b + vx::kPi4Minus1 * a * a; break;
    case 3: area = a * a; break;
    case 4: area = a * b; break;
    case 5: area = vx::kPi4 * a * b; break;
    // The rounded top is a half circle of height a/2 here and a half ellipse of height a/4 in
    // shape 7; b includes it. With a = 0.4 and b = 0.6 shape 6 gives 0.0628 + 0.16 = 0.2228.
    case 6: area = vx::kPi8 * a * a + a * (b - a / 2); break;
    case 7: area = vx::kPi16 * a * a + a * (b - a / 4); break;
    case 111: area = vx::kPi4 * (b * b - a * a); break;
    case 113: area = b * b - vx::kPi4 * a * a; break;
    case 133: area = b * b - a * a; break;
    default: area = 0; break;
    }
    if ((s == 3 || s == 4) && f_RealGT(R, 0)) {
        R = vx::limit_radius(R, a, b);
        // Four corner squares of R by R go and four quarter circles come back: 4 R² - pi R². A 0.2
        // m square with R = 0.05 drops from 0.04 to about 0.03785 m2.
        area -= vx::k4MinusPi * R * R;
    }
    area *= k;
    // An arched section lower than its own top gives a negative rectangle part, which may pull the
    // sum below 0.
    if (f_RealLT(area, 0)) area = 0;
    return n * area;
}

double f_ShapePerimeter(std::int32_t code, double A, double B, double R)
{
    const std::int32_t n = f_FlueCount(code, 0);
    const std::int32_t s = f_ShapeCode(code);
    if (s == 1 || s == 3 || s == 9) B = A;
    // No exception for 6 and 7 is needed here, as they have no perimeter formula.
    if (f_RealLT(B, A)) std::swap(A, B);
    const double a = A, b = B;
    double u;
    switch (s) {
    case 1:
    case 9: u = vx::kPi * a; break;
    case 2: u = vx::kPi * a + 2 * (b - a); break;
    case 3: u = 4 * a; break;
    case 4: u = 2 * (a + b); break;
    case 5: u = f_EllipsePerimeter(a, b); break;
    case 111: u = vx::kPi * (a + b); break;
    case 113: u = vx::kPi * a + 4 * b; break;
    case 133: u = 4 * (a + b); break;
    default: u = 0; break; // 6, 7, 131 and unknown shapes
    }
    if ((s == 3 || s == 4) && f_RealGT(R, 0)) {
        R = vx::limit_radius(R, a, b);
        // The straight sides lose 8 R and the arcs add 2 pi R: the 0.2 m square with R = 0.05 goes
        // from 0.8 to about 0.714 m.
        u -= vx::k8Minus2Pi * R;
    }
    if (f_RealLE(u, 0)) u = 0;
    return n * u;
}

double f_SizeFromArea(std::int32_t code, int which, double area, double ratio, double k)
{
    const std::int32_t s = f_ShapeCode(code);
    if (f_IsUndefined(ratio) || f_RealLE(ratio, 0)) ratio = 1;
    if (f_RealEQ(area, 0)) return 0;
    // f is at most 1 for which = 1 and at least 1 for which = 2, whether the ratio is given as 2
    // or 0.5. Shape 4 with area 0.08 and ratio 2 gives sqrt(0.04) = 0.2 and sqrt(0.16) = 0.4.
    const double f = (which == 1 && f_RealLT(ratio, 1)) || (which == 2 && f_RealGT(ratio, 1)) ? ratio : 1 / ratio;
    double r;
    if (s == 1 || s == 2 || s == 9)
        r = std::sqrt(4 * (area / k) * f / vx::kPi);
    else if (s == 3 || s == 4)
        r = std::sqrt((area / k) * f);
    else
        r = 0;
    if (f_RealLE(r, 0)) r = 0;
    return r;
}

double f_SideRatio(std::int32_t, double a, double b)
{
    if (f_IsUndefined(a) || f_IsUndefined(b) || f_RealEQ(a, 0) || f_RealEQ(b, 0)) return 1;
    const double r = a / b;
    return f_RealLT(r, 1) ? b / a : r;
}

double f_HydraulicDiameter(double area, double perimeter)
{
    if (f_RealLE(perimeter, 0)) return 0;
    return 4 * area / perimeter;
}

double f_FormFactor(std::int32_t shape) { return shape == 1 || shape == 2 || shape == 9 ? 1 : 1.1; }

double f_QSideX(const TQuerschnittE& q) { return f_SizeFromArea(q.QForm.Code, 1, q.QA.Value, q.QSV.Value, 1); }
double f_QSideY(const TQuerschnittE& q) { return f_SizeFromArea(q.QForm.Code, 2, q.QA.Value, q.QSV.Value, 1); }

double f_QDefaultCornerRadius(std::int32_t form, const TZahl& radius, double qx)
{
    // For qx = 0.14 the product 0.056 is rounded to 0.06 and halved to 0.03. With bit 0 clear the
    // stored radius is kept.
    if (form == 3 || form == 4) return (radius.State & 1) ? f_RoundDecimals(2, qx * 2 / 5) / 2 : radius.Value;
    return 0;
}

void P_QDefaultCornerRadius(TQuerschnittE& q)
{
    q.EckenRadius.Value = f_QDefaultCornerRadius(q.QForm.Code, q.EckenRadius, q.QX.Value);
}

double f_QArea(TQuerschnittE& q, bool withCorner, bool withCount)
{
    vx::corner_step(q, withCorner);
    double area = vx::one_flue_area(q);
    const std::int32_t n = f_FlueCount(q.QForm.Code, q.QZ.Code);
    if (withCount || n > 1) area *= n;
    return area;
}

double f_QPerimeter(TQuerschnittE& q, bool withCorner, bool withCount)
{
    vx::corner_step(q, withCorner);
    double u = vx::one_flue_perimeter(q);
    if (withCount) u *= q.QZ.Code;
    return u;
}

double f_QHydraulicDiameter(const TQuerschnittE& q, bool withCorner)
{
    TQuerschnittE copy = q;
    vx::corner_step(copy, withCorner);
    // The flue count is left out because it would cancel between area and perimeter.
    return f_HydraulicDiameter(vx::one_flue_area(copy), vx::one_flue_perimeter(copy));
}

void P_QUpdateAreaRatio(TQuerschnittE& q, bool withCorner)
{
    vx::corner_step(q, withCorner);
    q.QA.Value = f_RoundDecimals(5, vx::one_flue_area(q));
    q.QSV.Value = f_RoundDecimals(3, f_SideRatio(q.QForm.Code, q.QX.Value, q.QY.Value));
}

void P_QUpdateSides(TQuerschnittE& q)
{
    // Both sides come from QA and QSV, which stay unchanged, so the order of the two lines does
    // not matter.
    q.QX.Value = f_RoundDecimals(5, f_QSideX(q));
    q.QY.Value = f_RoundDecimals(5, f_QSideY(q));
}

void P_QUpdateDerived(TQuerschnittE& q, bool withCorner)
{
    // The quantities the user entered are the source and the other pair is rewritten. With another
    // AlterXY code nothing changes, not even the radius.
    if (q.AlterXY.Code == 1)
        P_QUpdateAreaRatio(q, withCorner);
    else if (q.AlterXY.Code == 2)
        P_QUpdateSides(q);
}

#pragma once
// Numeric helpers that know the undefined value. Every number of a project may
// be missing; these helpers decide what a missing operand does (pass it
// through, count as 0, or be ignored) so that callers need no tests of their
// own. The cheap ones are inline because the engine calls them in its inner
// loops; the rounding family works on decimal text and lives in numeric.cpp.
//
// Integers are 32-bit (the stored records hold 32-bit fields) unless a name
// says otherwise.
#include "core/numbers/undefined.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string_view>

namespace vx {
// Forward and back conversion of angles. The forward factor is the ten-digit
// constant the stored results were computed with, not pi/180 to full
// precision; the back factor is 180/pi to full precision.
inline constexpr double kDegToRad = 0.01745329252;
inline constexpr double kRadToDeg = 57.295779513082320877;
inline constexpr double kPi = std::numbers::pi;
} // namespace vx

// ---- sign, clamping, step rounding ---------------------------------------

inline double f_RealSign(double x) noexcept
{
    if (f_IsUndefined(x) || f_RealEQ(x, 0)) return 0;
    return f_RealGT(x, 0) ? 1 : -1;
}

// The lower bound is tested first; an undefined bound never clamps.
inline double f_RealClamp(double x, double lo, double hi) noexcept
{
    if (f_IsUndefined(x)) return Undefiniert;
    if (f_RealLE(x, lo)) return lo;
    if (f_RealGE(x, hi)) return hi;
    return x;
}

// ---- rounding on the decimal expansion -----------------------------------
// Both decide on the decimal expansion of x to 18 significant digits and round
// half away from zero; the result is the double nearest to the rounded decimal.

// n decimals (n may be 0 or negative: -1 rounds to tens), but never more than
// 8 significant digits: the coarser position wins.
double f_RoundDecimals(int n, double x);
// n significant digits (n taken within 2..18), but never more than 8 decimals.
double f_RoundSignificant(int n, double x);

// ---- integer part, absolute value, min, max ------------------------------

inline double f_RealInt(double x) noexcept
{
    return f_IsUndefined(x) ? Undefiniert : std::trunc(x);
}
inline double f_RealAbs(double x) noexcept
{
    return f_IsUndefined(x) ? Undefiniert : std::fabs(x);
}
// Exact comparisons, no tolerance.
inline double f_RealMin(double a, double b) noexcept
{
    if (f_IsUndefined(a) || f_IsUndefined(b)) return Undefiniert;
    return a < b ? a : b;
}
inline double f_RealMax(double a, double b) noexcept
{
    if (f_IsUndefined(a) || f_IsUndefined(b)) return Undefiniert;
    return a > b ? a : b;
}
inline std::int32_t f_IntMin(std::int32_t a, std::int32_t b) noexcept { return a < b ? a : b; }
inline std::int32_t f_IntMax(std::int32_t a, std::int32_t b) noexcept { return a > b ? a : b; }

// Never overflows: the limits are +-2147483647 (the lower one is not -2^31).
// Undefined and any other NaN give 0.
inline std::int32_t f_RealToInt(double x) noexcept
{
    if (std::isnan(x)) return 0;
    if (x > 2147483646.0) return 2147483647;
    if (x < -2147483646.0) return -2147483647;
    return static_cast<std::int32_t>(x);
}

// ---- exponential, logarithms, power --------------------------------------

inline double f_RealExp(double x) noexcept
{
    return f_IsUndefined(x) ? Undefiniert : std::exp(x);
}
// Undefined for x below the tolerance 1e-9.
inline double f_RealLn(double x) noexcept
{
    if (f_IsUndefined(x) || f_RealLE(x, 0)) return Undefiniert;
    return std::log(x);
}
inline double f_RealLog10(double x) noexcept
{
    if (f_IsUndefined(x) || f_RealLE(x, 0)) return Undefiniert;
    return std::log10(x);
}
// An integral exponent is applied by multiplication, so a base within the
// tolerance below 0 still works (-5e-10 squared is 2.5e-19). Base 0 gives 0
// for a positive exponent and for any fractional one; base 0 with a negative
// integral exponent, and a slightly negative base with a fractional exponent,
// give the undefined value.
double f_RealPower(double base, double exponent);

// ---- trigonometry in degrees ---------------------------------------------

inline double f_SinDeg(double a) noexcept { return std::sin(a * vx::kDegToRad); }
inline double f_CosDeg(double a) noexcept { return std::cos(a * vx::kDegToRad); }
inline double f_TanDeg(double a) noexcept
{
    if (f_IsUndefined(a) || !f_RealNE(f_CosDeg(a), 0)) return Undefiniert;
    return std::tan(a * vx::kDegToRad);
}
// The angle (0..90 degrees) whose cosine is a / b; undefined for a < 0,
// b <= 0 or a > b. A quotient just above 1 (a exceeding b by less than the
// tolerance) counts as 1 and gives 0 degrees.
double f_ArcCosDeg(double a, double b);
// The angle (0..90 degrees) of the vector (x, y): 0 for y <= 0, 90 for x <= 0.
double f_ArcTanDeg(double y, double x);

// Perimeter of an ellipse from its two full axis lengths (the clear widths of
// an oval flue), by six terms of the series; pi * A exactly for a circle.
double f_EllipsePerimeter(double a,  // m  one axis
                          double b); // m  the other axis

// ---- polynomials, sums, interpolation ------------------------------------

// Horner's scheme; c[0] is the constant term. The list holds at least one
// coefficient.
double f_Polynomial(std::span<const double> c, double x);
// k[0] + k[1] * x^k[2], capped at cap; the heat-generator curves use it for
// the flue-gas temperature at part load.
double f_PowerLawCapped(std::span<const double, 3> k, double x, double cap);

inline double f_Interpolate(double x, double x1, double x2, double y1, double y2) noexcept
{
    if (f_RealEQ(x1, x2)) return y1;
    return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
}

// ---- significant digits for scale maxima ---------------------------------

// x is written with 9 significant digits; its first n (1..9) digits are kept.
// Rounding up always adds one unit of the last kept digit, so the magnitude
// grows even when the dropped digits are zero. 0 cuts to 0 and rounds up to 1.
double f_SignificantDigits(int n, bool roundUp, double x);
inline double f_CutToDigits(int n, double x) { return f_SignificantDigits(n, false, x); }
inline double f_RoundUpToDigits(int n, double x) { return f_SignificantDigits(n, true, x); }

// power = 10^e with e = the decade of |x| cut toward zero; count = Int(x /
// power) + 1. Both 0 for an undefined or zero x.
void P_AxisDecade(double& power, std::int32_t& count, double x);

// ---- bit flags ------------------------------------------------------------

inline void P_SetBits(std::int32_t& flags, std::int32_t mask) noexcept { flags |= mask; }
inline void P_ClearBits(std::int32_t& flags, std::int32_t mask) noexcept { flags &= ~mask; }
inline void P_ToggleBits(std::int32_t& flags, std::int32_t mask) noexcept { flags ^= mask; }
inline void P_SetFlagsTo(std::int32_t& flags, std::int32_t value) noexcept { flags = value; }
inline bool f_HasBits(std::int32_t flags, std::int32_t mask) noexcept { return (flags & mask) == mask; }
inline bool f_HasBit2Or4(std::int32_t flags) noexcept { return (flags & 6) != 0; }

// ---- decimal digits of an integer ----------------------------------------
// Several small options are packed into the decimal digits of one integer.

// (n div 10^p) mod 10, cut toward zero (negative for negative n).
std::int32_t f_DecimalDigit(std::int32_t n, std::uint8_t p);
// n becomes (n div 10b) * 10b + d * b + (n mod b) with b = 10^p; p within 0..9.
void P_SetDecimalDigit(std::int32_t& n, std::uint8_t p, std::uint8_t d);

// ---- integer lists ----------------------------------------------------------

std::int32_t f_IndexOfInt(std::span<const std::int32_t> a, std::int32_t v);
// Step to the next (previous) positive entry, wrapping; entry 0 is taken
// whatever its value. The step buttons of the list pages use them.
void P_NextPositive(std::span<const std::int32_t> a, std::int32_t& v);
void P_PrevPositive(std::span<const std::int32_t> a, std::int32_t& v);

// ---- other helpers ----------------------------------------------------------

inline void* f_PtrOffset(void* p, std::ptrdiff_t n) noexcept { return static_cast<char*>(p) + n; }
inline const void* f_PtrOffset(const void* p, std::ptrdiff_t n) noexcept
{
    return static_cast<const char*>(p) + n;
}

// Current local date and time packed as YYYYMMDD, HHMMSS and HHMM.
std::int32_t f_TodayYYYYMMDD();
std::int32_t f_NowHHMMSS();
std::int32_t f_NowHHMM();

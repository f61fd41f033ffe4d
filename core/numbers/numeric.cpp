#include "core/numbers/numeric.h"
#include "core/numbers/decimal_digits.h"

#include "core/base/arr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace vx {
namespace {

// A finite, non-zero double as its decimal expansion: `digits` significant
// digits (no leading zero) and the decimal exponent of the first one.
struct Decimal {
    bool negative = false;
    char digits[24] = {};
    int count = 0;
    int exponent = 0;
};

Decimal decimal_expansion(double x, int significant)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, significant - 1);
    Decimal d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits[d.count++] = *p;
    if (p < res.ptr) std::from_chars(p + 1 + (p[1] == '+'), res.ptr, d.exponent);
    return d;
}

// The double nearest to sign * mantissa * 10^exp, mantissa given as digits.
double from_decimal(bool negative, const std::string& mantissa, int exp)
{
    const std::string text = (negative ? "-" : "") + mantissa + "e" + std::to_string(exp);
    // No decimal point in the text, so strtod's locale does not matter; an
    // overflow gives +-HUGE_VAL, as rounding past the largest double should.
    const double v = std::strtod(text.c_str(), nullptr);
    return v;
}

// The first `kept` digits of d (0 <= kept < d.count), rounded half away
// from zero on the digit after them; a carry out of the first digit puts a
// "1" in front. Empty or all zeros when the number rounds to 0.
std::string rounded_digits(const Decimal& d, int kept)
{
    std::string m(d.digits, static_cast<std::size_t>(kept));
    if (d.digits[kept] >= '5') {
        int i = kept - 1;
        while (i >= 0 && m[static_cast<std::size_t>(i)] == '9') m[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0)
            ++m[static_cast<std::size_t>(i)];
        else
            m.insert(m.begin(), '1');
    }
    return m;
}

// Rounds x half away from zero so that its last kept digit sits at 10^keep,
// deciding on d, the 18-digit decimal expansion of x.
double round_at_position(double x, int keep, const Decimal& d)
{
    const int kept = d.exponent - keep + 1; // digits before the cut
    if (kept >= d.count) return x;
    if (kept < 0) return 0;
    const std::string m = rounded_digits(d, kept);
    if (m.find_first_not_of('0') == std::string::npos) return 0; // no negative zero
    return from_decimal(d.negative, m, keep);
}

bool rounding_passes_through(double x)
{
    return x == 0 || !std::isfinite(x);
}

int clamp_int(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The powers of ten the arithmetic roundings below take; each is an exact
// double.
constexpr double kPow10[13] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

// The exponent e of a's first digit, 10^e <= a < 10^(e + 1), for a below
// 10^12 and at least 10^from.
int first_digit_exponent(double a, int from)
{
    int e = from;
    while (a >= kPow10[e + 1]) ++e;
    return e;
}

// f_RoundDecimals without the text round trip, for 0..8 decimals of a number
// whose kept digits are all within the 8 significant ones (|x| < 10^(8-n)).
// x * 10^n is held exactly as the product plus its rounding error, so the
// side of the half is known exactly. The decimal path decides on the 18-digit
// expansion of x, which lies within 5e-18 * |x| of x: where x is closer than
// a wide margin to the half (exact halves included), the caller takes that
// path, so both give the same double. The quotient K / 10^n is the correctly
// rounded decimal, as strtod gives it. Inlined into both callers: the
// rounding to decimals is asked for thousands of times in a run.
[[gnu::always_inline]] inline bool round_decimals_arithmetic(int n, double x, double& out)
{
    if (n < 0 || n > 8) return false;
    const double a = std::fabs(x);
    if (!(a < kPow10[8 - n])) return false;
    const double scale = kPow10[n];
    const double y = a * scale;
    const double err = std::fma(a, scale, -y); // a * scale == y + err exactly
    const double whole = std::floor(y);
    const double beyondHalf = (y - whole - 0.5) + err;
    if (std::fabs(beyondHalf) <= 1e-15 * y) return false;
    const double k = beyondHalf > 0 ? whole + 1 : whole;
    if (k == 0) {
        out = 0; // no negative zero
        return true;
    }
    const double r = k / scale;
    out = x < 0 ? -r : r;
    return true;
}

// f_RoundSignificant without the text round trip, for n <= 8 significant
// digits of a number from 1 up to 10^n: with the exponent e of the first
// digit known, n significant digits are n - 1 - e decimals, which the
// arithmetic above rounds as the decimal path would. The powers of ten from
// 1 up are exact doubles, so e is exact, and it is the exponent of the
// 18-digit expansion too: the largest double below a power of ten lies about
// 1e-16 under it, too far for 18 digits to round up to the power.
bool round_significant_arithmetic(int n, double x, double& out)
{
    if (n > 8) return false;
    const double a = std::fabs(x);
    if (!(a >= 1) || !(a < kPow10[n])) return false;
    return round_decimals_arithmetic(n - 1 - first_digit_exponent(a, 0), x, out);
}

} // namespace
} // namespace vx

namespace vx {
namespace {

// f_RoundDecimals for every input; out of line, so that the short path in
// front of it needs no frame.
[[gnu::noinline]] double round_decimals_full(int n, double x)
{
    if (f_IsUndefined(x)) return Undefiniert;
    if (rounding_passes_through(x)) return x == 0 ? 0 : x;
    // Positions beyond the range of a double behave like the limits.
    n = clamp_int(n, -400, 400);
    double fast = 0;
    if (round_decimals_arithmetic(n, x, fast)) return fast;
    const Decimal d = decimal_expansion(x, 18);
    return round_at_position(x, std::max(-n, d.exponent - 7), d);
}

} // namespace
} // namespace vx

// The short path answers only where round_decimals_arithmetic answers too,
// with the same whole number K, so it gives the same double: it leaves out
// the product's rounding error err (|err| <= 2^-53 y), and takes a side of
// the half only when y - whole - 0.5 is more than 2e-15 y away from it, so
// that adding err moves it neither across the half nor into the 1e-15 y
// margin there. Zero gives K = 0 and +0 as there; NaN (the undefined value
// included) and infinities fail the range test. For 0 <= y <= 10^8 the
// conversion to a whole number is floor(y).
double f_RoundDecimals(int n, double x)
{
    if (static_cast<unsigned>(n) <= 8u) {
        const double a = std::fabs(x);
        if (a < vx::kPow10[8 - n]) {
            const double scale = vx::kPow10[n];
            const double y = a * scale;
            const double whole = static_cast<double>(static_cast<std::int64_t>(y));
            const double beyondHalf = y - whole - 0.5;
            if (std::fabs(beyondHalf) > 2e-15 * y) {
                const double k = beyondHalf > 0 ? whole + 1 : whole;
                if (k == 0) return 0; // no negative zero
                const double r = k / scale;
                return x < 0 ? -r : r;
            }
        }
    }
    return vx::round_decimals_full(n, x);
}

double f_RoundSignificant(int n, double x)
{
    if (f_IsUndefined(x)) return Undefiniert;
    if (vx::rounding_passes_through(x)) return x == 0 ? 0 : x;
    n = vx::clamp_int(n, 2, 18);
    double fast = 0;
    if (vx::round_significant_arithmetic(n, x, fast)) return fast;
    const vx::Decimal d = vx::decimal_expansion(x, 18);
    return vx::round_at_position(x, std::max(d.exponent - n + 1, -8), d);
}

namespace vx {
namespace {

// The rounding below without the 18-digit expansion, for 0 < |x| < 10^12:
// the cut lies at 10^keep, keep = max(e - 11, -8) for the decimal exponent e
// of x, so x * 10^-keep (a power of ten that is an exact double) has at most
// 12 digits before the point. The product is held exactly as y plus its
// rounding error, so the side of the half is known; where x is closer than a
// wide margin to the half, the expansion decides instead (as in
// round_decimals_arithmetic).
bool round_significant12_arithmetic(double x, std::string& digits, int& exponent, bool& negative)
{
    const double a = std::fabs(x);
    if (!(a < 1e12)) return false;
    // Below 1000 the cut is at 10^-8 whatever e is.
    const int e = a < 1e3 ? 2 : first_digit_exponent(a, 3);
    const int keep = std::max(e - 11, -8);
    const double scale = kPow10[-keep];
    const double y = a * scale;
    const double err = std::fma(a, scale, -y); // a * scale == y + err exactly
    const double whole = std::floor(y);
    const double beyondHalf = (y - whole - 0.5) + err;
    if (std::fabs(beyondHalf) <= 1e-15 * y) return false;
    const auto k = static_cast<std::uint64_t>(beyondHalf > 0 ? whole + 1 : whole);
    negative = x < 0;
    digits.clear();
    if (k == 0) return true;
    // The trailing zeros go before the digits are written.
    std::uint64_t m = k;
    int zeros = 0;
    while (m % 10 == 0) {
        m /= 10;
        ++zeros;
    }
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, m);
    digits.assign(buf, res.ptr);
    exponent = keep + static_cast<int>(digits.size()) + zeros - 1;
    return true;
}

} // namespace
} // namespace vx

bool vx::round_significant12_digits(double x, std::string& digits, int& exponent, bool& negative)
{
    if (f_IsUndefined(x) || rounding_passes_through(x)) return false;
    if (round_significant12_arithmetic(x, digits, exponent, negative)) return true;
    const Decimal d = decimal_expansion(x, 18);
    if (d.exponent > 300 || d.exponent < -300) return false;
    // As f_RoundSignificant(12, x): the position, the cut and the carry of
    // round_at_position. The rounded decimal has at most 13 digits, which 15
    // significant digits of its nearest double give back unchanged.
    const int keep = std::max(d.exponent - 12 + 1, -8);
    const int kept = d.exponent - keep + 1;
    digits.clear();
    negative = d.negative;
    if (kept < 0) return true;
    digits = rounded_digits(d, kept);
    if (digits.find_first_not_of('0') == std::string::npos) {
        digits.clear();
        return true;
    }
    exponent = keep + static_cast<int>(digits.size()) - 1;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return true;
}

double f_RealPower(double base, double exponent)
{
    if (f_IsUndefined(base) || f_IsUndefined(exponent) || f_RealLT(base, 0)) return Undefiniert;
    if (exponent == 0) return 1;
    const bool integral = std::trunc(exponent) == exponent;
    if (base == 0) {
        if (exponent > 0 || !integral) return 0;
        return Undefiniert;
    }
    if (integral && std::fabs(exponent) <= 2147483647.0) {
        // Square and multiply, then the reciprocal for a negative exponent.
        std::uint32_t k = static_cast<std::uint32_t>(std::fabs(exponent));
        double result = 1, factor = base;
        while (k != 0) {
            if (k & 1u) result *= factor;
            k >>= 1;
            if (k != 0) factor *= factor;
        }
        return exponent < 0 ? 1 / result : result;
    }
    if (base < 0) return Undefiniert; // within the tolerance below 0
    return std::pow(base, exponent);
}

double f_ArcCosDeg(double a, double b)
{
    if (f_RealLT(a, 0) || f_RealLE(b, 0) || f_RealGT(a, b)) return Undefiniert;
    double c = a / b;
    if (c > 1) c = 1;
    return std::atan2(std::sqrt(1 - c * c), c) * vx::kRadToDeg;
}

double f_ArcTanDeg(double y, double x)
{
    if (f_RealLE(y, 0)) return 0;
    if (f_RealLE(x, 0)) return 90;
    return std::atan2(y, x) * vx::kRadToDeg;
}

double f_EllipsePerimeter(double a, double b)
{
    double A = a, B = b;
    if (f_RealLT(a, b)) {
        A = b;
        B = a;
    }
    if (f_RealEQ(B, 0)) return 0;
    const double e2 = 1 - (B / A) * (B / A);
    double S = 1, T = 1, k = 1;
    do {
        const double q = k / (k + 1);
        T = T * q * q * e2;
        S = S - T / k;
        k = k + 2;
    } while (!f_RealGT(k, 11));
    return vx::kPi * A * S;
}

double f_Polynomial(std::span<const double> c, double x)
{
    if (c.empty()) return 0;
    double r = c.back();
    for (std::size_t i = c.size() - 1; i-- > 0;) r = x * r + c[i];
    return r;
}

double f_PowerLawCapped(std::span<const double, 3> k, double x, double cap)
{
    double f;
    if (f_RealEQ(x, 0))
        f = f_RealGE(k[2], 0) ? k[0] : cap;
    else
        f = f_RealPower(x, k[2]) * k[1] + k[0];
    return f_RealMin(f, cap);
}

double f_SignificantDigits(int n, bool roundUp, double x)
{
    n = vx::clamp_int(n, 1, 9);
    if (x == 0 || !std::isfinite(x)) return x == 0 ? (roundUp ? 1 : 0) : x;
    const vx::Decimal d = vx::decimal_expansion(x, 9);
    long long M = 0, limit = 1;
    for (int i = 0; i < n; ++i) {
        M = M * 10 + (d.digits[i] - '0');
        limit *= 10;
    }
    if (!roundUp) return vx::from_decimal(d.negative, std::to_string(M), d.exponent - n + 1);
    if (M + 1 == limit) return vx::from_decimal(d.negative, "1", d.exponent + 1);
    return vx::from_decimal(d.negative, std::to_string(M + 1), d.exponent - n + 1);
}

void P_AxisDecade(double& power, std::int32_t& count, double x)
{
    if (f_IsUndefined(x) || f_RealEQ(x, 0) || !std::isfinite(x)) {
        power = 0;
        count = 0;
        return;
    }
    const double e = std::trunc(std::log10(std::fabs(x)));
    power = f_RealPower(10, e);
    count = f_RealToInt(std::trunc(x / power)) + 1;
}

std::int32_t f_DecimalDigit(std::int32_t n, std::uint8_t p)
{
    if (p > 9) return 0; // 10^10 exceeds every 32-bit value
    std::int64_t b = 1;
    for (int i = 0; i < p; ++i) b *= 10;
    return static_cast<std::int32_t>((n / b) % 10);
}

void P_SetDecimalDigit(std::int32_t& n, std::uint8_t p, std::uint8_t d)
{
    const std::int64_t b = f_RealToInt(f_RealPower(10, p));
    const std::int64_t r = (n / (10 * b)) * 10 * b + static_cast<std::int64_t>(d) * b + n % b;
    // The packed options stay well inside 32 bits; wrap as 32-bit arithmetic
    // would rather than invoke undefined behaviour for a digit at 10^9.
    n = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(r)));
}

std::int32_t f_IndexOfInt(std::span<const std::int32_t> a, std::int32_t v)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] == v) return static_cast<std::int32_t>(i);
    return -1;
}

void P_NextPositive(std::span<const std::int32_t> a, std::int32_t& v)
{
    if (a.empty()) return;
    const std::int32_t m = static_cast<std::int32_t>(a.size()) - 1;
    std::int32_t i = f_IndexOfInt(a, v);
    do {
        ++i;
        if (i < 0 || i > m) i = 0;
    } while (i != 0 && a[static_cast<std::size_t>(i)] <= 0);
    v = a[static_cast<std::size_t>(i)];
}

void P_PrevPositive(std::span<const std::int32_t> a, std::int32_t& v)
{
    if (a.empty()) return;
    const std::int32_t m = static_cast<std::int32_t>(a.size()) - 1;
    std::int32_t i = f_IndexOfInt(a, v);
    do {
        --i;
        if (i < 0 || i > m) i = m;
    } while (i != 0 && a[static_cast<std::size_t>(i)] <= 0);
    v = a[static_cast<std::size_t>(i)];
}

namespace {
std::tm local_now()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
} // namespace

std::int32_t f_TodayYYYYMMDD()
{
    const std::tm tm = local_now();
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

std::int32_t f_NowHHMMSS()
{
    const std::tm tm = local_now();
    return tm.tm_hour * 10000 + tm.tm_min * 100 + tm.tm_sec;
}

std::int32_t f_NowHHMM()
{
    const std::tm tm = local_now();
    return tm.tm_hour * 100 + tm.tm_min;
}

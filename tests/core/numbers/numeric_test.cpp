/*
 * Checks the numeric base functions: the undefined value and how it spreads, tolerant comparison,
 * decimal rounding, elementary functions with their special cases, and small integer helpers.
 * Tables pin the edge cases with the reason beside each row. The rounding functions are also
 * compared bit for bit, over large seeded sets of values, with a second implementation in this
 * file that works on decimal text. The digit routine used for writing numbers is in turn compared
 * with the rounding function, so the text-based reference stands behind both. The tests share no
 * changing state and can run in any order.
 */
#include "core/numbers/numeric.h"
#include "core/numbers/decimal_digits.h"

#include "core/base/arr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds a double from an exact bit pattern, which is how the NaN variants below are made. The
// memcpy avoids the undefined behaviour of reading the integer through a double pointer.
double from_bits(std::uint64_t b)
{
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

const double U = Undefiniert;

static_assert(f_IsUndefined(Undefiniert), "constant-initialised, usable in constant expressions");

// Undefined is a particular kind of NaN, not any NaN: a bit set in the low half makes the value an
// ordinary NaN, while the sign bit and some high bits do not matter. Replacing the predicate by
// std::isnan would change the results here.
TEST(Undefined, RecognisedByBitsOnly)
{
    EXPECT_EQ(vx::double_bits(Undefiniert), 0xFFF8000000000000ULL);
    EXPECT_TRUE(f_IsUndefined(Undefiniert));
    EXPECT_TRUE(f_IsUndefined(from_bits(0x7FF8000000000000ULL))); // positive quiet NaN
    EXPECT_TRUE(f_IsUndefined(from_bits(0xFFFC000000000000ULL))); // bits 32..50 are not examined
    EXPECT_FALSE(f_IsUndefined(from_bits(0xFFF8000000000001ULL)));
    EXPECT_FALSE(f_IsUndefined(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(f_IsUndefined(0.0));
    // Arithmetic carries it: the result is again undefined.
    EXPECT_TRUE(f_IsUndefined(Undefiniert + 1));
    EXPECT_TRUE(f_IsUndefined(Undefiniert * 3 / 2));
    EXPECT_TRUE(f_IsUndefined(f_SinDeg(Undefiniert)));
    EXPECT_TRUE(f_IsUndefined(f_CosDeg(Undefiniert)));
}

TEST(TolerantCompare, SensesAndUndefinedOperands)
{
    // The six comparisons are not each other's opposites. With two undefined operands "equal"
    // holds but "less or equal" does not, and with one undefined operand only "not equal" holds.
    // So !f_RealLT cannot stand in for f_RealGE.
    struct Row { double x, y; bool eq, ne, le, lt, gt, ge; const char* why; };
    const Row rows[] = {
        {1.0, 1.0 + 5e-10, true, false, true, false, false, true, "inside the tolerance"},
        {1.0, 1.0 + 2e-9, false, true, true, true, false, false, "outside, x below"},
        {1.0 + 2e-9, 1.0, false, true, false, false, true, true, "outside, x above"},
        {U, U, true, false, false, false, false, false, "both undefined"},
        {3, U, false, true, false, false, false, false, "y undefined"},
        {U, 3, false, true, false, false, false, false, "x undefined"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(f_RealEQ(r.x, r.y), r.eq);
        EXPECT_EQ(f_RealNE(r.x, r.y), r.ne);
        EXPECT_EQ(f_RealLE(r.x, r.y), r.le);
        EXPECT_EQ(f_RealLT(r.x, r.y), r.lt);
        EXPECT_EQ(f_RealGT(r.x, r.y), r.gt);
        EXPECT_EQ(f_RealGE(r.x, r.y), r.ge);
    }
    // Exactly at the tolerance: neither equal nor unequal (the comparisons are
    // strict). 0 and 1e-9 are exact in the arithmetic of the test.
    EXPECT_FALSE(f_RealEQ(0.0, 1e-9));
    EXPECT_FALSE(f_RealNE(0.0, 1e-9));
}

TEST(Numeric, SignClampAndStep)
{
    // The sign uses the same tolerance as the comparisons: 5e-10 counts as zero and 2e-9 as
    // positive.
    EXPECT_EQ(f_RealSign(5e-10), 0);
    EXPECT_EQ(f_RealSign(-3), -1);
    EXPECT_EQ(f_RealSign(2e-9), 1);
    EXPECT_EQ(f_RealSign(U), 0);

    // An undefined bound means no bound on that side, whereas an undefined value stays undefined
    // whatever the bounds are.
    EXPECT_EQ(f_RealClamp(5, 0, U), 5);
    EXPECT_EQ(f_RealClamp(5, U, 4), 4);
    EXPECT_TRUE(f_IsUndefined(f_RealClamp(U, 0, 10)));
    EXPECT_EQ(f_RealClamp(-1, 0, 10), 0);
    EXPECT_EQ(f_RealClamp(12, 0, 10), 10);
    EXPECT_EQ(f_RealClamp(5, 6, 4), 6) << "lower bound is tested first";
}

TEST(Numeric, RoundDecimalsOnDecimalExpansion)
{
    struct Row { int n; double x, want; const char* why; };
    // Halves are judged on the decimal expansion of the double, not on a scaled product. For 0.15
    // and one decimal, 0.15 * 10 gives exactly 1.5 in double arithmetic and would round to 0.2,
    // but the expansion 0.1499... gives 0.1.
    const Row rows[] = {
        {2, 0.125, 0.13, "half away from zero, exact binary half"},
        {2, -0.125, -0.13, "negative half away from zero"},
        {2, 1.005, 1.0, "1.005 is 1.00499999999999989 as a double"},
        {2, 2.675, 2.67, "2.675 is 2.67499999999999982 as a double"},
        {1, 0.15, 0.1, "0.15 is 0.149999999999999994 as a double"},
        {3, 12.3456789, 12.346, "three decimals"},
        {9, 12.3456789, 12.345679, "8 significant digits win"},
        {-1, 1234.5, 1230, "tens"},
        {-1, 4, 0, "too small to reach the tens"},
        {-1, 5, 10, "half of the tens rounds up"},
        {0, 0.5, 1, "zero decimals"},
        {0, -2.5, -3, "half away from zero, negative"},
        {2, 0.004, 0, "below the kept position"},
        {2, 9.999, 10, "carry into a new digit"},
        {3, 1e300, 1e300, "large numbers keep 8 digits"},
        {12, 123456789.123, 123456790, "8 significant digits on a large number"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(f_RoundDecimals(r.n, r.x), r.want) << r.n << " " << r.x;
    }
    EXPECT_TRUE(f_IsUndefined(f_RoundDecimals(2, U)));
    // The value rounds to zero from below, and the result must lose its sign, or bitwise
    // comparisons and written output could tell it from 0.
    EXPECT_FALSE(std::signbit(f_RoundDecimals(2, -0.001))) << "no negative zero";
}

// Rounding as the rule reads: the 18-digit decimal expansion of x, cut at
// the position keep(e) of its last kept digit (e: the exponent of the first
// digit), half away from zero, read back as the nearest double. Written out
// in text so that the arithmetic used by the rounding functions is checked
// against the rule itself.
template <typename KeepOfExponent>
double round_by_text(double x, KeepOfExponent keep_of)
{
    char buf[64];
    // One digit before the point and 17 after it make the 18 digits of the rule.
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
    const std::string t(buf, res.ptr);
    const bool negative = t[0] == '-';
    std::string digits;
    std::size_t p = negative ? 1 : 0;
    for (; t[p] != 'e'; ++p)
        if (t[p] != '.') digits += t[p];
    const int e = std::atoi(t.c_str() + p + 1);
    const int keep = keep_of(e);
    // Number of digits that survive. For 12.3456789 at three decimals e is 1 and keep is -3, so
    // five digits stay: "12345" is followed by a 6, becomes "12346" and is read back as 12346e-3,
    // or 12.346.
    const int kept = e - keep + 1;
    // Below 0 the first digit lies at least two places under the kept position, so the value is
    // less than half a unit. Exactly 0 must go on: 5 rounded to tens keeps no digit, but its 5
    // rounds up to 10.
    if (kept < 0) return 0;
    std::string m = digits.substr(0, static_cast<std::size_t>(kept));
    // With 18 digits kept the index equals the string length and reads the terminating null
    // character, which is valid for std::string and does not round up.
    if (digits[static_cast<std::size_t>(kept)] >= '5') {
        // The carry runs through trailing nines from the right. For 9.999 at two decimals "999"
        // turns into "000" and i drops below 0, so a leading 1 is inserted: 1000e-2 is 10.
        int i = kept - 1;
        while (i >= 0 && m[static_cast<std::size_t>(i)] == '9') m[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0)
            ++m[static_cast<std::size_t>(i)];
        else
            m.insert(m.begin(), '1');
    }
    // Reached with no digits kept or with x itself zero. Returning here gives a positive zero;
    // going on with a minus sign would give a negative one.
    if (m.find_first_not_of('0') == std::string::npos) return 0;
    // The only step back to binary is this single conversion, so no error from scaling by powers
    // of ten enters the reference value.
    return std::strtod(((negative ? "-" : "") + m + "e" + std::to_string(keep)).c_str(), nullptr);
}

// n decimals, at most 8 significant digits.
double round_decimals_by_text(int n, double x)
{
    // The larger position is the coarser one and wins. For 123456789.123 with n = 12, e is 8 and
    // the position is max(-12, 1) = 1, so the number is rounded to tens: 123456790.
    return round_by_text(x, [n](int e) { return std::max(-n, e - 7); });
}

// n significant digits (2 to 18), at most 8 decimals.
double round_significant_by_text(int n, double x)
{
    // The clamp makes 1 act as 2, so 1.26 keeps its first decimal and gives 1.3. The limit of -8
    // below then caps the decimals: 1/3 with 18 digits still ends at 0.33333333.
    n = std::clamp(n, 2, 18);
    return round_by_text(x, [n](int e) { return std::max(e - n + 1, -8); });
}

// Every kind of value the rounding meets: exact binary halves, decimal
// halves that are just below or above as doubles, their neighbours one bit
// away, negatives, values at the 8-significant-digit limit and arbitrary
// magnitudes; the result must be the very same double (sign of zero too).
TEST(Numeric, RoundDecimalsMatchesTheDecimalRuleBitForBit)
{
    std::mt19937_64 rng(77);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Negative counts round to tens and hundreds, and counts above 8 reach the limit of 8
    // significant digits even for small numbers.
    std::uniform_int_distribution<int> decimals(-2, 10);
    std::vector<double> values;
    for (int n = 0; n <= 8; ++n) {
        const double scale = std::pow(10.0, n);
        for (int k = 0; k < 2000; ++k) {
            const double half = (k + 0.5) / scale; // a decimal half at n decimals
            // The half, its two neighbouring doubles and a value already at n decimals. For k = 0
            // the last one is zero, which the sign loop below also turns into negative zero.
            values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), k / scale});
        }
    }
    for (double b : {1e7, 1e8, 99999999.5, 9999999.95, 0.5, 1.5, 2.5, 1e-9, 123456789.0})
        values.insert(values.end(), {b, std::nextafter(b, 0.0), std::nextafter(b, 1e300)});
    // Products a few 1e-15 off a half, where the rounding decides between
    // its short path and the decimal one.
    for (int n = 0; n <= 8; ++n) {
        const double scale = std::pow(10.0, n);
        for (int k = 0; k < 3000; ++k) {
            // The product has up to eight digits before the half, then is shifted by at most 4e-15
            // of its size. That lies close enough to the half for rounding errors in a product to
            // matter.
            const double half = std::floor(unit(rng) * 1e8) + 0.5;
            values.push_back(half * (1 + (unit(rng) * 8 - 4) * 1e-15) / scale);
        }
    }
    for (int k = 0; k < 60000; ++k) values.push_back(unit(rng) * std::pow(10.0, unit(rng) * 24 - 12));
    // The decimals are drawn at random per value, so every n from -2 to 10
    // meets every kind of value.
    for (double v : values) {
        for (double x : {v, -v}) {
            for (int n : {decimals(rng), decimals(rng)}) {
                const double want = round_decimals_by_text(n, x);
                const double got = f_RoundDecimals(n, x);
                // Comparing bits makes the sign of zero count, which == would ignore. ASSERT ends
                // the test at the first mismatch, so one error does not print thousands of lines.
                ASSERT_EQ(vx::double_bits(got), vx::double_bits(want)) << "n=" << n << " x=" << x;
            }
        }
    }
}

// The same kinds of value for significant digits, with the magnitudes where
// the first digit moves (powers of ten and their neighbours) added: the
// arithmetic taken for up to 8 digits and the decimal path beyond must give
// the very same double.
TEST(Numeric, RoundSignificantMatchesTheDecimalRuleBitForBit)
{
    std::mt19937_64 rng(78);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The range includes 1, which acts as 2, and reaches past 8 digits, so both ways of computing
    // are used.
    std::uniform_int_distribution<int> digits(1, 12);
    std::vector<double> values;
    // Negative n give scales below 1 and thus halves of tens, hundreds and thousands, such as 1500
    // for n = -3 and k = 1.
    for (int n = -3; n <= 8; ++n) {
        const double scale = std::pow(10.0, n);
        for (int k = 0; k < 1500; ++k) {
            const double half = (k + 0.5) / scale;
            values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), k / scale});
        }
    }
    for (int p = -9; p <= 10; ++p) {
        const double power = std::pow(10.0, p);
        double below = power;
        // Eight steps below the power of ten the value still starts with a row of nines. An
        // exponent taken one too high there would keep one digit too few.
        for (int k = 0; k < 8; ++k) below = std::nextafter(below, 0.0);
        values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300), below,
                                     power * (1 - 1e-15), power * (1 - 1e-16), power * (1 - 5e-16)});
    }
    for (int k = 0; k < 60000; ++k) values.push_back(unit(rng) * std::pow(10.0, unit(rng) * 24 - 12));
    for (int k = 0; k < 20000; ++k) values.push_back(unit(rng) * 1000); // temperatures as shown
    for (double v : values) {
        for (double x : {v, -v}) {
            // Two digit counts are random, while 4 is tried for every value.
            for (int n : {digits(rng), digits(rng), 4}) {
                const double want = round_significant_by_text(n, x);
                const double got = f_RoundSignificant(n, x);
                ASSERT_EQ(vx::double_bits(got), vx::double_bits(want)) << "n=" << n << " x=" << x;
            }
        }
    }
}

TEST(Numeric, RoundSignificantOnDecimalExpansion)
{
    struct Row { int n; double x, want; const char* why; };
    // The limit of 8 decimals can leave no significant digit at all: 1.23e-9 gives 0, while 5e-9
    // is exactly half of the 8th decimal and gives 1e-8. For -98765 at four digits the dropped 5
    // raises 9876 to 9877, hence -98770.
    const Row rows[] = {
        {3, 0.000123456, 0.000123, "three significant digits"},
        {3, 1.23456789e-9, 0, "never more than 8 decimals"},
        {3, 5e-9, 1e-8, "half of the 8th decimal rounds up"},
        {1, 1.26, 1.3, "1 acts as 2"},
        {0, 1.26, 1.3, "0 acts as 2"},
        {12, 0.1 + 0.2, 0.3, "the binary remainder goes"},
        {12, 123456789012345.0, 123456789012000.0, "12 digits of a 15-digit number"},
        {30, 1.0 / 3, 0.33333333, "18 at most, then the 8 decimals"},
        {4, -98765, -98770, "negative, half away from zero"},
        {2, 9.96, 10, "carry"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(f_RoundSignificant(r.n, r.x), r.want) << r.n << " " << r.x;
    }
    EXPECT_TRUE(f_IsUndefined(f_RoundSignificant(12, U)));
    EXPECT_EQ(f_RoundSignificant(12, 0.0), 0.0);
}

// The digits a number is written with are those of its rounding to 12
// significant digits (at most 8 decimals), whether they come from its
// shortest decimal or from its full expansion: short decimals and their
// neighbours one bit away, 12- and 13-digit numbers, the 8-decimal limit,
// powers of ten from below and arbitrary magnitudes.
TEST(Numeric, TwelveDigitTextDigitsMatchTheRounding)
{
    std::mt19937_64 rng(113);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> values;
    for (int n = 0; n <= 10; ++n) {
        const double scale = std::pow(10.0, n);
        for (int k = 1; k < 3000; k += 7) {
            // Multiples of 37 divided by a power of ten have short decimals. Their neighbours one
            // bit away need many digits to write but must round to the same 12.
            const double v = (k * 37.0) / scale;
            values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)});
        }
    }
    for (double b : {1e-8, 1.5e-8, 5e-9, 123456789012.0, 1234567890123.0, 0.123456789012, 0.1234567890125,
                     99999999999.95, 1e15, 1e299, 1e300, 12.5, 0.1 + 0.2, 1.0 / 3})
        values.insert(values.end(), {b, std::nextafter(b, 0.0), std::nextafter(b, 1e308)});
    // Just below a power of ten the rounding carries through every digit: the double before 1000
    // must give the single digit "1" with exponent 3, not a row of nines with exponent 2.
    for (int e = -10; e <= 20; ++e) values.push_back(std::nextafter(std::pow(10.0, e), 0.0));
    // Halves of the last kept digit: at the 8th decimal and at the 12th digit.
    for (int k = 1; k < 4000; k += 3) {
        values.push_back((k + 0.5) / 1e8);
        values.push_back((123456789000.0 + k + 0.5) * std::pow(10.0, k % 7 - 9));
    }
    for (int k = 0; k < 60000; ++k) values.push_back(unit(rng) * std::pow(10.0, unit(rng) * 40 - 15));
    for (double v : values) {
        for (double x : {v, -v}) {
            std::string digits;
            int exp = 0;
            bool negative = false;
            // Returns the digits, the power of ten of the first digit and the sign through its
            // reference parameters.
            ASSERT_TRUE(vx::round_significant12_digits(x, digits, exp, negative)) << x;
            const double r = f_RoundSignificant(12, x);
            // A value that rounds to zero is reported by an empty digit string; exponent and sign
            // are not examined in that case.
            if (r == 0) {
                EXPECT_TRUE(digits.empty()) << x;
                continue;
            }
            char buf[40];
            // Fifteen digits show a number of at most 12 digits exactly, padded with zeros. Those
            // zeros are stripped below because the routine returns none: 200 is "2" with exponent
            // 2.
            const auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::scientific, 14);
            const std::string text(buf, res.ptr);
            std::string want;
            for (char c : text.substr(0, text.find('e')))
                if (c >= '0' && c <= '9') want += c;
            while (want.size() > 1 && want.back() == '0') want.pop_back();
            ASSERT_EQ(digits, want) << x;
            ASSERT_EQ(exp, std::atoi(text.c_str() + text.find('e') + 1)) << x;
            ASSERT_EQ(negative, x < 0) << x;
        }
    }
}

TEST(Numeric, IntegerPartMinMaxAndToInt)
{
    EXPECT_EQ(f_RealInt(-2.7), -2);
    EXPECT_EQ(f_RealAbs(-2.5), 2.5);
    // The undefined value has its sign bit set, and std::fabs would clear it. The result must keep
    // the exact pattern, not merely count as undefined.
    EXPECT_EQ(vx::double_bits(f_RealAbs(U)), vx::double_bits(U)) << "explicit test keeps the sign bit";
    EXPECT_TRUE(f_IsUndefined(f_RealInt(U)));
    EXPECT_EQ(f_RealMin(1, 1 + 1e-12), 1) << "exact, no tolerance";
    EXPECT_EQ(f_RealMax(1, 1 + 1e-12), 1 + 1e-12);
    EXPECT_TRUE(f_IsUndefined(f_RealMin(U, 1)));
    EXPECT_TRUE(f_IsUndefined(f_RealMax(1, U)));
    EXPECT_EQ(f_IntMin(-3, 2), -3);
    EXPECT_EQ(f_IntMax(-3, 2), 2);

    // Conversion cuts towards zero and saturates at plus and minus 2147483647, so the smallest
    // 32-bit integer is never reached in these cases, even from minus infinity. Undefined and NaN
    // become 0.
    EXPECT_EQ(f_RealToInt(3e9), 2147483647);
    EXPECT_EQ(f_RealToInt(-3e9), -2147483647);
    EXPECT_EQ(f_RealToInt(-2147483647.5), -2147483647);
    EXPECT_EQ(f_RealToInt(-2.7), -2);
    EXPECT_EQ(f_RealToInt(U), 0);
    EXPECT_EQ(f_RealToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(f_RealToInt(-std::numeric_limits<double>::infinity()), -2147483647);
}

TEST(Numeric, ExpLogAndPower)
{
    // An argument within the tolerance of zero counts as not positive, so the logarithm is
    // undefined instead of a large negative number.
    EXPECT_TRUE(f_IsUndefined(f_RealLn(5e-10)));
    EXPECT_TRUE(f_IsUndefined(f_RealLog10(0)));
    EXPECT_TRUE(f_IsUndefined(f_RealExp(U)));
    EXPECT_DOUBLE_EQ(f_RealLog10(1000), 3);
    EXPECT_DOUBLE_EQ(f_RealLn(std::exp(2.0)), 2);

    struct Row { double base, exponent, want; const char* why; };
    // The order of the special cases matters: exponent 0 is answered before base 0, so 0 to the
    // power 0 is 1. A base slightly below zero is accepted but used as it is: -5e-10 squared gives
    // 2.5e-19, not 0.
    const Row rows[] = {
        {-5e-10, 2, 2.5e-19, "base within the tolerance counts as not negative"},
        {2, 10, 1024, "integral exponent"},
        {2, -2, 0.25, "negative integral exponent through the reciprocal"},
        {7, 0, 1, "exponent 0"},
        {0, 0, 1, "exponent 0 before base 0"},
        {0, 3, 0, "base 0, positive exponent"},
        {0, -0.5, 0, "base 0, fractional exponent"},
        {4, 0.5, 2, "fractional exponent"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_DOUBLE_EQ(f_RealPower(r.base, r.exponent), r.want);
    }
    // A clearly negative base is undefined even for an integral exponent, and a base within the
    // tolerance below zero is undefined for a fractional one.
    EXPECT_TRUE(f_IsUndefined(f_RealPower(-2, 2)));
    EXPECT_TRUE(f_IsUndefined(f_RealPower(U, 2)));
    EXPECT_TRUE(f_IsUndefined(f_RealPower(2, U)));
    EXPECT_TRUE(f_IsUndefined(f_RealPower(0, -1)));
    EXPECT_TRUE(f_IsUndefined(f_RealPower(-5e-10, 0.5)));
}

TEST(Numeric, TrigonometryInDegrees)
{
    // The forward factor is the ten-digit constant: sin(90 deg) is not exactly 1.
    EXPECT_EQ(f_SinDeg(90), std::sin(90 * 0.01745329252));
    EXPECT_NEAR(f_CosDeg(60), 0.5, 1e-9);
    // With the shortened factor the cosine of 90 degrees is about 5e-12 in size rather than 0, so
    // the pole has to be recognised with a margin.
    EXPECT_TRUE(f_IsUndefined(f_TanDeg(90)));
    EXPECT_TRUE(f_IsUndefined(f_TanDeg(U)));
    EXPECT_NEAR(f_TanDeg(45), 1, 1e-9);

    // The arguments are y, then x. The tests on y and x come in that order and answer 0 or 90
    // before any division, which is why an undefined argument does not always give an undefined
    // result.
    EXPECT_EQ(f_ArcTanDeg(0, 5), 0);
    EXPECT_EQ(f_ArcTanDeg(3, 0), 90);
    EXPECT_EQ(f_ArcTanDeg(0, U), 0) << "y <= 0 answers before x is looked at";
    EXPECT_EQ(f_ArcTanDeg(U, 0), 90) << "undefined y passes its test, x <= 0 answers";
    EXPECT_TRUE(f_IsUndefined(f_ArcTanDeg(3, U)));
    EXPECT_NEAR(f_ArcTanDeg(1, 1), 45, 1e-12);

    // The arguments form a quotient: 1 over 2 gives 60 degrees. A negative quotient and one
    // clearly above 1 are undefined.
    EXPECT_NEAR(f_ArcCosDeg(1, 2), 60, 1e-12);
    EXPECT_TRUE(f_IsUndefined(f_ArcCosDeg(3, 2)));
    EXPECT_TRUE(f_IsUndefined(f_ArcCosDeg(-1, 2)));
    EXPECT_TRUE(f_IsUndefined(f_ArcCosDeg(1, 0)));
    // The quotient is 1 + 2.5e-10, for which std::acos would return NaN, so it has to be brought
    // down to 1 first.
    EXPECT_EQ(f_ArcCosDeg(2 + 5e-10, 2), 0) << "quotient just above 1 counts as 1";
    EXPECT_NEAR(f_ArcCosDeg(0, 2), 90, 1e-12);
}

TEST(Numeric, EllipsePerimeterSeries)
{
    // The arguments are full axes, not half axes: two axes of 2 describe a circle of diameter 2
    // with perimeter 2 pi.
    EXPECT_DOUBLE_EQ(f_EllipsePerimeter(2, 2), 2 * vx::kPi);
    EXPECT_EQ(f_EllipsePerimeter(0, 2), 0);
    EXPECT_EQ(f_EllipsePerimeter(0.3, 0.2), f_EllipsePerimeter(0.2, 0.3));
    // Hand calculation of the six-term series for axes 0.3 and 0.2:
    // e2 = 5/9; S = 1 - sum((2i-1)!!/(2i)!!)^2 e2^i / (2i-1), i = 1..6.
    const double e2 = 5.0 / 9;
    // Squares of 1/2, 3/8, 15/48 and so on, the quotients of double factorials in the formula
    // above.
    const double c[6] = {1.0 / 4, 9.0 / 64, 225.0 / 2304, 11025.0 / 147456, 893025.0 / 14745600,
                         108056025.0 / 2123366400};
    double S = 1, p = 1;
    for (int i = 0; i < 6; ++i) {
        p *= e2;
        // The loop counts from 0, so 2 * i + 1 is the divisor 2i - 1 of the formula, which counts
        // from 1.
        S -= c[i] * p / (2 * i + 1);
    }
    EXPECT_NEAR(f_EllipsePerimeter(0.3, 0.2), vx::kPi * 0.3 * S, 1e-15);
    EXPECT_TRUE(f_IsUndefined(f_EllipsePerimeter(U, 2)));
}

TEST(Numeric, PolynomialPowerLawAndSums)
{
    const double c[] = {1, 2, 3}; // 1 + 2x + 3x^2
    // Coefficients are in ascending order: 1 + 2 * 2 + 3 * 4 = 17. With a single coefficient x has
    // no influence.
    EXPECT_EQ(f_Polynomial(c, 2), 17);
    EXPECT_EQ(f_Polynomial(std::span<const double>(c, 1), 5), 1);
    EXPECT_TRUE(f_IsUndefined(f_Polynomial(c, U)));

    const std::array<double, 3> k{100, 50, 0.5};
    // The law is k[0] + k[1] * x^k[2], limited by the last argument: 100 + 50 * 2 = 200, which a
    // cap of 150 cuts to 150.
    EXPECT_EQ(f_PowerLawCapped(k, 4, 1000), 200);
    EXPECT_EQ(f_PowerLawCapped(k, 4, 150), 150);
    EXPECT_EQ(f_PowerLawCapped(k, 0, 1000), 100) << "x = 0, non-negative exponent: k[0]";
    const std::array<double, 3> kneg{100, 50, -0.5};
    EXPECT_EQ(f_PowerLawCapped(kneg, 0, 1000), 1000) << "x = 0, negative exponent: the cap";
    EXPECT_TRUE(f_IsUndefined(f_PowerLawCapped(k, 4, U)));
}

TEST(Numeric, Interpolation)
{
    EXPECT_EQ(f_Interpolate(5, 0, 10, 100, 200), 150);
    // Equal x positions return the first y value, which avoids a division by zero.
    EXPECT_EQ(f_Interpolate(5, 3, 3, 7, 9), 7);
    EXPECT_EQ(f_Interpolate(5, U, U, 7, 9), 7) << "two undefined x count as equal";
}

TEST(Numeric, SignificantDigitsForAxes)
{
    struct Row { int n; bool up; double x, want; };
    // Without the flag digits are cut towards zero; with it the last kept digit moves away from
    // zero, even for 1.2, which gives 1.3. A digit count of 0 acts as 1, so 47 becomes 40, and a
    // count of 12 yields nine digits.
    const Row rows[] = {
        {2, false, 0.0456, 0.045}, {2, true, 0.0456, 0.046}, {2, true, 99.5, 100},
        {3, true, 999.5, 1000},    {1, true, 9.5, 10},       {2, true, 0, 1},
        {2, false, 0, 0},          {2, true, 1.2, 1.3},      {2, true, -1.23, -1.3},
        {0, false, 47, 40},        {12, false, 1.234567891234, 1.23456789},
    };
    for (const Row& r : rows)
        EXPECT_EQ(f_SignificantDigits(r.n, r.up, r.x), r.want) << r.n << " " << r.up << " " << r.x;
    // The two named functions give the same results as the flag set to false and true in the first
    // two rows.
    EXPECT_EQ(f_CutToDigits(2, 0.0456), 0.045);
    EXPECT_EQ(f_RoundUpToDigits(2, 0.0456), 0.046);

    struct Axis { double x, power; int count; };
    // The count is the whole part of x divided by the power, plus 1: 99 / 10 gives 9 + 1 = 10 and
    // -50 / 10 gives -5 + 1 = -4. Zero and undefined give 0 for both results.
    const Axis axes[] = {{99, 10, 10}, {0.5, 1, 1}, {0.05, 0.1, 1}, {-50, 10, -4}, {0, 0, 0}, {U, 0, 0}};
    for (const Axis& a : axes) {
        // Both results start at -1, a value no row expects, so a result left unwritten would fail.
        double power = -1;
        std::int32_t count = -1;
        P_AxisDecade(power, count, a.x);
        EXPECT_EQ(power, a.power) << a.x;
        EXPECT_EQ(count, a.count) << a.x;
    }
}

TEST(Numeric, BitFlagsAndDecimalDigits)
{
    std::int32_t f = 1;
    // The steps build on one value: 1 with bits 6 set is 7, without bit 2 it is 5, and toggling 3
    // flips bits 1 and 2 to give 6. P_SetFlagsTo then replaces the whole value.
    P_SetBits(f, 6);
    EXPECT_EQ(f, 7);
    P_ClearBits(f, 2);
    EXPECT_EQ(f, 5);
    P_ToggleBits(f, 3);
    EXPECT_EQ(f, 6);
    P_SetFlagsTo(f, 8);
    EXPECT_EQ(f, 8);
    EXPECT_TRUE(f_HasBits(12, 4 | 8));
    // All bits of the mask are required: 12 and 5 share bit 4, but bit 1 is missing.
    EXPECT_FALSE(f_HasBits(12, 5));
    EXPECT_TRUE(f_HasBits(0, 0)) << "empty mask";
    EXPECT_TRUE(f_HasBit2Or4(4));
    EXPECT_FALSE(f_HasBit2Or4(9));

    // Position 0 is the units digit. A negative number gives negative digits, and positions beyond
    // the number give 0.
    EXPECT_EQ(f_DecimalDigit(4725, 2), 7);
    EXPECT_EQ(f_DecimalDigit(4725, 0), 5);
    EXPECT_EQ(f_DecimalDigit(-4725, 1), -2);
    EXPECT_EQ(f_DecimalDigit(4725, 9), 0);
    EXPECT_EQ(f_DecimalDigit(2000000000, 9), 2);
    std::int32_t n = 4725;
    // The old digit is replaced, not added to: 4725 becomes 4325. A position beyond the number
    // extends it, as 4325 to 104325 shows.
    P_SetDecimalDigit(n, 2, 3);
    EXPECT_EQ(n, 4325);
    P_SetDecimalDigit(n, 5, 1);
    EXPECT_EQ(n, 104325);
    n = 0;
    P_SetDecimalDigit(n, 9, 1);
    EXPECT_EQ(n, 1000000000);
}

TEST(Numeric, IntegerListStepping)
{
    const std::int32_t a[] = {1, 0, 5, 7};
    EXPECT_EQ(f_IndexOfInt(a, 5), 2);
    EXPECT_EQ(f_IndexOfInt(a, 9), -1);
    struct Row { bool next; std::int32_t from, to; const char* why; };
    // Stepping skips entries that are not positive, except entry 0, and wraps at both ends. A
    // value not in the list leads to entry 0 going forward and to the last entry going back.
    const Row rows[] = {
        {true, 7, 1, "wrap to entry 0"},   {true, 1, 5, "the 0 is skipped"},
        {true, 9, 1, "unknown value: entry 0"}, {false, 5, 1, "down to entry 0"},
        {false, 1, 7, "wrap to the end"},  {false, 9, 7, "unknown value: from the end"},
    };
    for (const Row& r : rows) {
        std::int32_t v = r.from;
        (r.next ? P_NextPositive : P_PrevPositive)(std::span<const std::int32_t>(a), v);
        EXPECT_EQ(v, r.to) << r.why;
    }
    // With no positive entry to stop at, the forward step must still end, and it does so at entry
    // 0.
    const std::int32_t zeros[] = {-1, 0, 0};
    std::int32_t v = -1;
    P_NextPositive(zeros, v);
    EXPECT_EQ(v, -1) << "entry 0 is taken whatever its value";
}

TEST(Numeric, PointersAndClock)
{
    struct R { int a; double b; } r{};
    // Using offsetof takes the padding between the int and the double into account, so the check
    // holds for any layout.
    EXPECT_EQ(f_PtrOffset(&r, offsetof(R, b)), static_cast<void*>(&r.b));

    // The real clock is read, so only the form can be checked: a plausible date whose last two
    // digits are a day, and times below 24 hours.
    const std::int32_t d = f_TodayYYYYMMDD();
    EXPECT_GT(d, 20200101);
    EXPECT_LE(d % 100, 31);
    const std::int32_t t = f_NowHHMMSS();
    EXPECT_LT(t, 240000);
    EXPECT_LT(f_NowHHMM(), 2400);
}

} // namespace

/*
 * Checks the conversions between numbers and text: reals and integers in both directions, the
 * predicates that classify a text, and the single-character digit alphabet. The real conversions
 * are tied to the rounding functions, since a written number carries at most 12 significant digits
 * and 8 decimals and a read one is rounded the same way. The decimal separator is global regional
 * state, so the suites that depend on it run once with a comma and once with a dot and restore the
 * setting afterwards. Fixed tables pin the edge cases, and seeded random runs cover round trips
 * and arbitrary input.
 */
#include "core/numbers/number_text.h"

#include "core/base/cp1252.h"
#include "core/numbers/numeric.h"
#include "platform/regional/regional.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace vx::literals;

namespace {

// Every case runs with both separators: the expected texts are written with
// "," and mapped to "." for the second run.
class NumberText : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { vx::set_decimal_separator(GetParam()); }
    // The separator outlives the test object, so without this reset a later test would inherit the
    // last one used.
    void TearDown() override { vx::reset_regional_settings(); }
    // Turns an expected text written with a comma into the form of the current run, for example
    // "0,3" into "0.3". In the comma run it changes nothing.
    std::string local(std::string s) const
    {
        for (char& c : s)
            if (c == ',') c = GetParam();
        return s;
    }
};

// The generator supplies readable instance names because GoogleTest accepts only alphanumeric
// characters there, which rules out the separators themselves.
INSTANTIATE_TEST_SUITE_P(Separators, NumberText, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Dot"; });

TEST_P(NumberText, RealToStr)
{
    struct Row { double x; const char* want; const char* why; };
    // Rounding comes before the choice between fixed and scientific form. So 999999999999999
    // becomes 10^15 at 12 digits and is written "1E15", and 1e-9 becomes 0 and is written "0"
    // instead of a small exponent.
    const Row rows[] = {
        {Undefiniert, "?", "undefined"},
        {0, "0", "zero"},
        {-0.0, "0", "negative zero"},
        {0.1 + 0.2, "0,3", "12-digit rounding removes the binary remainder"},
        {1.0 / 3, "0,33333333", "at most 8 decimals"},
        {-2.0 / 3, "-0,66666667", "negative, rounded"},
        {123456789012345.0, "123456789012000", "12 significant digits, still fixed"},
        {1e15, "1E15", "scientific from 10^15"},
        {1.5e20, "1,5E20", "scientific with decimals"},
        {-1.5e20, "-1,5E20", "negative scientific"},
        {1e-5, "1E-5", "scientific below 0.0001"},
        {1.26e-7, "1,3E-7", "8 decimals, then scientific"},
        {0.0001, "0,0001", "fixed from 0.0001"},
        {1e-9, "0", "below the 8th decimal"},
        {200, "200", "whole number without separator"},
        {1234.5, "1234,5", "no thousands separator"},
        {999999999999999.0, "1E15", "rounding carries into the next decade"},
        {12.3456789012345, "12,3456789", "8 decimals win over 12 digits"},
        {5e-9, "1E-8", "half of the 8th decimal rounds up into it"},
        {-1.7e305, "-1,7E305", "far beyond the fixed range"},
    };
    for (const Row& r : rows) EXPECT_EQ(f_RealToStr(r.x), local(r.want)) << r.why;
}

TEST_P(NumberText, StrToReal)
{
    struct Row { const char* text; double want; const char* why; };
    // Reading accepts comma and dot in both runs, whatever separator is set, so these texts do not
    // go through local().
    const Row rows[] = {
        {"2,5", 2.5, "comma"},
        {"2.5", 2.5, "dot"},
        {"  -2.5 ", -2.5, "trimmed, negative"},
        {"+3", 3, "plus sign"},
        {",5", 0.5, "leading separator"},
        {"1E3", 1000, "exponent"},
        {"1,5e-2", 0.015, "decimal and negative exponent"},
        {"0.1", 0.1, "nearest double"},
        {"0,123456789012345", 0.12345679, "12 digits, at most 8 decimals"},
        {"1e-400", 0, "underflow reads as 0"},
        {"0000", 0, "zeros"},
    };
    // The comparison is exact: the text must give the very double that the literal in the table
    // gives.
    for (const Row& r : rows) EXPECT_EQ(f_StrToReal(r.text), r.want) << r.text << ": " << r.why;

    // Two separators, blanks inside the number, an exponent without digits and trailing letters
    // all make the text undefined. Overflow as in "1e400" is undefined too, whereas underflow in
    // the table above reads as 0.
    const char* undefined[] = {"", "   ", "?", "abc", "x1", "1.000,5", "1,2,3", "1e", "1e+", "-",
                               ".", "12a", "1e400", "1 2", "E5"};
    // The undefined value is a NaN and compares unequal even to itself, so the predicate is needed
    // here.
    for (const char* t : undefined) EXPECT_TRUE(f_IsUndefined(f_StrToReal(t))) << '"' << t << '"';
}

TEST_P(NumberText, RoundTripThroughText)
{
    // Written text reads back to the same 12-digit value, whichever separator.
    std::mt19937_64 rng(7);
    // Together with the decimal exponents this spans values that round to 0, the fixed form and
    // the scientific form, with both signs.
    std::uniform_real_distribution<double> mant(-10, 10);
    std::uniform_int_distribution<int> dec(-12, 20);
    for (int i = 0; i < 2000; ++i) {
        const double x = mant(rng) * std::pow(10.0, dec(rng));
        // The text holds only the rounded number, so the value read back is compared with the
        // rounding of x and not with x itself.
        const double r = f_RoundSignificant(12, x);
        EXPECT_EQ(f_StrToReal(f_RealToStr(x)), r) << x << " " << f_RealToStr(x);
    }
    EXPECT_TRUE(f_IsUndefined(f_StrToReal(f_RealToStr(Undefiniert))));
}

TEST_P(NumberText, StrToIntDefQuirks)
{
    // The default 7 marks a failed conversion. With a comma set, "12,5" gives 7 while "12.5" loses
    // its dot and gives 125; in the dot run the two swap roles.
    struct Row { std::string text; std::int32_t want; const char* why; };
    const std::string sep(1, GetParam());
    const std::string other = GetParam() == ',' ? "." : ",";
    const Row rows[] = {
        {"", 7, "empty"},
        {"-", 7, "lone minus"},
        {"+", 7, "lone plus"},
        {"12" + sep + "5", 7, "the regional separator never converts"},
        {"12" + other + "5", 125, "the other separator is dropped"},
        {"+12", 12, "plus sign"},
        {" - 4 2 ", -42, "blanks removed"},
        {"a1b2c3", 123, "digits of a mixed text"},
        {"12-3", 123, "minus after the first position dropped"},
        {"abc", 7, "no digit"},
        {"2147483647", 2147483647, "largest"},
        {"-2147483648", INT32_MIN, "smallest"},
        {"2147483648", 7, "beyond 32 bits"},
    };
    for (const Row& r : rows) EXPECT_EQ(f_StrToIntDef(r.text, 7), r.want) << '"' << r.text << "\": " << r.why;
}

TEST(NumberTextTests, IntegerAndDigitPredicates)
{
    // The two predicates differ in range and blanks: "2147483648" consists of digits but does not
    // fit 32 bits, and a trailing blank is accepted only by the digit test, a leading one by both.
    struct Row { const char* text; bool integer, digits; };
    const Row rows[] = {
        {"12", true, true},      {"-12", true, true},     {"+", false, false},
        {"", false, false},      {" 12", true, true},     {"12 ", false, true},
        {"1,5", false, false},   {"1.5", false, false},   {"12a", false, false},
        {"2147483648", false, true}, {"0x10", false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(f_IsInteger(r.text), r.integer) << '"' << r.text << '"';
        EXPECT_EQ(f_IsDigitString(r.text), r.digits) << '"' << r.text << '"';
    }
}

TEST(NumberTextTests, SmallConversions)
{
    EXPECT_EQ(f_IntToStrOr(-1, "keine"), "keine");
    // Only -1 is replaced by the text; -2 is written as a number, so the test is not for negative
    // values in general.
    EXPECT_EQ(f_IntToStrOr(-2, "keine"), "-2");
    EXPECT_EQ(f_IntToStrOr(40, ""), "40");
}

TEST(DigitAlphabet, BothDirectionsAndTableEntries)
{
    // The alphabet has 101 characters, 0 to 100. The round trip also proves that no character
    // occurs twice, since a repeated one could not lead back to both indexes.
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(f_DigitValue(f_DigitChar(i)), i) << i;
    // The character is held as a string because the _cp literals convert to single-byte text,
    // which is compared with a one-character string.
    struct Row { int index; std::string ch; };
    const Row rows[] = {
        {0, "0"},          {9, "9"},          {10, "A"},         {35, "Z"},
        {36, "a"},         {61, "z"},         {62, u8"\u00FC"_cp}, {75, u8"\u00C4"_cp},
        {85, u8"\u00FF"_cp}, {89, u8"\u00A3"_cp}, {91, u8"\u00D7"_cp}, {92, u8"\u0192"_cp},
        {98, u8"\u00D1"_cp}, {99, u8"\u00AA"_cp}, {100, u8"\u00BA"_cp},
    };
    for (const Row& r : rows) EXPECT_EQ(std::string(1, f_DigitChar(r.index)), r.ch) << r.index;
    EXPECT_EQ(f_DigitValue('a'), 36);
    EXPECT_EQ(f_DigitValue('A'), 10);
    EXPECT_EQ(f_DigitValue('#'), -1);
    EXPECT_EQ(f_DigitValue('\0'), -1);
    // Where char is signed this value is negative, so a table lookup must convert it to unsigned
    // first.
    EXPECT_EQ(f_DigitValue('\x80'), -1);
    EXPECT_EQ(f_DigitValue(f_DigitChar(101)), -1) << "outside the alphabet";

    // The arguments are start index and count: 8 and 4 give the characters 8 to 11, crossing from
    // digits to letters. A count of 0 or less gives an empty text.
    EXPECT_EQ(f_DigitCharsFrom(8, 4), "89AB");
    EXPECT_EQ(f_DigitCharsFrom(3, 0), "");
    EXPECT_EQ(f_DigitCharsFrom(3, -2), "");
    EXPECT_EQ(f_DigitCharsFrom(99, 2), u8"\u00AA\u00BA"_cp);
}

} // namespace

namespace {

// Typed and stored texts can hold anything: the conversions never fail on
// them and give either the undefined value or a 12-digit finite number.
TEST(NumberTextTests, RandomTextsAreReadSafely)
{
    // The fixed seed makes a failing text reproducible.
    std::mt19937 rng(11);
    const std::string alphabet = "0123456789+-.,eE ?x\t\xB2\xFF";
    for (int i = 0; i < 20000; ++i) {
        std::string s(rng() % 24, ' ');
        // Odd rounds draw from characters that occur in numbers, which often gets past the first
        // checks. Even rounds use arbitrary bytes, null bytes included.
        for (char& c : s) c = (i % 2) ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng());
        const double v = f_StrToReal(s);
        // Rounding a result again must not change it, which shows that reading has already cut it
        // to 12 digits and 8 decimals.
        ASSERT_TRUE(f_IsUndefined(v) || (std::isfinite(v) && v == f_RoundSignificant(12, v))) << s;
        (void)f_StrToIntDef(s, 0);
        (void)f_IsInteger(s);
    }
}

} // namespace

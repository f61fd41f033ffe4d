// Values with their units: conversion into the display unit, the one number
// format with the regional decimal separator, "?" for undefined values, the
// aligned form and the value pair.
#include "core/numbers/undefined.h"
#include "platform/regional/regional.h"
#include "texts/format/value_format.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint8_t kLength = 1;
constexpr std::uint8_t kMassFlow = 9;
constexpr std::uint8_t kPower = 11;
constexpr std::uint8_t kTemperature = 12;
constexpr std::uint8_t kRatio = 13;
constexpr std::uint8_t kPressure = 14;

TZahl zahl(double v, std::uint8_t q, std::uint8_t u) { return TZahl{'R', 0, v, q, u}; }

class ValueFormat : public ::testing::Test {
public:
    void SetUp() override { vx::set_decimal_separator('.'); }
    void TearDown() override { vx::reset_regional_settings(); }
};

TEST_F(ValueFormat, ValueInItsDisplayUnit)
{
    struct Case {
        std::uint8_t q, u;
        double v;
        const char* text;
    } cases[] = {
        {kTemperature, 2, 293, "20 \xB0" "C"},
        {kTemperature, 2, 293.15, "20.15 \xB0" "C"},
        {kTemperature, 3, 293, "68 \xB0" "F"},
        {kTemperature, 1, 293.15, "293.1 K"},             // kelvin too: 4 significant digits
        {kTemperature, 2, 273.15 + 1e-7, "0.15 \xB0" "C"}, // 4 significant digits
        {kLength, 2, 0.15, "15 cm"},                       // no multiplication noise
        {kLength, 3, 0.0007, "0.7 mm"},
        {kMassFlow, 2, 0.0125, "45 kg/h"},
        {kPressure, 2, 1234.5678, "12.345678 mbar"},
        {kPower, 1, 1234567.8, "1234567.8 kW"},            // no thousands separators
        {kPower, 1, -0.5, "-0.5 kW"},
        {kPower, 1, 0.000000004, "0 kW"},
        {kPower, 1, 0.000001, "1E-6 kW"},
        {kRatio, 1, 0.25, "0.25 "},                        // blank also for an empty unit
        {kRatio, 2, 0.25, "25 %"},
        {kPower, 1, Undefiniert, "? kW"},
        {0, 1, 3, "3 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f_FmtValueUnit(c.q, c.u, c.v), c.text) << int(c.q) << "/" << int(c.u) << " " << c.v;
        const std::string text = c.text;
        EXPECT_EQ(f_FmtValue(c.q, c.u, c.v), text.substr(0, text.find(' ')));
    }
}

TEST_F(ValueFormat, RegionalDecimalSeparator)
{
    vx::set_decimal_separator(',');
    EXPECT_EQ(f_FmtValueUnit(kPower, 1, 1234567.8), "1234567,8 kW");
    EXPECT_EQ(f_FmtFloat(-0.5), "-0,5");
    EXPECT_EQ(f_FmtPower(12.3456), "12,35 kW");
}

// The edges of the number format as a printout meets them: values that round
// away must not come out as "-0", the switch to the exponent form lies at
// 0.0001 and at 15 integer digits, and the exponent form carries the
// regional separator like the plain one.
TEST_F(ValueFormat, TinyAndLargeValuesInBothSeparators)
{
    constexpr std::uint8_t kVolume = 5;
    struct Case {
        std::uint8_t q, u;
        double v;
        const char* point; // separator "."
        const char* comma; // separator ","
    } cases[] = {
        {kLength, 1, 0.000000004, "0 m", "0 m"},             // below 8 decimals
        {kLength, 1, -0.000000004, "0 m", "0 m"},            // no "-0"
        {kLength, 3, 0.000000004, "4E-6 mm", "4E-6 mm"},   // 8 decimals are kept in mm
        {kLength, 1, 0.0001, "0.0001 m", "0,0001 m"},        // last plain value
        {kLength, 1, 0.000099, "9.9E-5 m", "9,9E-5 m"},      // first in exponent form
        {kLength, 1, 0.000008, "8E-6 m", "8E-6 m"},
        {kLength, 1, -0.0000015, "-1.5E-6 m", "-1,5E-6 m"},
        {kLength, 3, 0.000000001, "1E-6 mm", "1E-6 mm"},    // a roughness of 1 nm in mm
        {kLength, 3, -0.00000025, "-0.00025 mm", "-0,00025 mm"},
        {kVolume, 1, 10000000, "10000000 m\xB3", "10000000 m\xB3"},
        {kPower, 1, 123456789.25, "123456789.25 kW", "123456789,25 kW"},
        {kPower, 1, 123456789012345, "123456789012000 kW", "123456789012000 kW"}, // 12 digits kept
        {kPower, 1, 1e15, "1E15 kW", "1E15 kW"},
        {kPower, 1, -2.5e15, "-2.5E15 kW", "-2,5E15 kW"},
    };
    for (const char sep : {'.', ','}) {
        vx::set_decimal_separator(sep);
        for (const auto& c : cases)
            EXPECT_EQ(f_FmtValueUnit(c.q, c.u, c.v), sep == '.' ? c.point : c.comma) << sep << " " << c.v;
    }
}

TEST_F(ValueFormat, RecordFormsAndAlignment)
{
    EXPECT_EQ(f_FmtValueRec(zahl(0.15, kLength, 2)), "15");
    EXPECT_EQ(f_FmtValueRecUnit(zahl(0.15, kLength, 2)), "15 cm");
    EXPECT_EQ(f_FmtValueRecUnit(zahl(0.25, kRatio, 1)), "0.25"); // no trailing blank
    EXPECT_EQ(f_FmtValueRecUnit(zahl(Undefiniert, kPressure, 1)), "? Pa");
}

TEST_F(ValueFormat, ValuePair)
{
    const TZahl b = zahl(24, kPower, 1);
    struct Case {
        double a;
        bool wanted, forced;
        const char* text;
    } cases[] = {
        {8, true, false, "8 bis 24 kW"},
        {8, false, false, "24 kW"},
        {8, false, true, "24 kW"},          // forcing needs the pair to be wanted
        {24, true, false, "24 kW"},
        {24 + 1e-10, true, false, "24 kW"}, // equal within 1e-9
        {0, true, false, "24 kW"},
        {0, true, true, "0 bis 24 kW"},
        {-8, true, false, "24 kW"},
        {Undefiniert, true, false, "24 kW"},
        {Undefiniert, true, true, "? bis 24 kW"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f_FmtValueRecPair(zahl(c.a, kPower, 1), b, "bis", c.wanted, c.forced), c.text) << c.a;

    // Each value in its own unit, the unit written once behind the second.
    EXPECT_EQ(f_FmtValueRecPair(zahl(0.2, kLength, 2), zahl(0.3, kLength, 3), "x", true, true), "20 x 300 mm");
    EXPECT_EQ(f_FmtValueRecPair(zahl(8, kPower, 1), zahl(Undefiniert, kPower, 1), "bis", true, false), "? kW");
}

TEST_F(ValueFormat, PlainNumbersAndCodes)
{
    EXPECT_EQ(f_FmtFloat(Undefiniert), "?");
    EXPECT_EQ(f_FmtFloat(0.1 + 0.2), "0.3");
    EXPECT_EQ(f_FmtFloatNonZero(0.0000000004), "");
    EXPECT_EQ(f_FmtFloatNonZero(-0.0000000004), "");
    EXPECT_EQ(f_FmtFloatNonZero(-0.5), "-0.5");
    EXPECT_EQ(f_FmtFloatNonZero(Undefiniert), "?");
    EXPECT_EQ(f_FmtPower(12.3456), "12.35 kW");
    EXPECT_EQ(f_FmtPower(7), "7 kW");
    EXPECT_EQ(f_FmtPower(Undefiniert), "? kW");

    for (auto [code, digit] : std::initializer_list<std::pair<int, const char*>>{
             {1, "1"}, {2, "2"}, {12, "2"}, {3, "3"}, {4, ""}, {0, ""}, {13, ""}})
        EXPECT_EQ(f_DigitCode(code), digit) << code;
}

} // namespace

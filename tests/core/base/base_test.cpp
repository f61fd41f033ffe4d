/*
 * Checks the base types that the rest of the program counts on. Arr and Arr2 take indexes with
 * their own lower bounds and throw index_error outside them. The CP1252 conversions must keep
 * every byte on the way through UTF-8, and the undefined number has a fixed bit pattern with
 * comparison rules of its own.
 */
#include "core/base/arr.h"
#include "core/base/cp1252.h"
#include "core/numbers/undefined.h"

#include <gtest/gtest.h>

using namespace vx::literals;

TEST(Arr, PascalBoundsAreCheckedNotCorrupting)
{
    Arr<int, 1, 30> a;
    a[1] = 7;
    a[30] = 9;
    EXPECT_EQ(a.data.front(), 7);
    EXPECT_EQ(a.data.back(), 9);
    EXPECT_THROW(a[0], vx::index_error);
    EXPECT_THROW(a[31], vx::index_error);

    Arr<int, 0, 95> b;
    EXPECT_NO_THROW(b[0]);
    EXPECT_THROW(b[-1], vx::index_error);
}

TEST(Arr2, LastIndexRunsFastest)
{
    Arr2<int, 1, 3, 1, 6> s;
    s(1, 2) = 12;
    // Elements lie row by row: (1, 2) is at 0 * 6 + 1 = 1 and (2, 1) at 1 * 6 + 0 = 6.
    s(2, 1) = 21;
    EXPECT_EQ(s.data[1], 12);
    EXPECT_EQ(s.data[6], 21);
    EXPECT_THROW(s(4, 1), vx::index_error);
    EXPECT_THROW(s(1, 7), vx::index_error);
    EXPECT_THROW(s(0, 0), vx::index_error);
}

TEST(Cp1252, EveryByteRoundTripsThroughUtf8)
{
    for (int c = 0; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        EXPECT_EQ(vx::utf8_to_cp1252(vx::cp1252_to_utf8(one)), one) << c;
    }
}

TEST(Cp1252, SpecialRangeAndLiterals)
{
    struct Row { unsigned char byte; const char* utf8; };
    const Row rows[] = {
        {0x80, "\xE2\x82\xAC"}, // euro sign
        {0x8A, "\xC5\xA0"},     // S caron
        {0x9F, "\xC5\xB8"},     // Y diaeresis
        {0xB0, "\xC2\xB0"},     // degree
        {0xE4, "\xC3\xA4"},     // a umlaut
        {0x81, "\xC2\x81"},     // unassigned: C1 control
    };
    for (const Row& r : rows)
        EXPECT_EQ(vx::cp1252_to_utf8(std::string(1, static_cast<char>(r.byte))), r.utf8) << int(r.byte);
    EXPECT_EQ(u8"\u00B0C"_cp, "\xB0" "C");
    EXPECT_EQ(u8"Gr\u00F6\u00DFe \u20AC"_cp, "Gr\xF6\xDF" "e \x80");
    EXPECT_EQ(vx::utf8_to_cp1252("\xE2\x88\x9E"), "?"); // infinity has no byte
}

TEST(Undefined, BitPatternAndComparisons)
{
    // The pattern is a NaN, which plain == would call unequal even to itself. f_RealEQ must
    // therefore treat two undefined values as equal.
    EXPECT_EQ(vx::double_bits(Undefiniert), 0xFFF8000000000000ULL);
    EXPECT_TRUE(f_IsUndefined(Undefiniert));
    EXPECT_TRUE(f_RealEQ(Undefiniert, Undefiniert));
    EXPECT_FALSE(f_RealEQ(Undefiniert, 1.0));
    EXPECT_FALSE(f_RealLE(Undefiniert, 1.0));
    EXPECT_FALSE(f_RealGT(Undefiniert, 1.0));
}

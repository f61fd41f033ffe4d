/*
 * Checks the table of units and the conversions built on it. A unit is addressed by a quantity
 * number and a choice from 1 to 4, where choice 1 is the base unit in which values are held. Most
 * conversions use the factor of the table; quantity 12, temperature, has factor 0 and is
 * calculated separately with rounding to 4 significant digits. A factor of 0 elsewhere marks a
 * missing choice, for which converting gives the undefined value.
 */
#include "core/units/units.h"

#include "core/base/cp1252.h"
#include "core/numbers/numeric.h"

#include <gtest/gtest.h>

using namespace vx::literals;

namespace {

// Walks the whole table for its shape first, then checks single names and factors, among them
// places just outside the table.
TEST(Units, TableShapeAndNames)
{
    // Base choice of every quantity has factor 1 (temperature aside: 0).
    for (int q = 0; q <= vx::kQuantityLast; ++q) EXPECT_EQ(f_UnitFactor(q, 1), q == 12 ? 0 : 1) << q;
    // A choice either exists (name or quantity 0/13 base) with a factor, or is empty with 0.
    int present = 0;
    for (int q = 0; q <= vx::kQuantityLast; ++q)
        for (int u = 1; u <= 4; ++u) {
            // Name and factor are looked at separately because neither is enough alone:
            // temperature units have a name but factor 0, and quantities 0 and 13 may have a
            // factor but no name.
            const bool named = !f_UnitName(q, u).empty();
            if (named || f_UnitFactor(q, u) != 0) ++present;
            if (!named && q != 0 && q != 13) {
                EXPECT_EQ(f_UnitFactor(q, u), 0) << q << "/" << u;
            }
        }
    // A unit added to the table changes this sum, so the number has to be raised together with the
    // table.
    EXPECT_EQ(present, 82) << "49 base units and 33 further choices";
    EXPECT_EQ(f_UnitName(2, 2), u8"cm\u00B2"_cp);
    EXPECT_EQ(f_UnitName(6, 2), "");
    EXPECT_EQ(f_UnitName(12, 2), u8"\u00B0C"_cp);
    EXPECT_EQ(f_UnitName(29, 1), u8"Pa(s/kg)\u00B2"_cp);
    EXPECT_EQ(f_UnitName(44, 4), "%");
    EXPECT_EQ(f_UnitName(46, 1), "J/kgK");
    EXPECT_EQ(f_UnitName(47, 1), "gK/ms");
    EXPECT_EQ(f_UnitName(48, 1), u8"(gK/m\u00B2s)**0.5"_cp);
    EXPECT_EQ(f_UnitName(48, 2), "");
    EXPECT_EQ(f_UnitName(49, 1), "");
    EXPECT_EQ(f_UnitName(1, 0), "");
    // Compared exactly: writing 1.0 / 60 into the table would shift converted values in the ninth
    // decimal place and fail here.
    EXPECT_EQ(f_UnitFactor(21, 2), 0.01666667) << "stored digits, not 1/60";
    EXPECT_EQ(f_UnitFactor(21, 3), 0.0002777778);
}

TEST(Units, Conversions)
{
    struct Row { int q, u; double base, display; const char* why; };
    // Temperatures use 273 and not 273.15 as zero, so 293 K is 20 deg C. The rounding comes after
    // the shift: 300.123 - 273 = 27.123, which to 4 digits is 27.12.
    const Row rows[] = {
        {1, 2, 0.25, 25, "m to cm"},
        {1, 3, 0.25, 250, "m to mm"},
        {11, 3, 10, 8600, "kW to kcal/h"},
        {44, 3, 1, 800, "g/m3 to ppm"},
        {14, 3, 10, 1, "Pa to mmWS (1 mmWS = 10 Pa)"},
        {10, 2, 5000, 5, "kg/h to t/h"},
        {12, 2, 293, 20, "K to deg C, zero at 273 K"},
        {12, 3, 273, 32, "K to deg F"},
        {12, 1, 293.456, 293.5, "K stays K with 4 significant digits"},
        {12, 2, 293.15, 20.15, "deg C keeps 4 digits"},
        {12, 2, 1000, 727, "high temperature"},
        {12, 2, 300.123, 27.12, "27.123 to 4 digits"},
        {12, 4, 300, 300, "other choice: the value itself"},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(f_ToDisplayUnit(r.q, r.u, r.base), r.display) << r.why;
    }
    EXPECT_DOUBLE_EQ(f_FromDisplayUnit(1, 3, 250), 0.25);
    EXPECT_EQ(f_FromDisplayUnit(12, 2, 20), 293);
    EXPECT_EQ(f_FromDisplayUnit(12, 3, 32), 273);
    // 20.16 + 273 = 293.16, rounded to 4 digits 293.2. A temperature entered with decimals can
    // therefore come back changed.
    EXPECT_EQ(f_FromDisplayUnit(12, 2, 20.16), 293.2) << "4 significant digits on the way back too";
    EXPECT_EQ(f_FromDisplayUnit(12, 2, 20.15), 293.1) << "293.15 is 293.149999999999977 as a double";

    // Round trip for every existing non-temperature entry.
    for (int q = 0; q <= 46; ++q)
        for (int u = 1; u <= 4; ++u) {
            // Temperature is left out because its rounding breaks the round trip, as shown above:
            // 293.15 gives 20.15, and that gives 293.1. Places with factor 0 have no unit to
            // convert to.
            if (q == 12 || f_UnitFactor(q, u) == 0) continue;
            EXPECT_NEAR(f_FromDisplayUnit(q, u, f_ToDisplayUnit(q, u, 0.375)), 0.375, 1e-12) << q << "/" << u;
        }
    // Undefined stays undefined in both directions for every quantity.
    for (int q = 0; q <= 46; ++q)
        for (int u = 1; u <= 4; ++u) {
            // The undefined value is a NaN and unequal even to itself, so EXPECT_EQ could not be
            // used here.
            EXPECT_TRUE(f_IsUndefined(f_ToDisplayUnit(q, u, Undefiniert))) << q;
            EXPECT_TRUE(f_IsUndefined(f_FromDisplayUnit(q, u, Undefiniert))) << q;
        }
    // A unit the quantity does not have never divides by zero.
    EXPECT_TRUE(f_IsUndefined(f_FromDisplayUnit(6, 2, 5)));
    // Quantity 6 has no second unit, its name being empty above. The result is undefined rather
    // than the unconverted 5, which would look like a valid figure.
    EXPECT_TRUE(f_IsUndefined(f_ToDisplayUnit(6, 2, 5)));
}

TEST(Units, StripFormulaMarkers)
{
    EXPECT_EQ(f_StripTHMarkers("plain"), "plain");
    // The T and H markers go with their plus and minus forms, while the text between them and the
    // F marker stay.
    EXPECT_EQ(f_StripTHMarkers("T[@T+]W[@T-] = 10[@H+]3[@H-] [@F+]x"), "TW = 103 [@F+]x");
    EXPECT_EQ(f_StripTHMarkers("[@t+]a"), "[@t+]a") << "case-sensitive";
}

} // namespace

/*
 * Checks the values proposed for a heat generator whose data are not stated, such as efficiency,
 * CO2, flue gas temperature, pressure and resistance, and the functions that carry a value from
 * one operating point to another. Most expectations are hand-calculated figures kept in small case
 * tables that a loop feeds to the function under test. Some functions depend on their arguments
 * alone, while others read the global project data in EDaten or the calculation method. Tests of
 * the latter therefore build or reset that state before the first call. Two kinds of missing
 * result are kept apart throughout: 0 and the undefined marker.
 */
#include "calc/heaters/heater_defaults.h"

#include "calc/physics/fuel_data.h"
#include "calc/topology/installation_topology.h"
#include "support/calc_project.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/numbers/numeric.h"

namespace {

using vx::test::make_project;

// The curves are linear in lg x, where x is the output after clamping. With category 52, fuel 81
// and 10 kW, lg 10 = 1 gives 0.67 + 0.06 = 0.73. The upper clamp depends on the group: 5000
// becomes 2000 for category 50 but 1000 for category 30.
TEST(DefaultEfficiency, TableRowsAndClamp)
{
    struct Case {
        int cat, fuel;
        double QN, expected;
    };
    const Case cases[] = {
        {60, 20, 0.5, 0.96},                       // x raised to 1
        {91, 50, 0, 0.76},                         // masonry heater, whatever the output
        {10, 20, 100, 0.85 + 0.01 * 2},            // every other group
        {50, 50, 5000, 0.6865 + 0.0435 * std::log10(2000.0)}, // clamped to 2000
        {52, 81, 10, 0.67 + 0.06},
        {55, 20, 50, 0},                           // group 5 with a fuel of no row
        {70, 21, 1000, 0.98 + 0.01 * 3},
        {100, 102, 30, 0},
        {30, 20, 5000, 0.85 + 0.01 * 3},           // clamped to 1000
    };
    for (const auto& c : cases)
        EXPECT_NEAR(f_DefaultEfficiencyByOutput(c.cat, c.fuel, c.QN), c.expected, 1e-12) << c.cat << "/" << c.fuel;
    // A positive output below 1 is raised to 1, but zero, negative and undefined outputs must not
    // be clamped: they give undefined. The masonry heater row above returns 0.76 even for 0.
    EXPECT_TRUE(f_IsUndefined(f_DefaultEfficiencyByOutput(60, 20, 0)));
    EXPECT_TRUE(f_IsUndefined(f_DefaultEfficiencyByOutput(60, 20, -5)));
    EXPECT_TRUE(f_IsUndefined(f_DefaultEfficiencyByOutput(60, 20, Undefiniert)));
}

TEST(DefaultCO2, FormsRowsAndRounding)
{
    struct Case {
        int cat, fuel;
        double QN, expected;
    };
    const Case cases[] = {
        {10, 20, 50, 0.1286},  // 0.112 / (1 - 0.076 lg 50)
        {60, 50, 5, 0.1212},   // x raised to 10: 0.112 / 0.924
        {20, 30, 100, 0.101},  // 0.085 / (1 - 0.079 x 2)
        {70, 40, 1000, 0.1190},// x lowered to 100: 0.1 / 0.84
        {30, 20, 50, 0.07},    // form 3 for every output
        {33, 99, 1e6, 0.07},
        {40, 20, 5, 0.0551},   // 0.051 / 0.925
        {50, 50, 50, 0.095},   // form 2, x raised to 100: 0.041 + 0.027 x 2
        {91, 81, 1000, 0.12},  // 0.06 + 0.02 x 3
        {50, 20, 10, 0.0551},  // group 5 burning gas uses the gas row of groups 4, 5, 9
        {80, 50, 20, 0},       // no row: form 1 with F = 0
        {100, 102, 5, 0.025},
        {100, 101, 5, 0},
        {100, 101, 0, 0},      // category 100 is returned before the output test
    };
    for (const auto& c : cases)
        EXPECT_NEAR(f_DefaultCO2ByOutput(c.cat, c.fuel, c.QN), c.expected, 1e-12) << c.cat << "/" << c.fuel;
    // Form 3 is constant, yet an output of 0 still gives undefined, so the output test has to come
    // before the form is chosen.
    EXPECT_TRUE(f_IsUndefined(f_DefaultCO2ByOutput(30, 20, 0)));
    EXPECT_TRUE(f_IsUndefined(f_DefaultCO2ByOutput(10, 20, Undefiniert)));
}

TEST(DefaultByCategory, CO2AndFlueTemperature)
{
    vx::test::reset_engine_globals();
    EXPECT_DOUBLE_EQ(f_DefaultCO2ByCategory(91), 0.08);
    EXPECT_DOUBLE_EQ(f_DefaultCO2ByCategory(31), 0.07);
    EXPECT_DOUBLE_EQ(f_DefaultCO2ByCategory(34), 0.07);
    EXPECT_DOUBLE_EQ(f_DefaultCO2ByCategory(51), 0.081);
    // Neighbours of the accepted categories are included on purpose: 31 and 34 have a value, 30
    // and 35 do not.
    for (int c : {0, 30, 35, 50, 55, 80, 100}) EXPECT_TRUE(f_IsUndefined(f_DefaultCO2ByCategory(c))) << c;

    // Temperatures are in kelvin: 523 K is 250 degC and 353 K is 80 degC.
    EXPECT_DOUBLE_EQ(f_DefaultFlueTempByCategory(31), 523);
    EXPECT_DOUBLE_EQ(f_DefaultFlueTempByCategory(50), 523);
    EXPECT_DOUBLE_EQ(f_DefaultFlueTempByCategory(54), 523);
    EXPECT_DOUBLE_EQ(f_DefaultFlueTempByCategory(80), 353);
    EXPECT_DOUBLE_EQ(f_DefaultFlueTempByCategory(100), 353);
    for (int c : {10, 30, 35, 55, 60, 91}) EXPECT_TRUE(f_IsUndefined(f_DefaultFlueTempByCategory(c))) << c;
    // Group 4: 130 K above the outside air at the diverter.
    EDaten.UmgE.TuV[0].Value = 288;
    EXPECT_DOUBLE_EQ(f_DefaultFlueTempByCategory(40), 388);
    EDaten.UmgE.TuV[0].Value = 258;
    EXPECT_DOUBLE_EQ(f_DefaultFlueTempByCategory(44), 418);
}

// The same categories run under both calculation methods, because the method decides whether the
// pressure follows the load. A project of one heat generator selects the first method, one of two
// the other; the ASSERT lines stop the test if that no longer holds.
TEST(DefaultHeaterPressure, RulesInOrder)
{
    make_project(1);
    ASSERT_FALSE(f_IsMFBCalc());
    struct Case {
        int cat;
        double QNnom, QNload, expected;
    };
    // Group 3, 4 and 5 pressures scale with the square of load over nominal output, also upwards:
    // category 52 at 40 of 20 kW gives 9 x 2^2 = 36. Category 60 has x lowered from 2000 to 1000,
    // hence lg x = 3 and 68.5.
    const Case efb[] = {
        {16, 20, 20, 50}, {26, 20, 10, 50},  // engines before every other rule
        {100, 20, 20, 0}, {91, 20, 20, 1}, {80, 20, 20, 1},
        {10, 50, 50, 30},                    // -47 + 38.5 x 2, x raised to 100
        {60, 2000, 1000, -47 + 38.5 * 3},
        {30, 20, 20, 9}, {30, 20, 10, 2.3},  // 9 x (1/2)^2 = 2.25, 1 decimal
        {52, 20, 40, 36}, {40, 20, 10, 0.8}, // 3.1 / 4 = 0.775
    };
    for (const auto& c : efb)
        EXPECT_DOUBLE_EQ(f_DefaultHeaterPressure(c.cat, 20, false, c.QNnom, c.QNload), c.expected) << c.cat;
    // A load of 0 or an undefined load gives undefined here, not 0 Pa.
    EXPECT_TRUE(f_IsUndefined(f_DefaultHeaterPressure(10, 20, true, 20, 0)));
    EXPECT_TRUE(f_IsUndefined(f_DefaultHeaterPressure(20, 20, true, 20, Undefiniert)));
    // 80 and 91 have a pressure of 1, but 81 and 92 have none, so these rules match the exact
    // category and not its group.
    EXPECT_TRUE(f_IsUndefined(f_DefaultHeaterPressure(81, 50, false, 20, 20)));
    EXPECT_TRUE(f_IsUndefined(f_DefaultHeaterPressure(92, 50, false, 20, 20)));
    // The with-fan argument does not change the result.
    EXPECT_DOUBLE_EQ(f_DefaultHeaterPressure(30, 20, true, 20, 20), 9);

    make_project(2);
    ASSERT_TRUE(f_IsMFBCalc());
    // Half load leaves 9 and 3.1 as they are, and the fan groups get a flat 50 in place of the
    // logarithmic curve.
    const Case mfb[] = {
        {16, 20, 20, 50}, {100, 20, 20, 0}, {91, 20, 20, 1},
        {10, 50, 50, 50}, {70, 50, 5, 50},
        {30, 20, 10, 9}, {50, 20, 10, 9}, // not scaled
        {40, 20, 10, 3.1},
    };
    for (const auto& c : mfb)
        EXPECT_DOUBLE_EQ(f_DefaultHeaterPressure(c.cat, 20, false, c.QNnom, c.QNload), c.expected) << c.cat;
    EXPECT_TRUE(f_IsUndefined(f_DefaultHeaterPressure(92, 50, false, 20, 20)));
}

// The resistance is read through the heat generator's index, so each case writes category and fan
// code into EDaten before the call. Code 2 means a fan was chosen.
TEST(DefaultHeaterResistance, ByMethodAndFan)
{
    make_project(1);
    auto& we = EDaten.WerzE[1];
    // Different values per load, 7 and 14, show that the function picks the HGV of the load it was
    // asked for.
    for (int l = 1; l <= 2; ++l) we.HGV[l].Value = 7 * l;
    struct Case {
        int cat, fan;
        double l1, l2;
    };
    const Case efb[] = {
        {16, 1, 1050, 1050}, {80, 2, 0, 0}, {91, 2, 0, 0},
        {10, 1, 7, 14},  // fan category keeps its HGV
        {30, 2, 7, 14},  // with fan chosen
        {30, 1, 0, 0},
    };
    for (const auto& c : efb) {
        we.Kategorie.Code = c.cat;
        we.MitGeblaese.Code = c.fan;
        EXPECT_DOUBLE_EQ(f_DefaultHeaterResistance(1, 1), c.l1) << c.cat;
        EXPECT_DOUBLE_EQ(f_DefaultHeaterResistance(1, 2), c.l2) << c.cat;
    }
    make_project(2);
    auto& w2 = EDaten.WerzE[2];
    // With a fan chosen, group 5 gets 9 but group 3 gets 0, unlike the first method, where
    // category 30 with a fan keeps its HGV.
    const Case mfb[] = {
        {26, 1, 1050, 1050}, {10, 1, 50, 50}, {70, 1, 50, 50}, {50, 2, 9, 9}, {50, 1, 0, 0}, {30, 2, 0, 0},
    };
    for (const auto& c : mfb) {
        w2.Kategorie.Code = c.cat;
        w2.MitGeblaese.Code = c.fan;
        EXPECT_DOUBLE_EQ(f_DefaultHeaterResistance(2, 2), c.l2) << c.cat;
    }
}

TEST(OpenFireplace, OutlineOpeningAndMassFlow)
{
    struct Case {
        int n, shape;
        double A, B, expected;
    };
    // For the rectangle the sides add up as A, A + B, A + 2B and 2A + 2B. For the round shape A is
    // the diameter with three or four open sides, but the radius with two. Lengths are rounded to
    // 3 decimals; an unknown side count or shape gives 0.
    const Case outline[] = {
        {1, 4, 1.0, 0.5, 1.0}, {2, 4, 1.0, 0.5, 1.5}, {3, 4, 1.0, 0.5, 2.0}, {4, 4, 1.0, 0.5, 3.0},
        {1, 2, 1.0, 0.5, 1.0},
        {4, 2, 1.0, 1.0, 3.142},                      // perimeter of a circle of diameter 1
        {2, 2, 0.5, 0.5, 0.785},                      // a quarter of the circle of diameter 1
        {3, 2, 1.0, 0.5, 1.571},                      // half of that circle
        {5, 4, 1.0, 0.5, 0}, {0, 4, 1.0, 0.5, 0}, {3, 3, 1.0, 0.5, 0},
    };
    for (const auto& c : outline)
        EXPECT_DOUBLE_EQ(f_OutlineLength(c.n, c.shape, c.A, c.B), c.expected) << c.n << "/" << c.shape;

    // Rectangular opening: outline length x height.
    EXPECT_DOUBLE_EQ(f_CrossSectionFromOutline(3, 4, 4, 1.0, 0.5, 0.6), 1.2);

    // The opening is 2.0 x 0.6 = 1.2 m2, so the flow is 1.2 x 500 / 3600 = 0.1667, and one fifth
    // more makes 0.2.
    vx::test::reset_engine_globals();
    auto& we = EDaten.WerzE[1];
    we.Kategorie.Code = 80;
    we.OKSeiten.Code = 3;
    we.OKBoForm.Code = 4;
    we.OKOeForm.Code = 4;
    we.OKBoA.Value = 1.0;
    we.OKBoB.Value = 0.5;
    we.OKOeH.Value = 0.6;
    // L = 2.0 m exceeds the opening height: one fifth more.
    EXPECT_DOUBLE_EQ(f_StoveMassFlow(1), 0.2);
    // The height now exceeds L = 2.0 m, so the extra fifth no longer applies.
    we.OKOeH.Value = 2.5;
    EXPECT_DOUBLE_EQ(f_StoveMassFlow(1), 0.69444); // 5 m2 x 500 / 3600
}

TEST(Scalings, OperatingPointToAnother)
{
    vx::test::reset_engine_globals();
    // The excess over 293 K shrinks with the load: 293 + 100 x 5 / 10 = 343. The result is rounded
    // to 1 decimal, and a base load of 0 gives undefined.
    EXPECT_DOUBLE_EQ(f_ScaleTempByLoad(393, 10, 5), 343);
    EXPECT_DOUBLE_EQ(f_ScaleTempByLoad(400.04, 3, 3), 400.0);
    EXPECT_TRUE(f_IsUndefined(f_ScaleTempByLoad(393, 0, 5)));

    EXPECT_DOUBLE_EQ(f_ScalePressureBySquaredRatio(10, 10, 5), 2.5);
    EXPECT_DOUBLE_EQ(f_ScalePressureBySquaredRatio(9, 20, 10), 2.3);
    EXPECT_DOUBLE_EQ(f_ScalePressureBySquaredRatio(-5, 10, 20), -5); // a negative pressure stays
    EXPECT_DOUBLE_EQ(f_ScalePressureBySquaredRatio(0, 10, 20), 0);
    // Unlike the temperature scaling, a load of 0 on either side gives 0 and not undefined.
    EXPECT_DOUBLE_EQ(f_ScalePressureBySquaredRatio(10, 0, 20), 0);
    EXPECT_DOUBLE_EQ(f_ScalePressureBySquaredRatio(10, 10, 0), 0);

    EXPECT_DOUBLE_EQ(f_ScaleByEfficiencyRatio(60, 20, 0.9, 10, 100), 0.9093); // 0.9 x 0.98 / 0.97
    EXPECT_TRUE(f_IsUndefined(f_ScaleByEfficiencyRatio(55, 20, 0.9, 10, 100))); // curve is 0
    // Category 30 has the same default CO2 at every output, so the ratio is 1 and the value passes
    // through unchanged.
    EXPECT_DOUBLE_EQ(f_ScaleByCO2Ratio(30, 20, 0.065, 10, 100), 0.065);
    EXPECT_DOUBLE_EQ(f_ScaleByCO2Ratio(10, 20, 0.1, 10, 50), f_RoundDecimals(4, 0.1 * 0.1286 / 0.1212));
    EXPECT_TRUE(f_IsUndefined(f_ScaleByCO2Ratio(10, 20, 0.1, 0, 50)));

    // The scaling takes both CO2 values first and then both heat inputs, so 0.09 belongs to 20 and
    // 0.1 to 10.
    const double m1 = f_FlueGasMassFlowFromCO2(10, 20, 0.09, 20), m2 = f_FlueGasMassFlowFromCO2(10, 20, 0.1, 10);
    EXPECT_DOUBLE_EQ(f_ScaleByMassFlowRatio(10, 20, 0.01, 0.09, 0.1, 20, 10), f_RoundDecimals(5, 0.01 * m2 / m1));
    EXPECT_TRUE(f_IsUndefined(f_ScaleByMassFlowRatio(10, 20, 0.01, 0.09, 0.1, 0, 10)));

    // The first argument is the divisor: 1 / 3 and 2 / 3. That is why 0 or undefined in first
    // place gives undefined.
    EXPECT_DOUBLE_EQ(f_QuotientRound4(3, 1), 0.3333);
    EXPECT_DOUBLE_EQ(f_QuotientRound2(3, 2), 0.67);
    for (double a : {0.0, Undefiniert}) {
        EXPECT_TRUE(f_IsUndefined(f_QuotientRound2(a, 1)));
        EXPECT_TRUE(f_IsUndefined(f_QuotientRound4(a, 1)));
    }
}

} // namespace

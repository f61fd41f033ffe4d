/*
 * Checks the masonry-heater formulas against worked numbers, from construction factors, fuel and
 * air tables to wall ranges and flue-pass lengths. Short formulas go through tables of lambdas
 * that one helper evaluates, with an undefined result as a legal expectation. The cladding and
 * pass formulas take a heater index, so their tests first write the inputs into the shared record
 * EDaten.HGZE[1]. Module switch and program language are global as well, and the fixture prepares
 * them anew for each test.
 */
#include "modules/masonry/masonry_formulas.h"

#include "calc/physics/fuel_data.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "masonry_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using vx::test::set_number;

class MasonryFormulas : public vx::test::MasonryTest {};

// One row of a formula table. f runs when check reaches the row, while expected is computed as the
// table is built, such as the ratio for fuel 81. source gives the arithmetic or rule for the
// failure message.
struct formula_case {
    const char* what;
    std::function<double()> f;
    double expected; // Undefiniert: the undefined value
    const char* source;
};

// An undefined expectation is tested with f_IsUndefined, as it stands for no result and not for a
// number to come near to. Other rows allow 1e-9 for binary rounding. A failed row does not stop
// the rows after it.
void check(const std::vector<formula_case>& cases)
{
    for (const formula_case& c : cases) {
        const double v = c.f();
        if (f_IsUndefined(c.expected)) EXPECT_TRUE(f_IsUndefined(v)) << c.what << " (" << c.source << ") gave " << v;
        else EXPECT_NEAR(v, c.expected, 1e-9) << c.what << " (" << c.source << ")";
    }
}

TEST_F(MasonryFormulas, ConstantsAndFuelFormulas)
{
    const double U = Undefiniert;
    // The construction factor is a base per type times 1 - 1.5 d for the cladding distance d in
    // metres: type 20 at 0.12 m gives 0.75 x 0.82 = 0.615. At 0.667 m the second part is 1 -
    // 1.0005, already below zero, so the result is undefined. Mass flows are rounded to five
    // decimals: 0.0742306 becomes 0.07423.
    check({
        {"factor 20 at 0.12 m", [] { return f_TrolFactorByType(20, 0.12); }, 0.615, "0.75 x 0.82"},
        {"factor 10 at 0 m", [] { return f_TrolFactorByType(10, 0); }, 0.9, "base of type 10"},
        {"factor 30 at 0.04 m", [] { return f_TrolFactorByType(30, 0.04); }, 0.47, "0.5 x 0.94"},
        {"factor of code 40", [] { return f_TrolFactorByType(40, 0.12); }, U, "unknown construction"},
        {"factor at 0.667 m", [] { return f_TrolFactorByType(10, 0.667); }, U, "not positive: undefined"},
        {"factor at 0.8 m", [] { return f_TrolFactorByType(20, 0.8); }, U, "negative: undefined"},
        {"storage time 10", [] { return f_TrolRateByType(10); }, 5, "type table"},
        {"storage time 30", [] { return f_TrolRateByType(30); }, 12, "type table"},
        {"storage time 0", [] { return f_TrolRateByType(0); }, U, "unknown construction"},
        {"surface temperature 20", [] { return f_TrolTempByType(20); }, 349, "type table"},
        {"surface temperature 10", [] { return f_TrolTempByType(10); }, 359, "type table"},
        {"surface temperature 30", [] { return f_TrolTempByType(30); }, 334, "type table"},
        {"storage time 20", [] { return f_TrolRateByType(20); }, 8, "type table"},
        {"fuel amount", [] { return f_TrolRatio(10, 8, 4, 0.8); }, 25, "10 x 8 / (4 x 0.8)"},
        {"fuel amount, efficiency 0", [] { return f_TrolRatio(10, 8, 4, 0); }, U, "efficiency not positive"},
        {"fuel amount, efficiency < 0", [] { return f_TrolRatio(10, 8, 4, -0.5); }, U, "efficiency not positive"},
        {"fuel value brown coal", [] { return f_TrolFuelValue(70); }, 5.6, "rule"},
        {"fuel value wood", [] { return f_TrolFuelValue(80); }, 4, "rule"},
        {"fuel value wood 81", [] { return f_TrolFuelValue(81); },
         4 * f_FuelHeatingValue(81) / f_FuelHeatingValue(80), "scaled by the heating values"},
        {"fuel value coal", [] { return f_TrolFuelValue(50); }, f_FuelHeatingValue(50), "heating value"},
        {"burn coal 60", [] { return f_TrolFuelFactor(60); }, 1.5, "rule"},
        {"burn pellets", [] { return f_TrolFuelFactor(85); }, 1.4, "rule"},
        {"burn gas", [] { return f_TrolFuelFactor(20); }, U, "no solid fuel"},
        {"lambda 85/25", [] { return f_TrolLambda(85, 25); }, 2.8, "air table"},
        {"lambda 50/29", [] { return f_TrolLambda(50, 29); }, 2.3, "air table"},
        {"lambda 70/10", [] { return f_TrolLambda(70, 10); }, 1.5, "air table"},
        {"lambda 81/30", [] { return f_TrolLambda(81, 30); }, 3.2, "air table"},
        {"lambda 86/25", [] { return f_TrolLambda(86, 25); }, U, "unknown fuel"},
        {"lambda 80/11", [] { return f_TrolLambda(80, 11); }, U, "unknown air code"},
        {"mass flow wood", [] { return f_TrolMassFlow(80, 2.8, 17.86); }, 0.07423, "R5(0.001 x 1.484375 x 2.8 x 17.86)"},
        {"mass flow coal", [] { return f_TrolMassFlow(60, 2, 10); }, 0.04156, "R5(0.001 x 2.078125 x 2 x 10)"},
        {"mass flow gas", [] { return f_TrolMassFlow(20, 2, 10); }, U, "no solid fuel"},
    });
}

TEST_F(MasonryFormulas, FireChamber)
{
    // The height takes floor and ceiling off the inner surface and divides the rest by the
    // perimeter: with sides 0.4 and 0.5 that is (1.26 - 0.4) / 1.8, about 0.478. A zero outline or
    // side gives 0 instead of a division by zero.
    check({
        {"floor area", [] { return f_TrolFloorArea(10); }, 0.14, "0.014 B"},
        {"grate area", [] { return f_TrolGrateArea(10); }, 0.07, "0.007 B"},
        {"inner surface with door", [] { return f_TrolInnerSurface(true, 10, 0.2); }, 1.12, "1.26 - 0.14"},
        {"inner surface, door area without door", [] { return f_TrolInnerSurface(false, 10, 0.2); }, 1.26,
         "the area counts only with a door"},
        {"height", [] { return f_TrolChamberHeight(false, 10, 0.4, 0.5, 0); }, (1.26 - 0.4) / 1.8,
         "(inner - 2ab) / 2(a + b)"},
        {"height of a zero floor", [] { return f_TrolChamberHeight(true, 10, 0, 0, 0.2); }, 0, "no outline"},
        {"aspect", [] { return f_TrolAspectRatio(0.25, 0.5); }, 2, "larger ratio"},
        {"aspect of a zero side", [] { return f_TrolAspectRatio(0, 0.5); }, 0, "rule"},
    });
}

TEST_F(MasonryFormulas, WallTableAsData)
{
    struct wall {
        int kind;
        double min10, min20, min30, max10, max20, max30;
    };
    const wall rows[] = {
        {0, 0.09, 0.10, 0.12, 0.11, 0.12, 0.14},
        {1, 0.075, 0.095, 0.115, 0.095, 0.115, 0.135},
        {2, 0.05, 0.05, 0.05, 0.06, 0.08, 0.10},
    };
    // The comparison is exact, so the functions have to return the table entries without
    // arithmetic that could shift the last digit.
    for (const wall& r : rows) {
        EXPECT_EQ(f_TrolWallMin(10, r.kind), r.min10) << r.kind;
        EXPECT_EQ(f_TrolWallMin(20, r.kind), r.min20) << r.kind;
        EXPECT_EQ(f_TrolWallMin(30, r.kind), r.min30) << r.kind;
        EXPECT_EQ(f_TrolWallMax(10, r.kind), r.max10) << r.kind;
        EXPECT_EQ(f_TrolWallMax(20, r.kind), r.max20) << r.kind;
        EXPECT_EQ(f_TrolWallMax(30, r.kind), r.max30) << r.kind;
    }
    EXPECT_TRUE(f_IsUndefined(f_TrolWallMin(20, 3)));
    EXPECT_TRUE(f_IsUndefined(f_TrolWallMax(40, 0)));
    std::string s;
    // Centimetres as plain numbers (0.075 m must not print as 7.4999...).
    P_TrolRangeText(10, 1, s);
    // Building the expected text with f_RealToStr follows the program's number format and still
    // fixes the values 7.5 and 9.5.
    EXPECT_EQ(s, f_RealToStr(7.5) + " - " + f_RealToStr(9.5) + " cm");
    P_TrolRangeText(30, 0, s);
    EXPECT_EQ(s, "12 - 14 cm");
}

TEST_F(MasonryFormulas, LimitFactor)
{
    // With module A on, the factor passes through unchanged. With it off, it moves away from 1: a
    // fifth of it below 1, five times it above, so 0.9 becomes 0.18 and 1.07 becomes 5.35, while
    // 1.0 stays.
    EXPECT_DOUBLE_EQ(f_TrolLimitFactor(0.9), 0.9);
    EXPECT_DOUBLE_EQ(f_TrolLimitFactor(1.07), 1.07);
    TrolSwitch = false;
    EXPECT_DOUBLE_EQ(f_TrolLimitFactor(0.9), 0.18);
    EXPECT_DOUBLE_EQ(f_TrolLimitFactor(1.07), 5.35);
    EXPECT_DOUBLE_EQ(f_TrolLimitFactor(1.0), 1.0);
    // Language 3 offers no module A, whatever the switch says.
    TrolSwitch = true;
    // The switch is on again, so the language alone causes the widening: 0.85 / 5 = 0.17 and 1.15
    // x 5 = 5.75. SetUp writes language 1 before the next test.
    UserCfg.Sprache.Code = 3;
    EXPECT_DOUBLE_EQ(f_TrolLimitFactor(0.85), 0.17);
    EXPECT_DOUBLE_EQ(f_TrolLimitFactor(1.15), 5.75);
}

// Cladding factor of the passes as data: for each share code the closed
// steps up to 1, 3, 5, 7 cm and beyond, the ventilated steps up to 3, 6 cm
// and beyond; a distance on a bound belongs to its step.
TEST_F(MasonryFormulas, CladdingFactorTable)
{
    struct row {
        int share;
        double closed[5];
        double open[3];
    };
    const row rows[] = {
        {10, {0.95, 0.93, 0.90, 0.87, 0.85}, {0.96, 1.01, 1.05}},
        {20, {0.97, 0.95, 0.93, 0.91, 0.87}, {1.00, 1.05, 1.10}},
        {30, {1.00, 0.97, 0.95, 0.93, 0.90}, {1.04, 1.09, 1.15}},
    };
    // Two distances per step, the second on the upper bound, so 0.03 m must still give the second
    // closed value; 0.5 m lies beyond the last bound. The ventilated list starts at 0.001 m
    // because at 0 the closed column applies.
    const double closedAt[5][2] = {{0.0, 0.01}, {0.02, 0.03}, {0.04, 0.05}, {0.06, 0.07}, {0.08, 0.5}};
    const double openAt[3][2] = {{0.001, 0.03}, {0.04, 0.06}, {0.07, 0.5}};
    THGZE& h = EDaten.HGZE[1];
    // The formula reads share, distance and gap code from the record, so the lambda writes all
    // three before a call; otherwise a value of the call before would carry over.
    auto factor = [&h](int share, double d, int open) {
        h.AnteilWaOberflaecheAw.Code = share;
        h.AbstandZuVerkleidung.Value = d;
        h.AbstandOffen.Code = open;
        return f_TrolCladdingFactor(1);
    };
    for (const row& r : rows) {
        for (int k = 0; k < 5; ++k)
            for (double d : closedAt[k]) EXPECT_DOUBLE_EQ(factor(r.share, d, 1), r.closed[k]) << r.share << " " << d;
        for (int k = 0; k < 3; ++k)
            for (double d : openAt[k]) EXPECT_DOUBLE_EQ(factor(r.share, d, 2), r.open[k]) << r.share << " " << d;
        // Without a gap there is nothing to ventilate.
        EXPECT_DOUBLE_EQ(factor(r.share, 0.0, 2), r.closed[0]);
    }
    EXPECT_DOUBLE_EQ(factor(40, 0.05, 2), 1.0);
    EXPECT_DOUBLE_EQ(factor(0, 0.05, 1), 1.0);
}

// The air-ratio table as data: coal and brown coal, wood and pellets.
TEST_F(MasonryFormulas, LambdaTable)
{
    const int air[5] = {10, 21, 25, 29, 30};
    const double coal[5] = {1.5, 1.7, 2.0, 2.3, 3.2};
    const double wood[5] = {2.4, 2.5, 2.8, 3.1, 3.2};
    for (int k = 0; k < 5; ++k) {
        for (int fuel : {50, 60, 70}) EXPECT_DOUBLE_EQ(f_TrolLambda(fuel, air[k]), coal[k]) << fuel << " " << air[k];
        for (int fuel : {80, 81, 85}) EXPECT_DOUBLE_EQ(f_TrolLambda(fuel, air[k]), wood[k]) << fuel << " " << air[k];
    }
    for (int fuel : {50, 60, 70}) EXPECT_DOUBLE_EQ(f_TrolFuelFactor(fuel), 1.5) << fuel;
    for (int fuel : {80, 81, 85}) EXPECT_DOUBLE_EQ(f_TrolFuelFactor(fuel), 1.4) << fuel;
}

TEST_F(MasonryFormulas, PassLength)
{
    // The steps build on each other: the polynomial depends on the construction type, the
    // coefficient multiplies it by the cladding factor, the reference length divides by the
    // coefficient, and the length limits scale that reference.
    THGZE& h = EDaten.HGZE[1];
    h.AnteilWaOberflaecheAw.Code = 40; // factor 1
    h.Bauart.Code = 10;
    // At 273 K the polynomial is its constant term.
    EXPECT_DOUBLE_EQ(f_TrolPassPolynomial(1, 273), 213.81);
    // t = 600: 213.81 - 170.58 + 50.184 = 93.414
    EXPECT_NEAR(f_TrolPassPolynomial(1, 873), 93.414, 1e-9);
    h.Bauart.Code = 20;
    EXPECT_NEAR(f_TrolPassPolynomial(1, 873), 179.04 - 144.18 + 43.092, 1e-9);
    // Code 0 uses a third set of coefficients. Its result, 66.84, is the number the coefficient
    // below is worked out from.
    h.Bauart.Code = 0;
    EXPECT_NEAR(f_TrolPassPolynomial(1, 873), 152.04 - 121.2 + 36.0, 1e-9);
    // Share 30 at 0.12 m closed: 0.90 x 66.84 = 60.156.
    h.AnteilWaOberflaecheAw.Code = 30;
    h.AbstandZuVerkleidung.Value = 0.12;
    EXPECT_DOUBLE_EQ(f_TrolPassCoefficient(1, 873), 60.156);
    // sqrt(1000 x 0.03 x 600) = 134.164...; / 60.156 = 2.23027...
    const double ref = std::sqrt(18000.0) / 60.156;
    EXPECT_NEAR(f_TrolPassRefLength(1, 873, 0.03), ref, 1e-12);
    // Rounding to two decimals comes last: 2.9 x 2.23027 - 0.5 = 5.968 becomes 5.97, and 7.3 x
    // 2.23027 + 0.5 = 16.781 becomes 16.78.
    EXPECT_DOUBLE_EQ(f_TrolPassLengthMin(1, 873, 0.03), f_RoundDecimals(2, 2.9 * ref - 0.5)); // 5.97
    EXPECT_DOUBLE_EQ(f_TrolPassLengthMax(1, 873, 0.03), f_RoundDecimals(2, 7.3 * ref + 0.5)); // 16.78
    EXPECT_DOUBLE_EQ(f_TrolPassLengthMin(1, 873, 0.03), 5.97);
    EXPECT_DOUBLE_EQ(f_TrolPassLengthMax(1, 873, 0.03), 16.78);
    // Colder than 273 K: no reference length.
    EXPECT_TRUE(f_IsUndefined(f_TrolPassRefLength(1, 263, 0.03)));
    // Without module A the length limits are fixed.
    TrolSwitch = false;
    // The lower limit lies under zero, so a length from 0 up cannot fall below it.
    EXPECT_DOUBLE_EQ(f_TrolPassLengthMin(1, 873, 0.03), -0.5);
    EXPECT_DOUBLE_EQ(f_TrolPassLengthMax(1, 873, 0.03), 15.5);
}

} // namespace

/*
 * Checks the geometry of flue cross sections at two levels. The shape functions take a shape code
 * and plain sizes and return area, perimeter, ratio or size. The section functions take a
 * TQuerschnittE record in which AlterXY tells whether the sides (1) or the area (2) are the input,
 * and P_QUpdateDerived fills in the other. f_QArea can rewrite the record's corner radius, so some
 * checks depend on the order of calls. A flue count may sit in QZ or in the leading digits of the
 * shape code, and must enter the total area once.
 */
#include "core/geometry/cross_section.h"

#include "core/numbers/numeric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Stands for a missing input. Area and perimeter pass it on as undefined, while the side ratio and
// the size from area fall back to a ratio of 1.
const double U = Undefiniert;

TEST(ShapeGeometry, AreaAndPerimeterOfEveryShape)
{
    // Hand calculations from the shape formulas; tolerance 1e-12 m2 / m.
    struct Row { std::int32_t code; double A, B, R, area, perimeter; const char* why; };
    // In a code such as 20001 the digits above the last four are the flue count and the rest is
    // the shape, so area and perimeter both double. The arched shapes 6 and 7 expect a perimeter
    // of 0. For the arch of 1.0 by 0.1 the formula gives about 0.393 - 0.4, which is below zero
    // and becomes 0.
    const Row rows[] = {
        {1, 0.2, 0, 0, kPi / 4 * 0.04, kPi * 0.2, "round"},
        {9, 0.2, 7, 0, kPi / 4 * 0.04, kPi * 0.2, "round, B ignored"},
        {20001, 0.2, 0, 0, 2 * kPi / 4 * 0.04, 2 * kPi * 0.2, "two round flues in the code"},
        {2, 0.3, 0.2, 0, 0.06 + (kPi / 4 - 1) * 0.04, kPi * 0.2 + 2 * 0.1, "oval, sides swapped"},
        {3, 0.2, 0, 0.02, 0.04 - (4 - kPi) * 0.0004, 0.8 - (8 - 2 * kPi) * 0.02, "square with corners"},
        {3, 0.2, 0, 0.5, kPi / 4 * 0.04, kPi * 0.2, "radius limited to a/2: a circle"},
        {4, 0.3, 0.2, 0, 0.06, 1.0, "rectangle"},
        {4, 0.2, 0.3, 0, 0.06, 1.0, "rectangle, other order"},
        {4, 0.4, 0.2, 0.15, 0.08 - (4 - kPi) * 0.01, 1.2 - (8 - 2 * kPi) * 0.1, "radius limited to half the smaller side"},
        {5, 0.2, 0.3, 0, kPi / 4 * 0.06, f_EllipsePerimeter(0.2, 0.3), "ellipse"},
        {6, 0.2, 0.3, 0, kPi / 8 * 0.04 + 0.2 * (0.3 - 0.1), 0, "arched, width then height"},
        {6, 0.3, 0.2, 0, kPi / 8 * 0.09 + 0.3 * (0.2 - 0.15), 0, "arched sides are not swapped"},
        {7, 0.2, 0.3, 0, kPi / 16 * 0.04 + 0.2 * (0.3 - 0.05), 0, "flat arch"},
        {6, 1.0, 0.1, 0, 0, 0, "negative area becomes 0"},
        {111, 0.2, 0.1, 0, kPi / 4 * 0.03, kPi * 0.3, "ring"},
        {113, 0.1, 0.2, 0, 0.04 - kPi / 4 * 0.01, kPi * 0.1 + 0.8, "circle in a square"},
        {133, 0.1, 0.2, 0, 0.03, 1.2, "square in a square"},
        {131, 0.1, 0.2, 0, 0, 0, "two-sided shape without formula"},
        {1, 0.2, 0, 0.05, kPi / 4 * 0.04, kPi * 0.2, "radius only for shapes 3 and 4"},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(f_ShapeArea(r.code, r.A, r.B, r.R, 1), r.area, 1e-12) << r.why;
        EXPECT_NEAR(f_ShapePerimeter(r.code, r.A, r.B, r.R), r.perimeter, 1e-12) << r.why;
    }
    EXPECT_NEAR(f_ShapeArea(3, 0.2, 0, 0.02, 1), 0.0396566, 1e-7);
    EXPECT_NEAR(f_ShapePerimeter(3, 0.2, 0, 0.02), 0.7656637, 1e-7);
    EXPECT_DOUBLE_EQ(f_ShapeArea(4, 0.3, 0.2, 0, 0.5), 0.03) << "factor k";
    EXPECT_DOUBLE_EQ(f_ShapeArea(20004, 0.3, 0.2, 0, 0.5), 0.06) << "factor and flue count";
    EXPECT_TRUE(f_IsUndefined(f_ShapeArea(1, U, 0, 0, 1)));
    EXPECT_TRUE(f_IsUndefined(f_ShapePerimeter(4, 0.2, U, 0)));
}

TEST(ShapeGeometry, HydraulicDiameterRatioSizeAndFormFactor)
{
    EXPECT_NEAR(f_HydraulicDiameter(f_ShapeArea(1, 0.2, 0, 0, 1), f_ShapePerimeter(1, 0.2, 0, 0)), 0.2, 1e-15);
    // The diameter is four times the area over the perimeter, so a zero perimeter must be caught
    // before the division. The arched shape in the next check has perimeter 0 and therefore also
    // gives 0.
    EXPECT_EQ(f_HydraulicDiameter(0.03, 0), 0);
    EXPECT_EQ(f_HydraulicDiameter(f_ShapeArea(6, 0.2, 0.3, 0, 1), f_ShapePerimeter(6, 0.2, 0.3, 0)), 0);

    struct Ratio { double a, b, r; };
    // The ratio is the larger side over the smaller, so the order of the sides does not matter. A
    // zero or undefined side gives 1.
    const Ratio ratios[] = {{0.2, 0.1, 2}, {0.1, 0.2, 2}, {0, 0.2, 1}, {0.2, U, 1}, {U, U, 1}, {0.3, 0.3, 1}};
    for (const Ratio& r : ratios) EXPECT_DOUBLE_EQ(f_SideRatio(0, r.a, r.b), r.r) << r.a << " " << r.b;

    struct Size { std::int32_t code; int which; double area, ratio, k, want; };
    // The smaller side is the root of area over ratio: 0.02 / 2 = 0.01 gives 0.1, and the second
    // side is 0.2. A ratio of 0.5 gives the same sides as 2. In the last row both the code and k
    // carry a 2, but the area is halved once: 0.04 / 2 / 2 = 0.01, again 0.1.
    const Size sizes[] = {
        {4, 1, 0.02, 2, 1, 0.1},   {4, 2, 0.02, 2, 1, 0.2},     {4, 1, 0.02, 0.5, 1, 0.1},
        {4, 2, 0.02, 0.5, 1, 0.2}, {1, 1, kPi / 4 * 0.04, 1, 1, 0.2}, {5, 1, 0.02, 2, 1, 0},
        {3, 1, 0, 1, 1, 0},        {3, 1, 0.04, U, 1, 0.2},     {3, 1, 0.04, -1, 1, 0.2},
        {20004, 1, 0.04, 2, 2, 0.1},
    };
    for (const Size& s : sizes)
        EXPECT_NEAR(f_SizeFromArea(s.code, s.which, s.area, s.ratio, s.k), s.want, 1e-12)
            << s.code << " " << s.which << " " << s.area << " " << s.ratio;

    EXPECT_EQ(f_FormFactor(1), 1);
    EXPECT_EQ(f_FormFactor(2), 1);
    EXPECT_EQ(f_FormFactor(9), 1);
    EXPECT_EQ(f_FormFactor(3), 1.1);
    // The count digits are not split off here, so 10001 does not match round shape 1. A caller has
    // to pass the bare shape code to get 1 for a round flue.
    EXPECT_EQ(f_FormFactor(10001), 1.1) << "takes the shape code";
}

// Builds a record whose sides are the input (AlterXY 1). The corner radius keeps the record's
// initial value, so tests that need one set it afterwards.
TQuerschnittE section(std::int32_t form, double x, double y, std::int32_t count)
{
    TQuerschnittE q;
    q.AlterXY.Code = 1;
    q.QForm.Code = form;
    q.QX.Value = x;
    q.QY.Value = y;
    q.QZ.Code = count;
    return q;
}

TEST(SectionRecord, CornerRadiusDefault)
{
    TQuerschnittE q = section(3, 0.18, 0, 1);
    // State 1 lets the default replace the radius, while state 0 marks a value entered by the
    // user. The default starts from 0.4 times the side: 0.4 * 0.18 = 0.072.
    q.EckenRadius.State = 1;
    P_QDefaultCornerRadius(q);
    EXPECT_DOUBLE_EQ(q.EckenRadius.Value, 0.035) << "0.072 rounded to 0.07, halved";

    q.EckenRadius.State = 0;
    q.EckenRadius.Value = 0.01;
    P_QDefaultCornerRadius(q);
    EXPECT_EQ(q.EckenRadius.Value, 0.01) << "user's radius kept";

    q.QForm.Code = 10003;
    q.EckenRadius.State = 1;
    P_QDefaultCornerRadius(q);
    EXPECT_EQ(q.EckenRadius.Value, 0) << "a code with a flue count does not qualify";
    EXPECT_EQ(q.EckenRadius.State, 1);
}

TEST(SectionRecord, AreaPerimeterAndCount)
{
    // The first flag of f_QArea takes the corner radius into account, the second asks for the flue
    // count. A QZ of 0 leaves the area of one flue, but makes the perimeter 0 when the count is
    // asked for.
    TQuerschnittE q = section(3, 0.2, 0, 0);
    EXPECT_NEAR(f_QArea(q, false, false), 0.04, 1e-15) << "QZ 0: the plain area";
    q.QZ.Code = 3;
    EXPECT_NEAR(f_QArea(q, false, false), 0.12, 1e-15) << "three flues even without the count flag";
    q.QZ.Code = 0;
    EXPECT_EQ(f_QPerimeter(q, false, true), 0) << "with count: the QZ code itself";
    q.QZ.Code = 2;
    EXPECT_NEAR(f_QPerimeter(q, false, true), 1.6, 1e-15);
    EXPECT_NEAR(f_QPerimeter(q, false, false), 0.8, 1e-15);

    // Without corner the radius and its state go; with corner the default applies.
    q.QZ.Code = 1;
    q.EckenRadius.Value = 0.03;
    q.EckenRadius.State = 1;
    // State 1 means that the stored 0.03 is replaced by the default: 0.4 * 0.2 = 0.08, halved to
    // 0.04. The call writes this back into q, which the next check reads.
    EXPECT_NEAR(f_QArea(q, true, true), 0.04 - (4 - kPi) * 0.04 * 0.04, 1e-15);
    EXPECT_NEAR(q.EckenRadius.Value, 0.04, 1e-15);
    // Without corner the call clears radius and state in the record itself. Because state 0 counts
    // as a user's value, a later call with corner would keep the 0 instead of taking the default.
    EXPECT_NEAR(f_QArea(q, false, true), 0.04, 1e-15);
    EXPECT_EQ(q.EckenRadius.Value, 0);
    EXPECT_EQ(q.EckenRadius.State, 0);

    // From here the stored area is the input and the sides are ignored. With AlterXY 0 there is no
    // input, and both results are 0.
    q.AlterXY.Code = 2;
    q.QA.Value = 0.05;
    EXPECT_EQ(f_QArea(q, false, true), 0.05);
    q.AlterXY.Code = 0;
    EXPECT_EQ(f_QArea(q, false, true), 0);
    EXPECT_EQ(f_QPerimeter(q, false, true), 0);
}

// Parallel flues: the count is applied once, whether it sits in QZ or in the
// digits of the section code, and the hydraulic diameter is that of one flue
// (EN 13384-1: each flue is its own channel). The engine multiplies the area
// of one flue by the count once.
TEST(SectionRecord, ParallelFluesCountOnce)
{
    const double one = kPi / 4 * 0.04;
    struct Row { std::int32_t form, qz; double area; const char* why; };
    const Row rows[] = {
        {1, 2, 2 * one, "count in QZ"},
        {20001, 0, 2 * one, "count in the section code"},
        {20001, 2, 2 * one, "count in both"},
        {20001, 3, 3 * one, "QZ wins over the code"},
    };
    for (const Row& r : rows) {
        TQuerschnittE q = section(r.form, 0.2, 0, r.qz);
        EXPECT_NEAR(f_QArea(q, false, false), r.area, 1e-15) << r.why;
        EXPECT_NEAR(f_QArea(q, false, true), r.area, 1e-15) << r.why;
        // Area and perimeter must both be those of one flue. The area of two flues over the
        // perimeter of one would give 0.4 instead of 0.2.
        EXPECT_NEAR(f_QHydraulicDiameter(q, false), 0.2, 1e-15) << r.why;
    }

    // Entering the dimensions stores the area of one flue; reading the section
    // back from that area gives the same total area and sides.
    TQuerschnittE q = section(4, 0.3, 0.2, 2);
    // QA receives 0.3 * 0.2 = 0.06 for one flue, although QZ is 2. Storing the total of 0.12 would
    // count the flues twice when the area is read back with AlterXY 2.
    P_QUpdateDerived(q, false);
    EXPECT_DOUBLE_EQ(q.QA.Value, 0.06);
    EXPECT_DOUBLE_EQ(q.QSV.Value, 1.5);
    const double total = f_QArea(q, false, false);
    q.AlterXY.Code = 2;
    EXPECT_DOUBLE_EQ(f_QArea(q, false, false), total);
    P_QUpdateDerived(q, false);
    // The sides are rebuilt from area and ratio: the root of 0.06 / 1.5 is 0.2, and 1.5 times that
    // is 0.3. The smaller side lands in QX, so the entered order of 0.3 by 0.2 is not restored.
    EXPECT_DOUBLE_EQ(q.QX.Value, 0.2);
    EXPECT_DOUBLE_EQ(q.QY.Value, 0.3);
    EXPECT_NEAR(f_QHydraulicDiameter(q, false), 4 * 0.06 / 1.0, 1e-12);
}

TEST(SectionRecord, DerivedValuesAndCopy)
{
    TQuerschnittE q = section(1, 0.123456789, 0, 1);
    P_QUpdateDerived(q, true);
    // The unrounded area is about 0.0119707.
    EXPECT_DOUBLE_EQ(q.QA.Value, 0.01197) << "area rounded to 5 decimals";
    EXPECT_EQ(q.QSV.Value, 1);

    TQuerschnittE r = section(3, 0.2, 0, 1);
    r.EckenRadius.Value = 0.02;
    r.EckenRadius.State = 0;
    // f_QHydraulicDiameter must leave the caller's radius alone, unlike f_QArea, which clears it
    // when called without corner. The last check on r relies on that: it still needs the radius of
    // 0.02.
    const TQuerschnittE before = r;
    EXPECT_NEAR(f_QHydraulicDiameter(r, false), 0.2, 1e-15) << "without corner: radius treated as 0";
    EXPECT_EQ(r.EckenRadius.Value, before.EckenRadius.Value) << "caller's record unchanged";
    EXPECT_NEAR(f_QHydraulicDiameter(r, true), 4 * 0.0396566 / 0.7656637, 1e-6);

    // Only the values change: kinds and state words of the numbers stay.
    TQuerschnittE s = section(4, 0.3, 0.2, 1);
    // 7 and 9 are arbitrary marks that show whether the update overwrites the state words along
    // with the values.
    s.QA.State = 7;
    s.QSV.State = 9;
    P_QUpdateDerived(s, false);
    EXPECT_EQ(s.QA.State, 7);
    EXPECT_EQ(s.QSV.State, 9);
    EXPECT_EQ(s.QA.Kind, 'R');

    s.AlterXY.Code = 3;
    s.QA.Value = 99;
    P_QUpdateDerived(s, false);
    EXPECT_EQ(s.QA.Value, 99) << "other AlterXY codes change nothing";
}

} // namespace

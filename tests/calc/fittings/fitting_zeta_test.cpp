#include "calc/fittings/fitting_zeta.h"
#include "support/table_values.h"
#include "tests/support/calc_project.h"

#include <gtest/gtest.h>

namespace {


void expect_zeta(double expected, double actual, const std::string& what)
{
    if (f_IsUndefined(expected))
        EXPECT_TRUE(f_IsUndefined(actual)) << what << " gave " << actual;
    else
        EXPECT_NEAR(actual, expected, 1e-9) << what;
}

class FittingZeta : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::reset_engine_globals();
        vx::reset_fitting_state();
    }
    void TearDown() override { vx::reset_fitting_state(); }
};

struct ZetaRow {
    std::int32_t code;
    int reference;
    double angle, X, Y;
    double expected; // hand calculation from the coefficient tables, 2 decimals
    int enlargementMode = 1;
};

// r = Y/X, f = X/Y; the conversion to the other cross-section multiplies by
// f^2 (reference 1) for class 2 and by r^2 (reference 2) for class 1.
const ZetaRow kRows[] = {
    {0, 1, 90, 0, 0, U},          // not set
    {-1, 1, 90, 0, 0, 0},         // no fitting
    {999, 1, 90, 0, 0, 0},        // unknown code
    {1, 1, 90, 0, 0, 0.5},        // bend 0.5 sin
    {1, 1, 30, 0, 0, 0.25},
    {29, 1, 90, 0, 0, 0.12},      // 4-segment bend
    {11, 1, 20, 0, 0, 0.2},       // mitre, between 10 and 30 degrees
    {12, 1, 75, 0, 0, 0.85},      // mitre 12, between 60 and 90 degrees
    {11, 1, 120, 0, 0, 1.6},      // constant beyond the last point
    {50, 1, 90, 0, 0, 0},         // no areas: ratio 1
    {45, 1, 90, 0, 0, 1.2},       // T-piece, r >= 1 branch
    {41, 1, 90, 1, 1, 0.6},       // codes 41..44 take half
    {240, 1, 90, 1, 1, 2.4},      // double junction m = 2
    {245, 1, 90, 1, 1, 1.8},      // one-and-a-half junction m = 1.5
    {45, 2, 90, 1, 0.5, 1.49},    // r = 0.5: 1.2 + J(0.5) = 1.2 + 0.29
    {45, 1, 90, 1, 0.5, 5.96},    // ... times f^2 = 4
    {45, 2, 60, 1, 1.5, 1.55},    // r = 1.5: 0.3 + 1.0 + 0.25
    {45, 1, 60, 1, 1.5, 0.69},    // ... times (1/1.5)^2
    {50, 2, 0, 1, 0.5, 0.29},     // sudden contraction S(0.5)
    {50, 1, 0, 1, 0.5, 1.16},
    {50, 2, 0, 1, 2, 1.33},       // sudden enlargement r = 2 over the enlargement table
    {50, 1, 0, 1, 2, 0.33},
    {50, 1, 0, 1, 0.001, 999},    // clamped
    {51, 1, 0, 1, 2, 0},
    {53, 2, 0, 1, 2, 0.81},       // cone enlargement 0.81 (1 - f)^2 times r^2 (class 1)
    {53, 1, 0, 1, 2, 0.2},
    {53, 2, 0, 1, 2, 0.46, 12},   // older files: times (1 + r)^2 / 4
    {53, 1, 0, 1, 2, 0.11, 12},   // ... and (1 + f)^2 / 4 towards X
    {56, 2, 0, 1, 0.25, 0.07},    // cone contraction K60(0.25)
    {59, 2, 0, 1, 0.1, 0.19},     // K90(0.1)
    {53, 2, 0, 1, 0.02, 4.01},    // K30 between 0 and 0.1
    {140, 2, 90, 1, 2, 2.32},     // bend with enlargement: 1.12 (1-f)^2 r^2 + 1.2
    {140, 2, 90, 1, 2, 1.83, 12}, // ... with (1 + r)^2 / 4
    {147, 2, 90, 1, 0.25, 1.24},  // bend with contraction: 1.2 + K30(0.25)
    {200, 2, 40, 1, 0.25, 0.05},  // cone of 40 degrees between K30 and K60
    {200, 2, 40, 1, 2, 0},        // a widening cone has no loss
    {123, 1, 0, 0, 0, 20},
    {71, 1, 0, 0, 0, 1.1},
    {1098001, 1, 0, 0, 0, 0.7},
    {250, 1, 0, 0, 0, 0.35},      // T-piece 49 at 45 degrees
    {251, 1, 0, 0, 0, 0.75},      // ... plus mitre 11 at 45 degrees
};

TEST_F(FittingZeta, CoefficientTablesAndConversions)
{
    for (const auto& r : kRows) {
        ZetaEnlargementMode = r.enlargementMode;
        expect_zeta(r.expected, f_ZetaFitting(2, r.code, r.reference, r.angle, r.X, r.Y),
                    "code " + std::to_string(r.code) + " ref " + std::to_string(r.reference) + " angle " +
                        std::to_string(r.angle) + " X " + std::to_string(r.X) + " Y " + std::to_string(r.Y) +
                        " mode " + std::to_string(r.enlargementMode));
    }
}

TEST_F(FittingZeta, ContractionTablesAtTheirPoints)
{
    // Catalogue of the contraction coefficients over r (constant beyond 1).
    struct P {
        double (*f)(double);
        double r, z;
    };
    const P points[] = {{vx::zeta_table_sudden, 0.2, 0.38}, {vx::zeta_table_sudden, 0.8, 0.15},
                        {vx::zeta_table_k30, 0.45, 0.05},   {vx::zeta_table_k60, 0.1, 0.08},
                        {vx::zeta_table_k90, 0.25, 0.17},   {vx::zeta_table_k90, 0.45, 0.14},
                        {vx::zeta_table_junction, 0, 10},   {vx::zeta_table_junction, 0.4, 0.33},
                        {vx::zeta_table_k30, 2, 0},         {vx::zeta_table_sudden, -1, 0.4}};
    for (const auto& p : points) EXPECT_NEAR(p.f(p.r), p.z, 1e-12) << p.r;
    EXPECT_TRUE(f_IsUndefined(vx::zeta_table_k30(Undefiniert)));
}

struct MakerRow {
    std::int32_t code;
    double angle, diameter;
    double expected; // catalogue sheet of the bend line
};

TEST_F(FittingZeta, CatalogueBendsOverrideCodes1And2OfOneProductLine)
{
    const MakerRow rows[] = {{1, 90, 0.08, 1.29}, {1, 90, 0.1, 0.95}, {1, 90, 0.2, 0.85},  {2, 90, 0.06, 0.85},
                             {2, 90, 0.08, 0.8},  {2, 87, 0.13, 0.82}, {2, 90, 0.25, 0.77}, {1, 15, 0.06, 0.22},
                             {1, 15, 0.08, 0.16}, {2, 30, 0.06, 0.39}, {2, 30, 0.1, 0.35},  {1, 45, 0.08, 0.34},
                             {1, 45, 0.13, 0.35}, {1, 45, 0.15, 0.32}, {1, 45, 0.2, 0.55},  {1, U, 0.2, 0.16}};
    EDaten.AKManE[1].Hersteller.Code = 47;
    EDaten.AKManE[1].Typ.Code = 8110;
    for (const auto& r : rows) {
        EDaten.AKManE[1].QS[1].QX.Value = r.diameter;
        EXPECT_DOUBLE_EQ(f_ZetaFitting(2, r.code, 1, r.angle, 0, 0), r.expected)
            << r.code << " at " << r.angle << " D " << r.diameter;
    }
    // Connecting-piece rows take the diameter of the last connecting piece:
    // one strand of one heat generator has one section, AK item 34.
    vx::test::make_project(1);
    EDaten.AKManE[1].Hersteller.Code = 47;
    EDaten.AKManE[1].Typ.Code = 8110;
    EDaten.AKManE[1].QS[1].QX.Value = 0.25;
    EDaten.AKManE[34].QS[1].QX.Value = 0.08;
    EXPECT_DOUBLE_EQ(f_ZetaFitting(1, 1, 1, 90, 0, 0), 1.29);
    EXPECT_DOUBLE_EQ(f_ZetaFitting(2, 1, 1, 90, 0, 0), 0.85);
    // Other codes keep the formula; another product line keeps it too.
    EXPECT_DOUBLE_EQ(f_ZetaFitting(2, 3, 1, 90, 0, 0), 0.2);
    EDaten.AKManE[1].Typ.Code = 8111;
    EXPECT_DOUBLE_EQ(f_ZetaFitting(2, 1, 1, 90, 0, 0), 0.5);
}

TEST_F(FittingZeta, FirstProductMakerTypeMatchesEitherItemAndWildcards)
{
    EXPECT_FALSE(f_FirstAKManIsMakerType(0, 0)); // both wildcards: false
    EDaten.AKManE[34].Hersteller.Code = 47;
    EDaten.AKManE[34].Typ.Code = 8110;
    EXPECT_TRUE(f_FirstAKManIsMakerType(47, 8110));
    EXPECT_TRUE(f_FirstAKManIsMakerType(47, 0));
    EXPECT_TRUE(f_FirstAKManIsMakerType(0, 8110));
    EXPECT_FALSE(f_FirstAKManIsMakerType(48, 8110));
}

TEST_F(FittingZeta, JunctionFormulas)
{
    vx::test::make_project(1); // single-inlet calculation
    // Tolerance 1e-9: the degree conversion of the angle is not exact.
    // Merge: h = 1, g = 0.5, 90 degrees: 0.0075 + 0.155 + 0.25.
    EXPECT_NEAR(f_ZetaJunctionMerge(90, 1, 1, 1, 0.5), 0.4125, 1e-9);
    EXPECT_EQ(f_ZetaJunctionMerge(90, 1, 0, 1, 0.5), 0);
    EXPECT_EQ(f_ZetaJunctionMerge(90, 1, 1, 0, 0.5), 0);
    // Through, single inlet: h = 2 gives 2.4 + 1.2; h = 0.5 gives J + 1.2.
    EXPECT_NEAR(f_ZetaJunctionThrough(90, 2, 1, 1, 0.5), 3.6, 1e-9);
    EXPECT_NEAR(f_ZetaJunctionThrough(90, 0.5, 1, 1, 0.5), 1.49, 1e-9);
    EXPECT_EQ(f_ZetaJunctionThrough(90, 0, 1, 1, 0.5), 0);
    // Branch: a = q = 1 at 90 degrees: 0.7 * 2.
    EXPECT_NEAR(f_ZetaJunctionBranch(90, 1, 1, 1, 1), 1.4, 1e-9);
    EXPECT_NEAR(f_ZetaJunctionBranch2(90, 1, 1, 1, 1), 1.4, 1e-9);
    EXPECT_TRUE(f_IsUndefined(f_ZetaJunctionBranch(90, 1, 1, 1, 0)));
    // Equal flows take the plain fitting; a double junction doubles the
    // through value; a bend with contraction adds its cone.
    EXPECT_DOUBLE_EQ(f_ZetaJunctionOrPlain(45, 90, 1, 1, 2, 2), 1.2);
    EXPECT_NEAR(f_ZetaJunctionOrPlain(240, 90, 2, 1, 1, 0.5), 7.2, 1e-9);
    EXPECT_NEAR(f_ZetaJunctionOrPlain(147, 90, 0.25, 1, 1, 0.5), 1.2 + 0.04, 1e-9);

    vx::test::make_project(2); // multi-inlet: the loss formula with the flow ratio
    EXPECT_NEAR(f_ZetaJunctionThrough(90, 1, 1, 1, 0.5), 0.32, 1e-9);
}

TEST_F(FittingZeta, Grille)
{
    EXPECT_DOUBLE_EQ(f_ZetaGrille(0.5), 2.56);
    EXPECT_DOUBLE_EQ(f_ZetaGrille(0.05), 115.2); // free area at least 10 %
    EXPECT_DOUBLE_EQ(f_ZetaGrille(1.0), 0.16);   // at most 90 %
    EXPECT_TRUE(f_IsUndefined(f_ZetaGrille(Undefiniert)));
}

TEST_F(FittingZeta, AutomaticRowsAndHandEnteredRows)
{
    auto& wid = EDaten.AKGeoE[5].Wid;
    wid[1].Anz.Code = 3; // the count multiplies the zeta of one fitting
    wid[1].Art.Code = 1;
    wid[1].Win.Value = 90;
    wid[1].Zeta.State = 1;
    wid[2].Anz.Code = 1; // entered by hand: kept
    wid[2].Art.Code = 1;
    wid[2].Win.Value = 90;
    wid[2].Zeta.Value = 7;
    wid[3].Anz.Code = -1; // empty row: kept
    wid[3].Zeta.State = 1;
    wid[3].Zeta.Value = 4;
    P_UpdateWidZetas('S', 5, 0, 0);
    EXPECT_DOUBLE_EQ(wid[1].Zeta.Value, 1.5);
    EXPECT_DOUBLE_EQ(wid[2].Zeta.Value, 7);
    EXPECT_DOUBLE_EQ(wid[3].Zeta.Value, 4);
}

TEST_F(FittingZeta, AirDuctRowsReferToTheNextSegment)
{
    auto& seg = EDaten.LvbE[1].LKanE;
    for (int m = 1; m <= 2; ++m) {
        seg(1, m).QS.AlterXY.Code = 1;
        seg(1, m).QS.QForm.Code = 1;
        seg(1, m).QS.QZ.Code = 1;
    }
    seg(1, 1).QS.QX.Value = 0.2;
    seg(1, 2).QS.QX.Value = 0.1; // r = 0.25
    auto& row = seg(1, 1).Wid[1];
    row.Anz.Code = 1;
    row.Art.Code = 50;
    row.Zeta.State = 1;
    P_UpdateWidZetas('z', 1, 1, 2);
    // S(0.25) = 0.3675 referred to X: times f^2 = 16.
    EXPECT_DOUBLE_EQ(row.Zeta.Value, 5.88);
    P_UpdateWidZetas('z', 1, 2, 2); // the last segment has nothing behind it
    EXPECT_DOUBLE_EQ(seg(1, 2).Wid[1].Zeta.Value, 0);
}

TEST_F(FittingZeta, KindPredicatesAndNodeSets)
{
    EXPECT_TRUE(f_WidArtIsJunction(41));
    EXPECT_TRUE(f_WidArtIsJunction(145));
    EXPECT_TRUE(f_WidArtIsJunction(248));
    EXPECT_FALSE(f_WidArtIsJunction(244));
    EXPECT_TRUE(f_WidArtIsReduction(59));
    EXPECT_FALSE(f_WidArtIsReduction(60));
    EXPECT_TRUE(f_WidArtIsBend(29));
    EXPECT_FALSE(f_WidArtIsBend(30));

    EDaten.E2B.KnoEN = 2;
    EDaten.E2B.KnoES[1].Text = "1";
    EDaten.E2B.KnoES[2].Text = "23";
    EDaten.KnoE[1].Wid.Art.Code = 45;
    EXPECT_TRUE(f_Kno1IsJunction());
    EXPECT_TRUE(f_Kno1IsJunction2());
    EXPECT_FALSE(f_Kno1IsReduction());
    std::string kind;
    P_KnoSetKindCode(1, kind);
    EXPECT_EQ(kind, "");
    P_KnoSetKindCode(2, kind);
    EXPECT_EQ(kind, "T");
    EXPECT_TRUE(f_WidFitsKnoSet(1, 11)); // node 1 alone takes any fitting
    EXPECT_TRUE(f_WidFitsKnoSet(2, 45)); // a junction set takes a T-piece
    EXPECT_FALSE(f_WidFitsKnoSet(2, 11));
}

} // namespace

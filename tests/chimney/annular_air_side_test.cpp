#include "chimney/annular_air_side.h"

#include "calc/record/calc_data.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/undefined.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vx::test::num;
using vx::test::sel;

TEST(AirProperties, FormulasAtTwentyDegrees)
{
    EXPECT_DOUBLE_EQ(f_AirSpecificHeat(293), 1006.8);
    EXPECT_NEAR(f_AirViscosity(293), 1.5e-5 + 4.7e-8 * 20 - 2e-11 * 400, 1e-18);
    EXPECT_NEAR(f_AirConductivity(293), 0.0243 + 7.8421e-5 * 20 - 2.07755e-8 * 400, 1e-15);
}

TEST(AirProperties, ParabolaThroughThreePoints)
{
    // y = x^2 on [0, 2]: through (0, 0), (1, 1), (2, 4).
    for (double x : {0.0, 0.5, 1.3, 2.0}) EXPECT_NEAR(f_QuadraticThroughThreePoints(0, 1, 4, 2, x), x * x, 1e-12);
    EXPECT_EQ(f_RatioOrZero(0, 2, 3), 0.0);
    EXPECT_DOUBLE_EQ(f_RatioOrZero(2, 4, 8), 1.0);
    EXPECT_TRUE(f_IsConcentricProduct(36100));
    EXPECT_FALSE(f_IsConcentricProduct(36101));
}

TEST(AirProperties, EmissivityOfTheGapSurfaces)
{
    vx::test::reset_engine_project();
    TAKManE& p = EDaten.AKManE[1];
    for (int i = 1; i <= 6; ++i) p.Schicht(1, i).Mat = sel(-1);
    p.Schicht(1, 1).Mat = sel(400);
    p.Schicht(1, 2).Mat = sel(200);          // the pipe's outer layer faces the gap
    EXPECT_DOUBLE_EQ(f_GapSurfaceEmissivity(1, 1), 0.1);
    p.Schicht(1, 1).Mat = sel(-1);           // no layer at all: layer 1
    EXPECT_DOUBLE_EQ(f_GapSurfaceEmissivity(1, 1), 0.9);
    for (int i = 1; i <= 6; ++i) p.Schicht(1, i).Mat = sel(230);
    EXPECT_DOUBLE_EQ(f_GapSurfaceEmissivity(1, 1), 0.3); // none ends: layer 6
    const std::pair<int, double> shaft[] = {{211, 0.6}, {239, 0.3}, {215, 0.9}, {200, 0.1}};
    for (auto [code, e] : shaft) {
        p.Schicht(2, 1).Mat = sel(code);
        EXPECT_DOUBLE_EQ(f_GapSurfaceEmissivity(1, 2), e) << code;
    }
    vx::test::reset_engine_project();
}

using vx::test::round_section;

// One boiler on a concentric chimney section (flue pipe 100 mm in a 200 mm
// shaft), combustion air in the annular gap; the flue side set by hand.
class AnnularAirSide : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        const int m = f_AKManIndexOfItem(1);
        ASSERT_GE(m, 0);
        TAKManE& p = EDaten.AKManE[m];
        p.Kategorie = sel(36100);
        p.QS[1] = round_section(0.1);
        p.QS[2] = round_section(0.2);
        p.Mantel[1].Dicke = num(0.001);
        p.Mantel[2].Dicke = num(0.01);
        p.Mantel[1].Wdw = num(0.01);
        p.Mantel[2].Wdw = num(0.2);
        for (int i = 1; i <= 6; ++i) p.Schicht(1, i).Mat = p.Schicht(2, i).Mat = sel(-1);
        EDaten.UmgE.TuD = num(258);

        AKItemSections[1].LuftWeg = 1;
        WerzSectionChains[1].Luft.Abschnitte[1] = 1;
        WerzSectionChains[1].Luft.AnfArt[1] = 'F';
        TBer& ber = BDaten.Ber[0];
        ber.TuD = 258;
        ber.pL = {96000, 96000};
        ber.LAbschnitt[1].Item = 1;
        TItemB& air = ber.ItemL[1];
        air.A = M_PI / 4 * (0.04 - 0.102 * 0.102);
        air.U = M_PI * (0.2 + 0.102);
        air.Dh = 4 * air.A / air.U;
        air.r = 0.001;
        air.FZone = {0.0, 0.0, 1.0};
        ber.Item[1].Dh = 0.1;
        TBA& flue = ber.A[1];
        flue.TE = {420, 425};
        flue.TM = {400, 405};
        flue.TA = {380, 385};
        flue.m = 0.01;
        flue.cp = {1100, 1100};
        flue.Nu = 40;
        ber.L[1].m = 0.012;
        ber.L[1].RWand = {0.1, 0.1};
    }
    void TearDown() override { vx::test::reset_engine_project(); }
};

TEST_F(AnnularAirSide, ShortSectionIsComputedInOnePiece)
{
    TBer& ber = BDaten.Ber[0];
    ber.LAbschnitt[1].L = 0.05; // one sub-step
    P_CalcAnnularAirSide(0);
    const TBA& a = ber.L[1];
    EXPECT_DOUBLE_EQ(a.TE[0], 258.0);
    EXPECT_EQ(a.R, 288.0);
    EXPECT_NEAR(a.rhoE[0], 96000 / 288.0 / 258.0, 1e-12);
    EXPECT_NEAR(a.wE[0], 0.012 / ber.ItemL[1].A / a.rhoE[0], 1e-12);
    EXPECT_GE(a.Re, 2300.0);
    // Slot 1 cools towards the case's design temperature, which it entered at.
    EXPECT_NEAR(a.TA[0], 258.0, 1e-9);
    // Slot 2 warms towards the flue gas beside it.
    EXPECT_GT(a.TA[1], 258.0);
    EXPECT_LT(a.TA[1], ber.A[1].TM[1]);
    EXPECT_GT(a.TM[1], a.TE[1]);
    EXPECT_LT(a.TM[1], a.TA[1]);
}

TEST_F(AnnularAirSide, LongSectionUsesTheDetailedModel)
{
    TBer& ber = BDaten.Ber[0];
    ber.LAbschnitt[1].L = 2.0; // 100 sub-steps
    const TBA before = ber.A[1];
    P_CalcAnnularAirSide(0);
    const TBA& a = ber.L[1];
    for (int v = 0; v < 2; ++v) {
        EXPECT_DOUBLE_EQ(a.TE[v], 258.0);
        EXPECT_GT(a.TA[v], 258.0);               // the flue gas warms the air
        EXPECT_LT(a.TA[v], before.TE[v]);        // never above the gas
        EXPECT_GT(a.TM[v], 258.0);
        EXPECT_LT(a.TM[v], a.TA[v]);
    }
    // The height shares are scaled in copies only: a second step gives the same.
    const TBA first = a;
    P_CalcAnnularAirSide(0);
    EXPECT_DOUBLE_EQ(ber.L[1].TA[0], first.TA[0]);
    EXPECT_EQ(ber.ItemL[1].FZone[3], 1.0);
}

TEST_F(AnnularAirSide, HugeCoolingNumberEndsAtTheReference)
{
    TBer& ber = BDaten.Ber[0];
    ber.LAbschnitt[1].L = 0.05;
    ber.L[1].m = 1e-7; // K far above 99
    ber.L[1].RWand = {};
    // Slot 1 computes the heat-transfer coefficient that slot 2 uses.
    EXPECT_TRUE(f_CalcAnnularAirSection(0, 1, 1, 300.0, 1));
    EXPECT_DOUBLE_EQ(ber.L[1].TA[0], 258.0);
    EXPECT_TRUE(f_CalcAnnularAirSection(0, 1, 1, 300.0, 2));
    EXPECT_GT(ber.L[1].KK[1], 99.0);
    EXPECT_DOUBLE_EQ(ber.L[1].TA[1], ber.A[1].TM[1]);
    EXPECT_DOUBLE_EQ(ber.L[1].TM[1], ber.A[1].TM[1]);
    EXPECT_FALSE(f_CalcAnnularAirSection(0, 1, 1, 0.0, 1));
}

} // namespace

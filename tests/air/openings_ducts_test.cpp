// The opening-area rule, grilles, air ducts with their flow, equivalent area
// and sizing, and the network values the flue-gas engine reads.
#include "air/openings_ducts.h"

#include "air/air_side_services.h"
#include "air_fixture.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/numeric.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vx::test;

namespace {

struct AreaRow {
    const char* source;
    int category;
    bool withMinimum;
    double load;  // kW
    double area;  // m2
};

class OpeningRule : public ::testing::TestWithParam<AreaRow> {};

TEST_P(OpeningRule, AreaForLoad)
{
    const AreaRow& r = GetParam();
    EXPECT_NEAR(f_OeffAreaForLoad(r.category, r.withMinimum, r.load), r.area, 1e-12) << r.source;
}

INSTANTIATE_TEST_SUITE_P(
    Air, OpeningRule,
    ::testing::Values(AreaRow{"150 cm2 up to 50 kW", 1, true, 20.0, 0.015},
                      AreaRow{"below 50 kW without the minimum: 0.015 - 30 x 0.0002", 1, false, 20.0, 0.009},
                      AreaRow{"category 2: 300 cm2 + 50 x 2 cm2", 2, true, 100.0, 0.04},
                      AreaRow{"2 cm2 per kW above 50 kW", 3, true, 60.0, 0.017},
                      AreaRow{"never negative", 2, false, -200.0, 0.0}));

TEST(OpeningRuleInverse, LoadForAreaAndFlows)
{
    EXPECT_DOUBLE_EQ(f_OeffLoadForArea(1, true, 0.01), 0.0);  // 25 kW is below 50 kW
    EXPECT_NEAR(f_OeffLoadForArea(1, false, 0.01), 25.0, 1e-9);
    EXPECT_NEAR(f_OeffLoadForArea(2, true, 0.04), 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(f_OeffLoadForArea(1, false, 0.0), 0.0); // -25 kW becomes 0
    // Round trip above 50 kW in both categories.
    for (int c : {1, 2})
        for (double q : {50.0, 75.0, 180.0}) EXPECT_NEAR(f_OeffLoadForArea(c, true, f_OeffAreaForLoad(c, true, q)), q, 1e-9);

    EXPECT_DOUBLE_EQ(f_OeffMinArea(2), 0.03);
    EXPECT_DOUBLE_EQ(f_OeffAreaForLoadMin(1, 20.0), 0.015);
    EXPECT_NEAR(f_OeffAreaForLoadMin(1, 60.0), 0.017, 1e-12);
    // 160 m3/h are 100 kW; shared by two openings each takes half of the
    // area for twice the load.
    EXPECT_NEAR(f_OeffAreaForFlow(1, 2, false, 160.0), 0.025, 1e-12);
    EXPECT_NEAR(f_OeffAreaForFlow(1, 1, false, 160.0), 0.0225, 1e-12);
    EXPECT_DOUBLE_EQ(f_OeffAreaForFlow(1, 3, false, 160.0), 0.0);
    EXPECT_NEAR(f_OeffFlowForArea(1, 2, false, 0.025), 160.0, 1e-9);
    EXPECT_NEAR(f_OeffFlowForArea(1, 1, false, 0.0225), 160.0, 1e-9);
}

TEST(Grilles, ShareOfTheAreaAndItsLimit)
{
    EXPECT_NEAR(f_EffFromGrossArea(true, 0.25, 0.04), 0.03, 1e-12);
    EXPECT_NEAR(f_GrossFromEffArea(true, 0.25, 0.03), 0.04, 1e-12);
    EXPECT_DOUBLE_EQ(f_EffFromGrossArea(false, 0.25, 0.04), 0.04);
    EXPECT_TRUE(f_IsUndefined(f_EffFromGrossArea(true, 1.0, 0.04)));
    EXPECT_TRUE(f_IsUndefined(f_GrossFromEffArea(true, 1.0, 0.04)));
    EXPECT_DOUBLE_EQ(f_EffFromGrossArea(false, 1.0, 0.04), 0.04);

    EXPECT_DOUBLE_EQ(f_ShareFactor(1, 0.3, 0.0), 0.3);
    EXPECT_DOUBLE_EQ(f_ShareFactor(1, 0.0, 0.3), 1.0);
    EXPECT_DOUBLE_EQ(f_ShareFactor(1, 1.0, 3.0), 1.0 - 0.0625);
    EXPECT_DOUBLE_EQ(f_ShareFactor(2, 1.0, 3.0), 0.75);
    EXPECT_DOUBLE_EQ(f_ShareFactor(3, 1.0, 3.0), 0.0);
}

// A square opening given by its area, behind a grille of share 0.2.
void square_opening(TQuerschnittE& q, int count)
{
    q = TQuerschnittE{};
    q.AlterXY = sel(2);
    q.QForm = sel(3);
    q.QSV = num(1.0);
    q.QZ = sel(count);
    q.Gitter = code(2);
    q.GitterAnteil = num(0.2);
}

using Openings = AirNetworks;

TEST_F(Openings, SettingAnEffectiveAreaSplitsItOverTheOpeningsBehindTheGrille)
{
    TQuerschnittE& q = room(1, 1).RLOeffE[1].QS;
    square_opening(q, 2);
    P_SetOpeningArea(1, 1, 1, 0.032);
    EXPECT_NEAR(q.QA.Value, 0.02, 1e-12); // 0.032 / 0.8 / 2
    EXPECT_NEAR(q.QX.Value, 0.14142, 1e-12);

    // No count given stands for one opening.
    square_opening(q, 0);
    P_SetOpeningArea(1, 1, 1, 0.032);
    EXPECT_NEAR(q.QA.Value, 0.04, 1e-12);
}

TEST_F(Openings, FanFlowAndWayKinds)
{
    net(1).LvbKategorie = sel(1);
    P_SetFanFlowForArea(1, 2, 2, 0.025);
    EXPECT_DOUBLE_EQ(net(1).LGeblE[2].Volstrom.Value, 160.0); // non-room heaters: with the minimum
    room(1, 1).RZulArtE = sel(12);
    room(1, 1).RAblArtE = sel(22);
    EXPECT_EQ(f_RaumWaysSameKind(1, 1), 2);
    room(1, 1).RAblArtE = sel(13);
    EXPECT_EQ(f_RaumWaysSameKind(1, 1), 1);
    EXPECT_DOUBLE_EQ(f_LvbWayCountFactor(1), 2.0);
    EXPECT_DOUBLE_EQ(f_LvbWayCountFactor(2), 1.5);
    EXPECT_DOUBLE_EQ(f_LvbHasNoN50(1), 2.0);
}

TEST_F(Openings, BasePressureDifferenceOnAutomaticFollowsTheSupplyWayOfRoomOne)
{
    net(1).dPLBasis = num(7.0);
    net(1).dPLBasis.State = 3;
    net(2).dPLBasis = num(7.0);
    net(2).dPLBasis.State = 3;
    room(1, 1).RZulArtE = sel(12);
    EXPECT_DOUBLE_EQ(f_LvbDPLBasis(1), 3.0);
    EXPECT_DOUBLE_EQ(net(1).dPLBasis.Value, 3.0); // written back
    EXPECT_DOUBLE_EQ(f_LvbDPLBasis(2), 4.0);
    // Every call follows the way again.
    room(1, 1).RZulArtE = sel(-1);
    EXPECT_DOUBLE_EQ(f_LvbDPLBasis(1), 4.0);
    // A value typed by the user stays.
    net(1).dPLBasis = num(6.5);
    room(1, 1).RZulArtE = sel(12);
    EXPECT_DOUBLE_EQ(f_LvbDPLBasis(1), 6.5);
    EXPECT_DOUBLE_EQ(f_LvbDPLBasis(-1), 4.0);
}

TEST(ZetaFromFlow, ThreePascalAtTheRuleFlow)
{
    // 0.015 m2 serve 50 kW = 80 m3/h.
    const double v = 80.0 / 3600.0;
    EXPECT_NEAR(f_ZetaFromFlow(0.015, v), 3.0, 1e-9);
    EXPECT_NEAR(f_ZetaFromFlow(0.015, 2 * v), 12.0, 1e-9);
    EXPECT_DOUBLE_EQ(f_ZetaFromFlow(0.005, v), 999.0); // the area serves 0 kW
    EXPECT_DOUBLE_EQ(f_ZetaFromFlow(0.0, v), 999.0);
}

TEST(AirState, DuctAirAt288K)
{
    EXPECT_DOUBLE_EQ(f_DuctAirTemperature(), 288.0);
    EXPECT_DOUBLE_EQ(f_DuctAirDensity(), f_AirDensityAtTemp(288.0));
    EXPECT_GT(f_AirDensityAtTemp(273.0), f_DuctAirDensity());
    EXPECT_DOUBLE_EQ(f_AirDensityAtTemp(0.0), 1.2);
}

// ---- air ducts -------------------------------------------------------------------------

class Ducts : public AirNetworks {
protected:
    // The supply duct of network 1: n round sections of 0.2 m, 3 m high,
    // smooth, no fittings; both end openings take the duct's section.
    void SetUp() override
    {
        AirNetworks::SetUp();
        TLvbE& n = net(1);
        n.LKSubAbs[1] = sel(2);
        for (int i = 1; i <= 3; ++i) {
            TLKanE& s = n.LKanE(1, i);
            s.QS = round_section(0.2);
            s.H = num(1.5);
            s.L = num(1.5);
            s.IWRauh = num(0.001);
            for (int m = 1; m <= 9; ++m) s.Wid[m].Anz = sel(-1);
        }
        for (int j = 1; j <= 2; ++j) {
            n.LKanOeffE(1, j).QS = round_section(0.2);
            n.LKanOeffE(1, j).OeffIdentKan = code(2);
        }
    }
    vx::TLKanView duct() { return vx::lvb_duct(1, 1); }
};

TEST_F(Ducts, FlowGrowsWithThePressureAndIsLiftedByTheWarmColumn)
{
    const double v4 = f_LKanFlow(duct(), 2, 4.0);
    const double v8 = f_LKanFlow(duct(), 2, 8.0);
    ASSERT_FALSE(f_IsUndefined(v4));
    EXPECT_GT(v4, 0.0);
    EXPECT_GT(v8, v4);
    // Into the room the 288 K column is lighter than the 273 K outside air
    // and helps; the other way it works against the flow.
    const double buoyancy = res(1).LKanB[1].Abschnitt.PH + res(1).LKanB[2].Abschnitt.PH;
    EXPECT_GT(buoyancy, 0.0);
    EXPECT_LT(f_LKanFlow(duct(), 1, 4.0), v4);
    // With pressure and buoyancy together not positive nothing flows.
    EXPECT_DOUBLE_EQ(f_LKanFlow(duct(), 2, -buoyancy - 0.01), 0.0);
    EXPECT_DOUBLE_EQ(f_LKanFlow(duct(), 2, -buoyancy), 0.0);
    // The results of every section and both openings hold the pressures of
    // the last section at the flow.
    f_LKanFlow(duct(), 2, 4.0);
    EXPECT_GT(res(1).LKanB[2].Abschnitt.PR, 0.0);
    EXPECT_DOUBLE_EQ(res(1).LKanB[1].Abschnitt.PR, res(1).LKanB[2].Abschnitt.PR);
    EXPECT_DOUBLE_EQ(res(1).OeffB[2].Abschnitt.PG, res(1).LKanB[2].Abschnitt.PG);
    EXPECT_DOUBLE_EQ(res(1).LKanB[1].Abschnitt.TM[1], 288.0);
    EXPECT_NEAR(res(1).OeffB[1].A, vx::kPi / 4 * 0.04, 1e-12); // the inlet took the section
}

TEST_F(Ducts, MissingAreasLeaveTheFlowUndefined)
{
    // A section without area: the resistance is not known.
    for (int j = 1; j <= 2; ++j) net(1).LKanOeffE(1, j).OeffIdentKan = code(1);
    net(1).LKanE(1, 2).QS.QX = num(0.0);
    EXPECT_TRUE(f_IsUndefined(f_LKanFlow(duct(), 2, 4.0)));
    EXPECT_TRUE(f_IsUndefined(f_LKanEquivArea(duct(), 2, 4.0)));
    net(1).LKanE(1, 2).QS.QX = num(0.2);
    ASSERT_FALSE(f_IsUndefined(f_LKanFlow(duct(), 2, 4.0)));

    // An end opening without area, or with an undefined one: no flow is
    // defined, and the equivalent area neither.
    net(1).LKanOeffE(1, 1).QS.QX = num(0.0);
    EXPECT_TRUE(f_IsUndefined(f_LKanFlow(duct(), 2, 4.0)));
    EXPECT_TRUE(f_IsUndefined(f_LKanEffEquivArea(duct(), 2, 4.0)));
    net(1).LKanOeffE(1, 1).QS.QX = num(Undefiniert);
    EXPECT_TRUE(f_IsUndefined(f_LKanFlow(duct(), 2, 4.0)));

    // An outlet of no area behind an open inlet is taken as 0.1 cm2.
    net(1).LKanOeffE(1, 1).QS.QX = num(0.2);
    net(1).LKanOeffE(1, 2).QS.QX = num(0.0);
    const double v = f_LKanFlow(duct(), 2, 4.0);
    EXPECT_DOUBLE_EQ(res(1).OeffB[2].A, 1e-5);
    ASSERT_FALSE(f_IsUndefined(v));
    EXPECT_GT(v, 0.0);
    EXPECT_LT(v, 1.0);
}

TEST_F(Ducts, EquivalentAreaIsBoundedByTheEndOpeningsAndReducedByTheirGrilles)
{
    const double bare = vx::kPi / 4 * 0.04;
    const double A = f_LKanEquivArea(duct(), 2, 4.0);
    ASSERT_FALSE(f_IsUndefined(A));
    EXPECT_GT(A, 0.0);
    EXPECT_LE(A, bare);
    // A narrow outlet of its own throttles the duct below its own area.
    TOeffE& in = net(1).LKanOeffE(1, 1);
    TOeffE& out = net(1).LKanOeffE(1, 2);
    out.OeffIdentKan = code(1);
    out.QS = round_section(0.05);
    const double narrow = f_LKanEquivArea(duct(), 2, 4.0);
    ASSERT_FALSE(f_IsUndefined(narrow));
    EXPECT_LT(narrow, A);
    EXPECT_LE(narrow, vx::kPi / 4 * 0.0025);

    // The larger share of the two grilles reduces the duct.
    out.QS = round_section(0.2);
    in.OeffIdentKan = code(1);
    in.QS.Gitter = code(2);
    in.QS.GitterAnteil = num(0.1);
    out.OeffIdentKan = code(1);
    out.QS.Gitter = code(2);
    out.QS.GitterAnteil = num(0.3);
    EXPECT_TRUE(f_LKanOeffHasGrid(in, out));
    EXPECT_DOUBLE_EQ(f_LKanOeffGridShare(in, out), 0.3);
    out.QS.Gitter = code(1); // a share without a grille counts nothing
    EXPECT_DOUBLE_EQ(f_LKanOeffGridShare(in, out), 0.1);
    out.QS.Gitter = code(2);
    EXPECT_NEAR(f_LKanEffEquivArea(duct(), 2, 4.0), 0.7 * f_LKanEquivArea(duct(), 2, 4.0), 1e-12);
}

TEST_F(Ducts, FlowAtBaseOfABareArea)
{
    // 4 Pa over the dynamic pressure of the bare area.
    const double A = 0.02;
    EXPECT_NEAR(f_AreaFlowAtBase(A), A * std::sqrt(8.0 / f_DuctAirDensity()) * 3600.0, 1e-9);
    EXPECT_TRUE(f_IsUndefined(f_AreaFlowAtBase(0.0)));
}

TEST_F(Ducts, SizingStartsEverySectionAtTheSameAreaAndReachesTheTarget)
{
    net(1).dPLBasis = num(4.0);
    // Sections of different sizes before: the sizing starts both anew.
    net(1).LKanE(1, 1).QS.QX = num(0.5);
    for (int i = 1; i <= 2; ++i) net(1).LKanE(1, i).QS.AlterXY = sel(2);
    P_LKanSize(1, 1, 2, 0.02);
    const double a1 = net(1).LKanE(1, 1).QS.QA.Value, a2 = net(1).LKanE(1, 2).QS.QA.Value;
    EXPECT_DOUBLE_EQ(a1, a2);
    EXPECT_NEAR(a1, f_RoundDecimals(5, a1), 1e-15);
    EXPECT_NEAR(f_LKanEffEquivArea(duct(), 2, 4.0), 0.02, 1e-4);
    EXPECT_NEAR(net(1).LKanE(1, 1).QS.QX.Value, std::sqrt(4.0 * a1 / vx::kPi), 1e-4);

    // The target that sections of 150 cm2 give is met by the first pass.
    for (int i = 1; i <= 2; ++i) {
        net(1).LKanE(1, i).QS.QA = num(0.015);
        P_QUpdateSides(net(1).LKanE(1, i).QS);
    }
    const double start = f_LKanEffEquivArea(duct(), 2, 4.0);
    net(1).LKanE(1, 2).QS.QA = num(0.3);
    P_LKanSize(1, 1, 2, start);
    EXPECT_DOUBLE_EQ(net(1).LKanE(1, 1).QS.QA.Value, 0.015);
    EXPECT_DOUBLE_EQ(net(1).LKanE(1, 2).QS.QA.Value, 0.015);
}

TEST_F(Ducts, SizingEndsWithinItsPassesAndClearsAnUnusableDuct)
{
    net(1).dPLBasis = num(4.0);
    for (int i = 1; i <= 2; ++i) net(1).LKanE(1, i).QS.AlterXY = sel(2);
    // An outlet of its own that is far too small: the target is never met,
    // the sizing still ends.
    net(1).LKanOeffE(1, 2).OeffIdentKan = code(1);
    net(1).LKanOeffE(1, 2).QS = round_section(0.05);
    P_LKanSize(1, 1, 2, 0.02);
    EXPECT_GT(net(1).LKanE(1, 1).QS.QA.Value, 0.0);
    EXPECT_LE(f_LKanEffEquivArea(duct(), 2, 4.0), vx::kPi / 4 * 0.0025);
    // Without an inlet area no duct carries air: the sections are cleared.
    net(1).LKanOeffE(1, 1).OeffIdentKan = code(1);
    net(1).LKanOeffE(1, 1).QS.QX = num(0.0);
    P_LKanSize(1, 1, 2, 0.02);
    EXPECT_DOUBLE_EQ(net(1).LKanE(1, 1).QS.QA.Value, 0.0);
    EXPECT_DOUBLE_EQ(net(1).LKanE(1, 2).QS.QA.Value, 0.0);
    // The third section is not in use and keeps its size.
    EXPECT_DOUBLE_EQ(net(1).LKanE(1, 3).QS.QX.Value, 0.2);
}

TEST_F(Ducts, SectionCountFromTheProjectIsBounded)
{
    net(1).LKSubAbs[1] = sel(7);
    EXPECT_EQ(duct().count, 3);
    net(1).LKSubAbs[1] = sel(-2);
    EXPECT_EQ(duct().count, 0);
    EXPECT_TRUE(f_IsUndefined(f_LKanEquivArea(duct(), 2, 4.0)));
}

TEST(DuctLength, OnAutomaticTheFittingsAddTheirLengthBeyondTheHeight)
{
    TLKanE s{};
    s.H = num(2.0);
    s.L = num(9.0);
    s.L.State = 3;
    for (int m = 1; m <= 9; ++m) s.Wid[m].Anz = sel(-1);
    s.Wid[1].Anz = sel(1);
    s.Wid[1].dL = num(1.0);
    s.Wid[1].Win = num(90.0); // a horizontal piece: its whole length
    s.Wid[2].Anz = sel(1);
    s.Wid[2].dL = num(1.0);
    s.Wid[2].Win = num(60.0); // half of it runs along the height
    s.Wid[3].dL = num(5.0);   // not in use
    s.Wid[5].Anz = sel(1);
    s.Wid[5].dL = num(5.0);   // only the fittings 1..4 count
    P_LKanAutoLength(s);
    EXPECT_DOUBLE_EQ(s.L.Value, 3.5);
    s.L = num(9.0);
    s.L.State = 1;
    P_LKanAutoLength(s);
    EXPECT_DOUBLE_EQ(s.L.Value, 9.0);
}

} // namespace

// Convergence of multi-strand installations: every active case ends with
// every heat generator balanced within 0.05 Pa, or resting at exactly zero
// flow where no positive flow balances.
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/compute_all.h"
#include "calc/run/flow_solver.h"
#include "calc/run/iteration.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/notices/notices.h"
#include "run_fixture.h"
#include "ui/progress.h"

#include "support/boiler_families.h"
#include "support/boiler_installations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vx::test::num;
using vx::test::sel;

// Pa: the heat generator's balance after the run, available minus required
// draught at its first section.
double residual(int c, int h)
{
    const TBer& B = BDaten.Ber[c];
    const int first = WerzSectionChains[h].Abgas.Abschnitte[1];
    return B.A[first].PZ - (B.WerzErg[h].PW + B.WerzErg[h].ZuluftBedarf);
}

class Convergence : public vx::test::RunTest {
protected:
    // Every active case converged; each heat generator of the case either
    // balances or rests at zero flow with nothing to draw it.
    static void expect_every_case_balanced()
    {
        int active = 0;
        for (int c = 0; c <= 123; ++c) {
            if (!f_CaseActive(c)) continue;
            ++active;
            const TBer& B = BDaten.Ber[c];
            SCOPED_TRACE(testing::Message() << "case " << c);
            ASSERT_TRUE(B.Berechnet);
            EXPECT_TRUE(B.Konvergiert);
            for (int h = 1; h <= f_WerzCount(); ++h) {
                const int load = f_CaseLoadIndex(c, h);
                if (!f_WerzIsConnected(h) || load < 1) continue;
                SCOPED_TRACE(testing::Message() << "heat generator " << h);
                const double m = B.WerzErg[h].mWerz, r = residual(c, h);
                if (m == 0.0) {
                    // At rest its gas stands uncooled: where the chimney
                    // pushed it back at its lowest flow, that column may draw.
                    if (!vx::heater_rests(c, h)) {
                        EXPECT_LE(r, 0.05);
                    }
                } else {
                    EXPECT_GT(m, 1e-4 * B.Inlet[h].mW[load]); // never a trapped trickle
                    EXPECT_LE(std::fabs(r), 0.05);
                }
            }
        }
        EXPECT_GT(active, 2);
    }
};

TEST_F(Convergence, EveryCaseOfMultiStrandInstallations)
{
    struct Installation {
        int strands, heaters;
        double chimneyD; // m
    };
    for (const Installation& i : {Installation{3, 4, 0.3}, Installation{5, 6, 0.45}}) {
        SCOPED_TRACE(testing::Message() << i.strands << " x " << i.heaters);
        vx::test::gas_boiler_strands(i.strands, i.heaters, i.chimneyD, 3.0);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        EXPECT_TRUE(ResultsValid);
        EXPECT_EQ(BDaten.Fehler, 0);
        expect_every_case_balanced();
        vx::test::reset_engine_project();
        vx::reset_run_state();
    }
}

} // namespace

namespace {

TEST_F(Convergence, RestingBoilerWithoutABalancedFlowEndsAtZero)
{
    // A fan boiler pushes its flue gas through a narrow common line and
    // chimney; where it fires alone, the pressure at the junction of the
    // resting natural-draught boiler is above that of the room: no positive
    // flow through the resting boiler balances.
    vx::test::ProjectBuilder b;
    b.strand(2).chimney(1).air(2, 11).site(200, 258);
    b.sets(60, {vx::test::letters({1}), vx::test::letters({2})});
    b.sets(112, {vx::test::letters({1})}).finish();
    EDaten.KonzepE.Betriebsweise = sel(1);
    EDaten.KonzepE.BetriebsweiseW = sel(1);
    vx::test::pipe_product(EDaten.AKManE[f_SManSetOfLetter(1)], 0.08, 0.05, 0.04);
    TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(1)];
    g.H = g.L = num(4.0);
    for (int v = 1; v <= 3; ++v) {
        if (f_VManSetOfLetter(v) >= 1) vx::test::pipe_product(EDaten.AKManE[f_VManSetOfLetter(v)], 0.1, 0.03, 0.04);
        const int vg = f_VGeoSetOfLetter(v);
        if (vg >= 1) EDaten.AKGeoE[vg].H = EDaten.AKGeoE[vg].L = num(1.0);
    }
    vx::test::ambient(258, 293);
    b.heater(f_WerzSetOfLetter(1), 20, 400, -200, 10, 20); // fan boiler delivering 200 Pa
    b.heater(f_WerzSetOfLetter(2), 20, 400, 5);
    for (int w = 1; w <= 2; ++w) {
        TWerzE& we = EDaten.WerzE[f_WerzSetOfLetter(w)];
        we.mW[2] = num(0.01);
        we.Co2W[2] = num(0.09);
        we.QSAuto = vx::test::yes();
    }
    EDaten.WerzE[f_WerzSetOfLetter(1)].MitGeblaese = vx::test::yes();
    // The room of a positive-pressure boiler gets its supply-air device, as
    // the product rules give it; without one the input check refuses.
    EDaten.LvbE[1].RaumE[1].RZulArtE.Code = 2;
    vx::test::plain_junctions_typed_pairs(3);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const int c = 4; // heat generator 1 fires alone
    ASSERT_TRUE(f_CaseActive(c));
    ASSERT_TRUE(f_WerzActiveInCase(c, 1));
    ASSERT_FALSE(f_WerzActiveInCase(c, 2));
    const TBer& B = BDaten.Ber[c];
    EXPECT_TRUE(B.Konvergiert);
    EXPECT_EQ(B.WerzErg[2].mWerz, 0.0);
    EXPECT_LT(residual(c, 2), 0.0);
    EXPECT_LE(std::fabs(residual(c, 1)), 0.1);
    expect_every_case_balanced();
}

} // namespace

namespace {

// Members of the multi-inlet families (the whole families run in
// bench/multi_inlet_family.cpp): several of these left the firing boiler
// trapped near zero flow in the stepwise iteration. In 5 x 4, D 0.25 m, the
// Newton stage stalled where a resting boiler's draught rises with its flow
// at small flows, in 6 x 4, D 0.20 m, for several boilers of a strand at
// once; in 6 x 5, D 0.20 m, two cases balance only along the firing
// boiler's flow, the others solved at each. In the mixed 3 x 3, D 0.50 m,
// with its outlet fan the steps balanced the sections with the firing stove
// at a trickle. In 5 x 6, D 0.21, 0.22 and 0.24 m, and 6 x 3, D 0.23 m, no
// stage found a balance of case 0 or 1 (or only one with a firing boiler at
// a trickle) until the complementarity solve: there the boilers that cannot
// discharge rest at zero flow. Every active case ends balanced within
// 0.05 Pa, with no firing boiler at a trickle.
TEST_F(Convergence, FamilyMembersBalanceEveryActiveCase)
{
    const vx::test::FamilyMember members[] = {
        {5, 1, 0.45}, {4, 3, 0.30}, {3, 5, 0.35}, {2, 6, 0.25}, {6, 1, 0.40}, {5, 4, 0.25},
        {6, 4, 0.20}, {6, 5, 0.20}, {5, 6, 0.21}, {5, 6, 0.22}, {5, 6, 0.24}, {6, 3, 0.23},
        {3, 3, 0.25, true, false}, {4, 4, 0.30, true, true}, {3, 3, 0.50, true, true},
    };
    for (const vx::test::FamilyMember& m : members) {
        SCOPED_TRACE(testing::Message() << m.strands << " x " << m.heaters << " D " << m.chimneyD
                                        << (m.mixed ? " mixed" : "") << (m.outletFan ? " fan" : ""));
        vx::test::build_member(m);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        const vx::test::CaseTally t = vx::test::tally_run();
        EXPECT_GT(t.active, 2);
        EXPECT_EQ(t.balanced, t.active);
        EXPECT_EQ(t.converged, t.active);
        EXPECT_EQ(t.standstill, 0);
        for (std::size_t i = 0; i < t.unbalanced.size(); ++i)
            ADD_FAILURE() << "case " << t.unbalanced[i] << " left " << t.imbalance[i] << " Pa";
        EXPECT_TRUE(ResultsValid);
        vx::test::reset_engine_project();
        vx::reset_run_state();
    }
}

} // namespace

namespace {

// Five strands of three boilers on a chimney of 0.20 m: where one boiler
// fires, the chimney pushes resting boilers back at every positive flow,
// while at zero flow their uncooled standing gas would draw. They rest at
// zero flow, and the others balance with them at rest.
TEST_F(Convergence, BoilersPushedBackAtTheirLowestFlowRestAtZero)
{
    vx::test::build_member({5, 3, 0.20});
    ASSERT_TRUE(f_ComputeAll(false, ""));
    EXPECT_TRUE(ResultsValid);
    expect_every_case_balanced();
    int standingDraws = 0;
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        for (int h = 1; h <= f_WerzCount(); ++h)
            if (vx::heater_rests(c, h) && BDaten.Ber[c].WerzErg[h].mWerz == 0.0 && residual(c, h) > 0.05)
                ++standingDraws;
    }
    EXPECT_GT(standingDraws, 0);
}

} // namespace

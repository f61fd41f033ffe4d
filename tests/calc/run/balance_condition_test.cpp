// The balance every computed multi-inlet case must reach: each heat
// generator flows with its residual within 0.05 Pa, or rests at zero flow
// with the balance just above zero flow pushing it back; a case that cannot
// reach it is not computed and named under the result types that show it.
#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/run/compute_all.h"
#include "calc/run/evaluation.h"
#include "calc/run/flow_solver.h"
#include "calc/run/iteration.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/results/result_rows.h"
#include "core/files/file_load_save.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "exchange/exchange_service.h"
#include "pages/check_list.h"
#include "run_fixture.h"

#include "support/boiler_families.h"
#include "support/boiler_installations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using vx::test::FamilyMember;
using vx::test::MixedKind;

// The members of the tests that hold the solve to a flow tolerance or to a
// fold found at a chimney diameter, with oil appliances without fan for
// their boilers: the flue gas keeps its temperature at every flow. Behind a
// gas appliance's draught diverter the gas cools as the flow grows, the
// draught over the flow is flatter, and the flows within the balance's
// 0.05 Pa spread wider than those tolerances (0.8 % of the flow at 2 x 2,
// D 0.30 m); its folds lie at other diameters.
FamilyMember oil_boilers(FamilyMember m)
{
    m.kind = vx::test::BoilerKind::OilWithoutFan;
    return m;
}

class BalanceCondition : public vx::test::RunTest {
protected:
    // One step of case c with heat generator h's flow set (kg/s), the others
    // taking theirs as the step gives them.
    static void step_with_flow(int c, int h, double flow)
    {
        auto& it = vx::gIteration;
        it.SecondStage = 1;
        it.FlowSet = {};
        for (int w = 1; w <= f_WerzCount(); ++w) {
            it.FlowSet[w] = 1;
            it.Flow[w] = BDaten.Ber[c].WerzErg[w].mWerz;
        }
        it.Flow[h] = flow;
        vx::iteration_step(c);
        it.SecondStage = 0;
        it.FlowSet = {};
    }
    // One step of case c with every heat generator's flow set (kg/s, index
    // the heat generator).
    static void step_with_flows(int c, const std::vector<double>& flows)
    {
        auto& it = vx::gIteration;
        it.SecondStage = 1;
        it.FlowSet = {};
        for (int w = 1; w <= f_WerzCount(); ++w) {
            it.FlowSet[w] = 1;
            it.Flow[w] = flows[static_cast<std::size_t>(w)];
        }
        vx::iteration_step(c);
        it.SecondStage = 0;
        it.FlowSet = {};
    }
};

// The mixed family is what it says: every heat generator has a data set of
// its own, and the kinds, outputs and fan pressures read back as built.
TEST_F(BalanceCondition, MixedMembersGiveEveryHeatGeneratorItsOwnData)
{
    vx::test::build_member({3, 4, 0.30, true, true});
    std::set<int> sets;
    int fans = 0, minLoads = 0, stoves = 0;
    for (int s = 1; s <= 3; ++s) {
        ASSERT_EQ(f_StrandWerzCount(s), 4);
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(testing::Message() << "strand " << s << " heat generator " << i);
            const int set = f_WerzSetOfLetter(f_WerzNumber(s, i));
            ASSERT_GE(set, 1);
            sets.insert(set);
            const TWerzE& w = EDaten.WerzE[set];
            switch (vx::test::mixed_kind(s, i, 4)) {
            case MixedKind::Stove:
                ++stoves;
                EXPECT_EQ(w.Kategorie.Code, 50);
                EXPECT_DOUBLE_EQ(w.QN[2].Value, 8);
                EXPECT_DOUBLE_EQ(w.PW[2].Value, 12);
                break;
            case MixedKind::OilFanBoiler:
                ++fans;
                EXPECT_EQ(w.Brennstoff.Code, 10);
                EXPECT_EQ(w.MitGeblaese.Code, 2);
                EXPECT_DOUBLE_EQ(w.QN[2].Value, 25);
                EXPECT_DOUBLE_EQ(w.PW[2].Value, -30);
                break;
            case MixedKind::MinLoadBoiler:
                ++minLoads;
                EXPECT_TRUE(f_HeaterHasMinLoad(set));
                EXPECT_DOUBLE_EQ(w.QN[2].Value, 20);
                EXPECT_DOUBLE_EQ(w.PW[2].Value, 5);
                break;
            case MixedKind::GasBoiler:
                EXPECT_EQ(w.MitGeblaese.Code == 2, false);
                EXPECT_DOUBLE_EQ(w.QN[2].Value, 20);
                EXPECT_DOUBLE_EQ(w.PW[2].Value, 5);
                break;
            }
        }
    }
    EXPECT_EQ(sets.size(), 12u);
    EXPECT_EQ(stoves, 3);
    EXPECT_EQ(fans, 2); // strands 1 and 3
    EXPECT_EQ(minLoads, 4);
    EXPECT_EQ(EDaten.KonzepE.SKVVorh.Code, 2);
    // Chimney sections of 2, 3 and 4 m in turn.
    for (int c = 1; c <= f_SchoSectionCount(); ++c)
        EXPECT_DOUBLE_EQ(EDaten.AKGeoE[f_SGeoSetOfLetter(c)].H.Value, 2.0 + (c - 1) % 3) << c;

    // Scaled flows: boilers that share one data set are scaled once.
    vx::test::build_member({2, 3, 0.25, false, false, 1.1});
    EXPECT_EQ(f_WerzSetOfLetter(1), f_WerzSetOfLetter(6));
    EXPECT_NEAR(EDaten.WerzE[f_WerzSetOfLetter(1)].mW[2].Value, 0.011, 1e-12);
}

// Every computed case meets the condition and every other active case is
// named as not computed; a case with a firing heat generator at a trickle is
// not taken while a flowing balance exists.
TEST_F(BalanceCondition, EveryComputedCaseOfGasAndMixedMembersMeetsIt)
{
    const FamilyMember members[] = {
        {3, 4, 0.30}, {5, 3, 0.20}, {5, 6, 0.45}, {6, 4, 0.20},
        {3, 3, 0.30, true, false}, {3, 2, 0.25, true, false}, {4, 4, 0.40, true, true}, {2, 4, 0.35, true, true},
    };
    for (const FamilyMember& m : members) {
        SCOPED_TRACE(testing::Message() << m.strands << " x " << m.heaters << " D " << m.chimneyD
                                        << (m.mixed ? " mixed" : ""));
        vx::test::build_member(m);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        const vx::test::CaseTally t = vx::test::tally_run();
        EXPECT_GT(t.active, 2);
        EXPECT_EQ(t.breached, 0);
        EXPECT_EQ(t.balanced + t.notComputed, t.active);
        EXPECT_EQ(t.standstill, 0);
        for (int c = 0; c <= 123; ++c) {
            if (!f_CaseActive(c)) continue;
            // not computed exactly where the run says so
            EXPECT_EQ(BDaten.Ber[c].Berechnet == 0, vx::gRun.Unbalanced[c] != 0) << c;
        }
        EXPECT_EQ(ResultsValid != 0, t.notComputed == 0);
        vx::test::reset_engine_project();
        fresh_run();
    }
}

// Stressed members, flows scaled up near the narrowest chimney that carries
// them (the bench's stressed family): every active case is a balance by the
// judge or not computed, no firing heat generator trickles, and where one
// that fires rests or its case is not computed, its flow held from 0.05 to
// 3 nominal flows with the others balanced never closes its balance: it
// cannot discharge its flue gas. At 5 x 5 D 0.291 m x1.00, with all at
// nominal load, every boiler flows (boiler 24 at about 0.06 and 25 at about
// 0.26 of their nominal flows, TwoBoilersSharingAStrandsDraughtBothFlow);
// the member holds the run to the judge where two boilers of one strand
// flow little.
TEST_F(BalanceCondition, StressedMembersBalanceOrCannotDischarge)
{
    const FamilyMember members[] = {{4, 6, 0.265, false, false, 1.16},
                                    {5, 5, 0.290, false, false, 1.08},
                                    {6, 5, 0.340, true, true, 1.16},
                                    {5, 5, 0.291}};
    int looked = 0;
    for (const FamilyMember& m : members) {
        SCOPED_TRACE(testing::Message() << m.strands << " x " << m.heaters << " D " << m.chimneyD << " x"
                                        << m.flowScale << (m.mixed ? " mixed" : ""));
        vx::test::build_member(m);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        const vx::test::CaseTally t = vx::test::tally_run();
        EXPECT_GT(t.active, 20);
        EXPECT_EQ(t.breached, 0);
        EXPECT_EQ(t.balanced + t.notComputed, t.active);
        EXPECT_EQ(t.standstill, 0);
        std::vector<int> stuck = t.firingAtRest;
        stuck.insert(stuck.end(), t.unbalanced.begin(), t.unbalanced.end());
        for (const int c : stuck) {
            for (int h = 1; h <= f_WerzCount(); ++h) {
                const double flow = BDaten.Ber[c].WerzErg[h].mWerz;
                if (!f_WerzActiveInCase(c, h) || (BDaten.Ber[c].Berechnet && flow != 0.0)) continue;
                // The sections hold the case computed last: case c is set up
                // again before it is looked at.
                vx::test::set_up_case_again(c);
                double share = 0;
                EXPECT_LT(vx::held_flow_draught(c, h, share), -0.05) << "case " << c << " heat generator " << h << " at " << share;
                ++looked;
            }
        }
        vx::test::reset_engine_project();
        fresh_run();
    }
    EXPECT_GT(looked, 0);
}

// Thirty heat generators of their own kinds in five strands on the narrowest
// chimney, every flow scaled x1.13: in the case of all at nominal load five
// firing boilers rest. The cases that differ from it by one heat generator
// (all but one at nominal load, or one at its minimal load) rest about the
// same ones, a balance no start at the nominal flows reaches; started from
// the split of the nearest computed case, rests kept, or where that falls
// short too from half the nominal flows, every case computes. Cases 6, 50,
// 58 and 82 (all but one heat generator at nominal load, or one at its
// minimal load, since the member computes by the multi-inlet norm) balance
// from half the nominal flows only.
// The member takes about 13 s of one core: VX_STRESSED_MEMBERS=1 runs it.
TEST_F(BalanceCondition, ACaseNextToOneWithRestsStartsFromItsSplit)
{
    if (!std::getenv("VX_STRESSED_MEMBERS")) GTEST_SKIP() << "VX_STRESSED_MEMBERS=1 computes the member (about 13 s)";
    vx::test::build_member({5, 6, 0.20, true, true, 1.13});
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const vx::test::CaseTally t = vx::test::tally_run();
    EXPECT_GT(t.active, 90);
    EXPECT_EQ(t.notComputed, 0) << testing::PrintToString(t.unbalanced);
    EXPECT_EQ(t.breached, 0);
    EXPECT_EQ(t.standstill, 0);
    EXPECT_EQ(t.balanced, t.active);
    // the cases the run's other starts missed
    for (const int c : {6, 14, 23, 50, 58, 82}) {
        ASSERT_TRUE(f_CaseActive(c));
        EXPECT_TRUE(BDaten.Ber[c].Berechnet) << "case " << c;
        vx::test::set_up_case_again(c);
        EXPECT_TRUE(vx::check_case_balance(c).Holds) << "case " << c;
    }
}

// The check itself: a heat generator held at zero flow although the chimney
// draws it there, or one held off its balanced flow, breaks it.
TEST_F(BalanceCondition, ARestThatWouldDrawAndAFlowOffBalanceBreakIt)
{
    vx::test::gas_boiler_strands(2, 2, 0.30, 3.0);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const int c = 1; // all fire at the nominal load
    ASSERT_TRUE(BDaten.Ber[c].Berechnet);
    vx::TBalanceCheck k = vx::check_case_balance(c);
    EXPECT_TRUE(k.Holds);
    EXPECT_LE(k.Left, 0.05);
    EXPECT_EQ(k.Resting, 0);

    const double nominal = BDaten.Ber[c].Inlet[2].mW[2];
    step_with_flow(c, 2, 0.0);
    ASSERT_EQ(BDaten.Ber[c].WerzErg[2].mWerz, 0.0);
    k = vx::check_case_balance(c);
    EXPECT_FALSE(k.Holds);
    EXPECT_EQ(k.Heater, 2);
    EXPECT_EQ(k.Resting, 1);
    EXPECT_GT(k.Left, 0.05);
    // the check leaves the sections at the flows it judged
    EXPECT_EQ(BDaten.Ber[c].WerzErg[2].mWerz, 0.0);

    step_with_flow(c, 2, 1.5 * nominal);
    k = vx::check_case_balance(c);
    EXPECT_FALSE(k.Holds);
    EXPECT_EQ(k.Resting, 0);
    EXPECT_NEAR(k.Left, std::fabs(vx::heater_residual(c, k.Heater)), 1e-9);
}

// Every heat generator at rest is judged on its own: at 1 % of its nominal
// flow with every other at its flow, those at rest at zero with their gas
// standing. Moving all of them at once cools every standing column together
// and lets the chimney draw each less (here by more than 0.3 Pa): the judge
// must give the draw of each alone. A case judged so is solved again from
// its flows with the drawn ones at their nominal flow, and flows again.
TEST_F(BalanceCondition, EachRestingHeatGeneratorIsJudgedAlone)
{
    vx::test::gas_boiler_strands(2, 3, 0.25, 3.0);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const int c = 24; // only boiler 6 fires; the last case, whose set-up the record still holds
    ASSERT_TRUE(f_CaseActive(c) && BDaten.Ber[c].Berechnet);
    ASSERT_FALSE(f_CaseActive(c + 4));
    const TBer& B = BDaten.Ber[c];
    std::vector<double> balanced(7), rested(7), nominal(7);
    for (int h = 1; h <= 6; ++h) {
        balanced[h] = B.WerzErg[h].mWerz;
        nominal[h] = B.Inlet[h].mW[f_CaseLoadIndex(c, h)];
        rested[h] = h == 6 ? balanced[h] : 0.0; // the cold boilers stop
    }
    ASSERT_TRUE(vx::check_case_balance(c).Holds);
    ASSERT_EQ(vx::check_case_balance(c).Resting, 0);

    // By hand, in the judge's order: each cold boiler alone at 1 %, then all at once.
    const auto step = [&](const std::vector<double>& flows) { step_with_flows(c, flows); };
    step(rested);
    step(rested);
    double alone = 0, together = 0;
    int most = 0;
    for (int h = 1; h <= 5; ++h) {
        std::vector<double> probe = rested;
        probe[h] = vx::kRestProbeShare * nominal[h];
        step(probe);
        const double r = vx::heater_residual(c, h);
        if (r > alone) {
            alone = r;
            most = h;
        }
    }
    std::vector<double> all = rested;
    for (int h = 1; h <= 5; ++h) all[h] = vx::kRestProbeShare * nominal[h];
    step(all);
    for (int h = 1; h <= 5; ++h) together = std::max(together, vx::heater_residual(c, h));
    ASSERT_GT(alone, together + 0.3) << "the fixture does not tell the two judgements apart";

    step(rested);
    step(rested);
    const vx::TBalanceCheck k = vx::check_case_balance(c);
    EXPECT_FALSE(k.Holds);
    EXPECT_EQ(k.Resting, 5);
    EXPECT_EQ(k.Drawn, 0b11111u);
    EXPECT_EQ(k.Heater, most);
    EXPECT_NEAR(k.Left, alone, 1e-9);
    for (int h = 1; h <= 6; ++h) EXPECT_EQ(B.WerzErg[h].mWerz, rested[h]) << h; // the sections back at the case's flows

    ASSERT_TRUE(vx::solve_flows_again(c, true, k.Drawn));
    const vx::TBalanceCheck again = vx::check_case_balance(c);
    EXPECT_TRUE(again.Holds) << again.Left;
    EXPECT_EQ(again.Resting, 0);
    // the run's balance again, to within the flows that 0.05 Pa leaves open
    for (int h = 1; h <= 6; ++h) EXPECT_NEAR(B.WerzErg[h].mWerz, balanced[h], 0.1 * nominal[h]) << h;
}

// Balances the earlier stages missed, each found by the solver now.
// Heat generators at rest that the chimney draws at their probe flow while a
// little more flow pushes them back balance at a small flow of their own,
// below the flows the complementarity solve tells from a rest: two everyday
// installations (a fan boiler with two draught-diverter boilers on a liner
// in a shaft; three boilers on a chimney of 80 mm) whose resting boiler was
// drawn by 0.23 and 0.07 Pa and whose case stayed not computed. A firing
// boiler that rests where the stages end: in 5 x 6, D 0.20 m, the boiler
// that fires alone in cases 36 and 88 was left 0.74 and 0.19 Pa off
// balance; along its own flow, the others solved at each, its residual
// changes sign between its nominal flow and 1.3 times it, and the solve of
// all flows together from that root lost the others' balance. A firing
// boiler whose balance lies at a small flow: 4 x 6, D 0.260 m, flows x1.08,
// case 1 (every boiler fires), where boiler 22 balances at 0.07 of its
// nominal flow with every other one flowing, but the starts all ended with
// it at rest (its residual, the others balanced, rises through zero
// between 0.05 and 0.1 of its flow only). In every case named the heat
// generator flows and the judge holds.
TEST_F(BalanceCondition, BalancesTheEarlierStagesMissed)
{
    struct Flows {
        int c, h;   // the case and the heat generator that must flow
        bool fires; // h fires in case c (at least the standstill share), else a small flow
    };
    struct Installation {
        const char* what;
        std::function<void()> build;
        std::vector<Flows> flows;
    };
    const auto open = [](const char* file) {
        return [file] { ASSERT_TRUE(f_LoadFile(std::string(VX_FIXTURES_DIR) + "/solver/" + file, '-', false)); };
    };
    const Installation installations[] = {
        {"liner in a shaft", open("boilers_resting_drawn_liner_in_shaft.vbq"), {{4, 2, false}}},
        {"narrow chimney", open("boilers_resting_drawn_narrow_chimney.vbq"), {{8, 3, false}}},
        {"5 x 6 D 0.20", [] { vx::test::build_member({5, 6, 0.20}); }, {{36, 9, true}, {88, 22, true}}},
        {"4 x 6 D 0.260, flows x1.08", open("firing_boiler_balancing_at_a_small_flow.vbq"), {{1, 22, true}}},
    };
    for (const Installation& i : installations) {
        SCOPED_TRACE(i.what);
        i.build();
        ASSERT_TRUE(f_ComputeAll(false, ""));
        for (const Flows& f : i.flows) {
            SCOPED_TRACE(testing::Message() << "case " << f.c << " heat generator " << f.h);
            ASSERT_TRUE(f_CaseActive(f.c));
            ASSERT_EQ(f_WerzActiveInCase(f.c, f.h), f.fires);
            const TBer& B = BDaten.Ber[f.c];
            EXPECT_TRUE(B.Berechnet);
            const double share = B.WerzErg[f.h].mWerz / B.Inlet[f.h].mW[f_CaseLoadIndex(f.c, f.h)];
            if (f.fires) {
                EXPECT_GE(share, vx::kStandstillShare);
            } else {
                EXPECT_GT(share, 0.0);
                EXPECT_LT(share, 2 * vx::kStandstillShare);
            }
            EXPECT_LE(std::fabs(vx::heater_residual(f.c, f.h)), 0.05);
            vx::test::set_up_case_again(f.c);
            const vx::TBalanceCheck k = vx::check_case_balance(f.c);
            EXPECT_TRUE(k.Holds) << k.Left << " Pa at heat generator " << k.Heater;
            EXPECT_FALSE(vx::case_at_standstill(f.c));
        }
        vx::test::reset_engine_project();
        fresh_run();
    }
}

// A heat generator whose fan holds its flow is never iterated: it keeps its
// nominal flow and the others balance around it. Only the categories whose
// fan can be regulated hold it; a solid-fuel boiler with a fan of another
// category loses the regulated flag when the run derives its inputs and
// balances like any other heat generator. An everyday installation (a fan
// boiler of category 59 marked regulated, beside a boiler at rest, case 8):
// as saved, the boiler's residual with the other balanced stays below
// -1.4 Pa at every flow of its own, so the case has no balance and is not
// computed; with the category a regulated fan belongs to, the boiler stays
// at exactly its nominal flow and draws the resting one.
TEST_F(BalanceCondition, AFanHoldsItsFlowWhereItsCategoryRegulatesIt)
{
    constexpr int kCase = 8, kFan = 2, kFanSet = 1;
    struct Row {
        int category; // of the fan boiler; 0: as saved
        bool held;
    };
    for (const Row& row : {Row{0, false}, Row{50, true}}) {
        SCOPED_TRACE(testing::Message() << "category " << row.category);
        ASSERT_TRUE(f_LoadFile(std::string(VX_FIXTURES_DIR) + "/solver/solid_fuel_fan_boiler_beside_resting_boiler.vbq",
                               '-', false));
        ASSERT_EQ(f_WerzSetOfLetter(kFan), kFanSet);
        ASSERT_TRUE(f_WerzConstMassFlowOfLetter(kFan)); // the file marks its fan regulated
        if (row.category != 0) EDaten.WerzE[kFanSet].Kategorie.Code = EDaten.WerzE[kFanSet].KategorieVorwahl.Code = row.category;
        ASSERT_TRUE(f_ComputeAll(false, ""));
        ASSERT_TRUE(f_CaseActive(kCase));
        ASSERT_TRUE(f_WerzActiveInCase(kCase, kFan));
        EXPECT_EQ(f_WerzConstMassFlowOfLetter(kFan), row.held);
        const TBer& B = BDaten.Ber[kCase];
        EXPECT_EQ(B.Berechnet != 0, row.held);
        const double nominal = B.Inlet[kFan].mW[f_CaseLoadIndex(kCase, kFan)];
        vx::test::set_up_case_again(kCase);
        if (row.held) {
            EXPECT_EQ(B.WerzErg[kFan].mWerz, nominal);
            EXPECT_GT(B.WerzErg[1].mWerz, 0.0); // the resting boiler is drawn
            EXPECT_TRUE(vx::check_case_balance(kCase).Holds);
        } else {
            double share = 0;
            EXPECT_LT(vx::held_flow_draught(kCase, kFan, share, false), -0.05) << "at " << share;
        }
        vx::test::reset_engine_project();
        fresh_run();
    }
}

// Cold boilers near the fold of their balance rest as the one ranking of
// balances chooses, not as the case computed before left them. In 5 x 5,
// flows x1.00, the top boilers 23-25 that do not fire can rest or take in
// air in several balances; which one a case ended in followed the flows of
// the case before, so a chimney 1 mm wider or narrower could rest another
// set for one diameter alone (D 0.300 m: case 8 rested boilers 23 and 24
// between two members resting 24 and 25, case 52 none between two resting
// 24; D 0.307 m: case 8 rested boiler 25 and case 16 none, between members
// resting 24 in both, where the starts missed the balance the cold boilers'
// decisions build; D 0.297 m: case 44 let boiler 24 flow between members
// resting it, and D 0.306 m: case 88 boiler 25, each a cold boiler taking in
// air at under a tenth of its nominal flow where the decisions rest it).
// A cold boiler whose air balances only at the tip of its fold (its draught,
// the others balanced, touches zero within the tolerance and never above)
// rests too: along D each of these cases changes its rests only where such
// a draught turns, case 44 from boilers 24 and 25 to 24 between 0.296 and
// 0.297 m, case 8 from 24 and 25 to 24 between 0.306 and 0.307 m. So do the stressed 4 x 6, flows
// x1.02, where boiler 22 rested at D 0.264 and 0.266 m but took in air at
// the tip of its fold at 0.265 m (case 72), and in case 68 the other way
// round at 0.269-0.271 m. With flows x1.08, at D 0.267 m (case 72) the
// solve built from decisions stalled with boiler 22 at the tip of its fold
// and the case kept the run's balance, in which it flows. Two cold boilers
// of one strand (16 and 17) released together can share its draught, each
// at a small flow at the tip of its fold; which of them then rested
// followed the order they were looked at in and a look within hundredths of
// a pascal, so case 52 rested 16 at D 0.261 and 0.263 m and 16 and 17 at
// 0.262 m (17 pushed down to its lowest flow and rested for good, though
// past its hump it flows), 17 instead of 16 at 0.272 m, and case 56 16
// instead of 17 at 0.266 m (case 52 both). At 0.272 m, case 60 let 22 flow where its
// neighbours rest it: the solve built from decisions gave up when a boiler
// it had released fell back to rest while still drawn. Where only one
// boiler fires (case 16, boiler 4), the first solve of the firing ones
// with every cold one set at rest failed from the sections still holding
// the run's balance, and D 0.266 m kept the run's rests (21 and 24) between
// members resting 22-24. So did cases 36 and 40 of 5 x 6, flows x1.14, at
// D 0.315 m, which let every cold boiler flow between members resting 28
// and 29.
// Of two cold boilers of one strand that the strand's draught cannot both
// carry, the one it draws less alone rests, not the one whose look at the
// tip of its fold, within hundredths of a pascal of zero, came out lower:
// case 52 of 4 x 6, flows x1.00, rested 17 and 23 at D 0.268 m, 17 and 22
// at 0.269 m and 22 alone at 0.270 m, where 16 and 22 rest at all three;
// 5 x 6, flows x1.09, case 76 rested 23 instead of 22 at D 0.316 m; 6 x 5,
// flows x1.00, case 68 rested 30 instead of 29 at D 0.333 m. And 5 x 5,
// flows x1.10, case 92 let 25 flow at D 0.309 m between members resting it
// (the look at the tip of a fold now balances the others within a tenth of
// the balance's tolerance). So case 52
// of 4 x 6 at x1.02, D 0.269-0.271 m, and case 56 at x1.08, D 0.265-0.267
// m, rest 16, not 17, at all three. Each member computed alone, the three
// neighbours agree, the judge holds, and a balance with other rests found
// from a neighbour's split ranks no better than the member's own, unless
// it only rests the other of two cold boilers of one strand.
TEST_F(BalanceCondition, ColdBoilersNearTheFoldRestAlikeAtNeighbouringChimneys)
{
    struct Row {
        int c;
        std::uint32_t rests; // bit h - 1, the same at every diameter
    };
    struct Neighbours {
        vx::test::FamilyMember shape; // its diameter aside
        std::array<double, 3> diameters;
        std::vector<Row> rows;
    };
    vx::test::FamilyMember stressed{4, 6}, stressedMore{4, 6}, crowded{5, 6}, tight{5, 6}, tall{6, 5}, topped{5, 5};
    stressed.flowScale = 1.02;
    stressedMore.flowScale = 1.08;
    crowded.flowScale = 1.14;
    tight.flowScale = 1.09;
    topped.flowScale = 1.10;
    const Neighbours members[] = {
        {{5, 5}, {0.299, 0.300, 0.301}, {{8, 0b11u << 23}, {52, 1u << 23}}},
        {{5, 5}, {0.307, 0.308, 0.309}, {{8, 1u << 23}, {16, 1u << 23}}},
        {{5, 5}, {0.297, 0.298, 0.299}, {{44, 1u << 23}}},
        {{5, 5}, {0.305, 0.306, 0.307}, {{88, 1u << 24}}},
        {stressed, {0.264, 0.265, 0.266}, {{72, 1u << 21}}},
        {stressed, {0.269, 0.270, 0.271}, {{68, 1u << 21}, {52, 1u << 21 | 1u << 15}}},
        {stressedMore, {0.266, 0.267, 0.268}, {{72, 1u << 21}}},
        {stressedMore, {0.261, 0.262, 0.263}, {{52, 0b11u << 21 | 1u << 15}, {60, 0b11u << 21 | 1u << 16}}},
        {stressedMore, {0.265, 0.266, 0.267}, {{52, 1u << 21 | 1u << 15}, {56, 1u << 21 | 1u << 15}, {16, 0b111u << 21}}},
        {crowded, {0.314, 0.315, 0.316}, {{36, 0b11u << 27}, {40, 0b11u << 27}}},
        {stressedMore, {0.271, 0.272, 0.273}, {{52, 1u << 21 | 1u << 15}, {60, 1u << 21}}},
        {{4, 6}, {0.268, 0.269, 0.270}, {{52, 1u << 21 | 1u << 15}}},
        {tight, {0.315, 0.316, 0.317}, {{76, 1u << 27 | 1u << 21}}},
        {tall, {0.332, 0.333, 0.334}, {{68, 1u << 28}}},
        {topped, {0.308, 0.309, 0.310}, {{92, 1u << 24}}},
    };
    const auto at = [](const Neighbours& n, double d) {
        vx::test::FamilyMember m = n.shape;
        m.chimneyD = d;
        return m;
    };
    // The heat generators case c leaves at rest, bit h - 1.
    const auto resting = [](int c) {
        std::uint32_t rests = 0;
        for (int h = 1; h <= f_WerzCount(); ++h)
            if (BDaten.Ber[c].WerzErg[h].mWerz == 0.0) rests |= 1u << (h - 1);
        return rests;
    };
    // Whether the rests a differ from b only in resting the other of two
    // heat generators of one strand (bit h - 1).
    const auto other_of_a_pair = [](std::uint32_t a, std::uint32_t b) {
        const std::uint32_t moved = a ^ b;
        if (std::popcount(moved) != 2 || std::popcount(a) != std::popcount(b)) return false;
        const int first = std::countr_zero(moved) + 1, second = 31 - std::countl_zero(moved) + 1;
        return f_StrandOfWerz(first) == f_StrandOfWerz(second);
    };
    for (const Neighbours& n : members) {
        std::map<double, std::map<int, vx::test::MemberSplit>> splits;
        for (const double d : n.diameters) {
            SCOPED_TRACE(testing::Message() << n.shape.strands << " x " << n.shape.heaters << " D " << d);
            vx::test::build_member(at(n, d));
            ASSERT_TRUE(f_ComputeAll(false, ""));
            for (const Row& row : n.rows) {
                SCOPED_TRACE(testing::Message() << "case " << row.c);
                ASSERT_TRUE(f_CaseActive(row.c) && BDaten.Ber[row.c].Berechnet);
                EXPECT_EQ(resting(row.c), row.rests);
                splits[d][row.c] = vx::test::case_split(row.c);
            }
            vx::test::reset_engine_project();
            fresh_run();
        }
        for (const double d : n.diameters) {
            vx::test::build_member(at(n, d));
            ASSERT_TRUE(f_ComputeAll(false, ""));
            for (const Row& row : n.rows) {
                const double own = vx::case_balance_rank(row.c);
                for (const double other : n.diameters) {
                    if (other == d) continue;
                    SCOPED_TRACE(testing::Message() << "D " << d << " case " << row.c << " from the split at D " << other);
                    if (!vx::test::solve_case_from_split(row.c, splits[other][row.c])) continue;
                    // the same rests: the same balance, within the flows its tolerance leaves open
                    const std::uint32_t rests = resting(row.c);
                    if (rests != row.rests && !other_of_a_pair(rests, row.rests))
                        EXPECT_GE(vx::case_balance_rank(row.c), own) << std::hex << rests;
                }
            }
            vx::test::reset_engine_project();
            fresh_run();
        }
    }
}

// A rest probed alone with the others held at a given split, as the bench
// tells a flip that follows the physics from the run's choice. Held at the
// case's own split the probe is the judge's: each resting boiler pushed
// back within the tolerance, and near the fold exactly where the judge
// says so; held at another split (the other resting boiler lifted to 0.15
// of its nominal flow) the draught moves with it, so the split is what the
// others are held at. Every probe leaves the case's flows and residuals as
// they were, bit for bit.
TEST_F(BalanceCondition, ARestProbedAloneAgreesWithTheJudgeAndLeavesTheCase)
{
    const int c = 8; // 5 x 5, D 0.300 m, flows x1.00: boilers 24 and 25 rest
    vx::test::build_member({5, 5, 0.300});
    ASSERT_TRUE(f_ComputeAll(false, ""));
    vx::test::set_up_case_again(c);
    const vx::TBalanceCheck k = vx::check_case_balance(c);
    ASSERT_TRUE(k.Holds);
    const vx::test::MemberSplit own = vx::test::case_split(c);
    const int n = f_WerzCount();
    std::vector<double> flows(static_cast<std::size_t>(n) + 1), residuals(flows);
    const auto as_it_was = [&](const char* after) {
        for (int h = 1; h <= n; ++h) {
            EXPECT_EQ(BDaten.Ber[c].WerzErg[h].mWerz, flows[h]) << after << ", heat generator " << h;
            EXPECT_EQ(vx::heater_residual(c, h), residuals[h]) << after << ", heat generator " << h;
        }
    };
    vx::probe_draught_alone(c, 24, own); // the sections as every later probe leaves them
    for (int h = 1; h <= n; ++h) {
        flows[h] = BDaten.Ber[c].WerzErg[h].mWerz;
        residuals[h] = vx::heater_residual(c, h);
    }
    int resting = 0;
    for (int h = 1; h <= n; ++h) {
        if (flows[h] != 0.0) continue;
        SCOPED_TRACE(testing::Message() << "heat generator " << h);
        ++resting;
        const double draw = vx::probe_draught_alone(c, h, own);
        EXPECT_LE(draw, 0.05);
        EXPECT_EQ(draw >= -vx::kNearFoldReach, (k.NearFold >> (h - 1) & 1u) != 0) << draw;
        as_it_was("held at its own split");
    }
    EXPECT_EQ(resting, 2);
    vx::test::MemberSplit lifted = own;
    lifted[25] = 0.15;
    const double alone = vx::probe_draught_alone(c, 24, own);
    const double beside = vx::probe_draught_alone(c, 24, lifted);
    ASSERT_TRUE(std::isfinite(alone) && std::isfinite(beside));
    EXPECT_GT(std::fabs(beside - alone), 1e-3) << alone;
    as_it_was("held at another split");
}

// The last-resort start from half the nominal flows, on its own. Where the
// case has a balance it is found from there whatever flows the sections
// held (2 x 3, D 0.25 m, case 24: the firing boiler at its nominal flow,
// the cold ones stopped although the chimney draws them): the judge holds, the sections hold the balance the
// run found, its rests are noted as the flows show them. Where the case has
// none (the solid-fuel boiler of category 59 beside a boiler at rest, case
// 8, held at its nominal flow), it says so and the sections keep, bit for bit, the flows and the
// residuals they held before.
TEST_F(BalanceCondition, TheHalfNominalStartBalancesOrLeavesTheCaseAsItWas)
{
    struct Row {
        const char* what;
        std::function<void()> build;
        int c;
        bool balances;
    };
    const Row rows[] = {
        {"2 x 3 D 0.25, cold boilers stopped", [] { vx::test::gas_boiler_strands(2, 3, 0.25, 3.0); }, 24, true},
        {"solid-fuel boiler without a balance",
         [] {
             ASSERT_TRUE(f_LoadFile(std::string(VX_FIXTURES_DIR) + "/solver/solid_fuel_fan_boiler_beside_resting_boiler.vbq",
                                    '-', false));
         },
         8, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.build();
        ASSERT_TRUE(f_ComputeAll(false, ""));
        const int c = row.c;
        ASSERT_TRUE(f_CaseActive(c));
        const TBer& B = BDaten.Ber[c];
        ASSERT_EQ(B.Berechnet != 0, row.balances);
        const int n = f_WerzCount();
        std::vector<double> run(static_cast<std::size_t>(n) + 1), before(run), residuals(run), nominal(run);
        for (int h = 1; h <= n; ++h) {
            run[h] = B.WerzErg[h].mWerz;
            nominal[h] = B.Inlet[h].mW[f_CaseLoadIndex(c, h)];
            // the firing heat generators at their nominal flow, the others stopped
            before[h] = f_WerzActiveInCase(c, h) ? nominal[h] : 0.0;
        }
        vx::test::set_up_case_again(c);
        step_with_flows(c, before);
        step_with_flows(c, before);
        for (int h = 1; h <= n; ++h) residuals[h] = vx::heater_residual(c, h);
        if (row.balances) ASSERT_FALSE(vx::check_case_balance(c).Holds) << "the stopped flows must break the balance";

        EXPECT_EQ(vx::solve_flows_from_half_nominal(c), row.balances);
        for (int h = 1; h <= n; ++h) {
            SCOPED_TRACE(testing::Message() << "heat generator " << h);
            const double flow = B.WerzErg[h].mWerz;
            if (!row.balances) {
                EXPECT_EQ(flow, before[h]);
                EXPECT_EQ(vx::heater_residual(c, h), residuals[h]);
                continue;
            }
            EXPECT_NEAR(flow, run[h], 0.1 * nominal[h]);
            EXPECT_EQ(vx::heater_rests(c, h), flow == 0.0);
        }
        if (row.balances) {
            const vx::TBalanceCheck k = vx::check_case_balance(c);
            EXPECT_TRUE(k.Holds) << k.Left;
            EXPECT_FALSE(vx::case_at_trickle(c));
        }
        vx::test::reset_engine_project();
        fresh_run();
    }
}

// The complementarity solve on its own: from a standstill of every heat
// generator it finds a balance that the condition accepts, with no firing
// heat generator at a trickle. Where the balance is unique (every boiler
// fires) it is the one the stages found; heat generators that end near
// zero flow rest at exactly zero flow and are noted as resting.
TEST_F(BalanceCondition, TheComplementaritySolveFindsTheBalanceFromAStandstill)
{
    struct Start {
        FamilyMember m;
        int c;
        bool sameFlows; // the balance is unique: the stages' flows again
    };
    const Start starts[] = {
        {{2, 2, 0.30}, 1, true}, {{3, 4, 0.30}, 1, true}, {{3, 3, 0.30, true, false}, 1, false},
        {{3, 3, 0.30, true, false}, 6, false}, {{4, 4, 0.40, true, true}, 6, false}, {{5, 3, 0.20}, -1, false},
    };
    // c = -1: the first computed case with a heat generator at rest
    int resting = 0;
    for (const Start& s : starts) {
        SCOPED_TRACE(testing::Message() << s.m.strands << " x " << s.m.heaters << " D " << s.m.chimneyD
                                        << (s.m.mixed ? " mixed" : "") << " case " << s.c);
        vx::test::build_member(oil_boilers(s.m));
        ASSERT_TRUE(f_ComputeAll(false, ""));
        int c = s.c;
        for (int q = 0; c < 0 && q <= 123; ++q)
            if (f_CaseActive(q) && BDaten.Ber[q].Berechnet && vx::check_case_balance(q).Resting > 0) c = q;
        ASSERT_GE(c, 0);
        ASSERT_TRUE(f_CaseActive(c));
        ASSERT_TRUE(BDaten.Ber[c].Berechnet);
        const TBer& B = BDaten.Ber[c];
        std::vector<double> before;
        for (int h = 1; h <= f_WerzCount(); ++h) before.push_back(B.WerzErg[h].mWerz);
        // every heat generator at a trickle
        auto& it = vx::gIteration;
        it.SecondStage = 1;
        it.FlowSet = {};
        for (int h = 1; h <= f_WerzCount(); ++h) {
            const int load = f_CaseLoadIndex(c, h);
            if (load < 1 || load > 2) continue;
            it.FlowSet[h] = 1;
            it.Flow[h] = 0.001 * B.Inlet[h].mW[load];
        }
        vx::iteration_step(c);
        it.SecondStage = 0;
        it.FlowSet = {};
        ASSERT_FALSE(vx::check_case_balance(c).Holds);

        ASSERT_TRUE(vx::solve_flows_complementarity(c, true));
        const vx::TBalanceCheck k = vx::check_case_balance(c);
        EXPECT_TRUE(k.Holds) << k.Left << " Pa at heat generator " << k.Heater;
        EXPECT_FALSE(vx::case_at_trickle(c));
        resting += k.Resting;
        for (int h = 1; h <= f_WerzCount(); ++h) {
            const int load = f_CaseLoadIndex(c, h);
            if (load < 1 || load > 2) continue;
            const double m = B.WerzErg[h].mWerz;
            const double nominal = B.Inlet[h].mW[load];
            EXPECT_GE(m, 0.0) << h;
            // at rest means exactly zero flow, and is noted as rest
            if (m < vx::kRestProbeShare * nominal) {
                EXPECT_EQ(m, 0.0) << h;
                EXPECT_TRUE(vx::heater_rests(c, h)) << h;
            }
            if (s.sameFlows) {
                EXPECT_NEAR(m, before[static_cast<std::size_t>(h - 1)], 0.01 * nominal) << h;
            }
        }
        vx::test::reset_engine_project();
        fresh_run();
    }
    EXPECT_GT(resting, 0);
}

// The solve from a given split, which the bench uses to look for a second
// balance where a split jumps: started from the flows the run found (each
// heat generator at its own share, whatever its nominal flow), it finds
// that balance again: to 1 % of the nominal flows where nothing else
// carries state from step to step, on the same branch (as the bench judges
// a branch) in mixed members, whose supply air a case solved after its run
// takes as the run left it.
TEST_F(BalanceCondition, TheSolveFromTheRunsOwnSplitFindsItsBalanceAgain)
{
    struct Probe {
        FamilyMember m;
        int c;
    };
    const Probe probes[] = {{{2, 2, 0.30}, 1}, {{3, 3, 0.30, true, false}, 4}, {{2, 4, 0.35, true, true}, 1}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.m.strands << " x " << p.m.heaters << " D " << p.m.chimneyD
                                        << (p.m.mixed ? " mixed" : "") << " case " << p.c);
        vx::test::build_member(oil_boilers(p.m));
        ASSERT_TRUE(f_ComputeAll(false, ""));
        ASSERT_TRUE(BDaten.Ber[p.c].Berechnet);
        const vx::test::MemberSplit own = vx::test::case_split(p.c);
        ASSERT_TRUE(vx::test::solve_case_from_split(p.c, own));
        const vx::test::MemberSplit again = vx::test::case_split(p.c);
        for (int h = 1; h <= f_WerzCount(); ++h)
            EXPECT_NEAR(again[static_cast<std::size_t>(h)], own[static_cast<std::size_t>(h)],
                        p.m.mixed ? 0.5 * vx::test::kDiscontinuity : 0.01)
                << h;
        vx::test::reset_engine_project();
        fresh_run();
    }
}

// A chimney diameter on the millimetre grid is no special point of the
// physics: the residuals of every heat generator at the same flows move
// smoothly through D = x.xxx0 m, with nothing that rounds the diameter to
// whole millimetres (a rounded cross-section, a table read at catalogue
// sizes, a kept value keyed on the diameter shown) jumping there; and the
// balance the run found at the whole millimetre is a balance, as the judge
// has it, a micrometre to either side too. Which of the balances there the
// run takes (which cold boilers rest) is its own choice, not the
// installation's; its verdict and the flows of the firing boilers stay
// (within 1 % of the nominal flow). Case 12 of 4 x 6: only boiler 3 fires and every cold
// boiler draws air, one at 0.025 of its nominal flow; case 4 of 5 x 5: only
// boiler 1 fires and two cold boilers rest, judged at their probe flow.
TEST_F(BalanceCondition, AWholeMillimetreDiameterIsNoSpecialPoint)
{
    struct Probe {
        FamilyMember m;
        int c;
    };
    const Probe probes[] = {{{4, 6, 0.265}, 12}, {{5, 5, 0.300}, 4}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.m.strands << " x " << p.m.heaters << " D " << p.m.chimneyD << " case " << p.c);
        vx::test::build_member(p.m);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        ASSERT_TRUE(BDaten.Ber[p.c].Berechnet);
        std::vector<double> flows(31);
        for (int h = 1; h <= f_WerzCount(); ++h) flows[static_cast<std::size_t>(h)] = BDaten.Ber[p.c].WerzErg[h].mWerz;
        // the residuals at those flows, the judge's verdict on them, and the
        // draught at the chimney's foot, at D - 1 um, D and D + 1 um
        std::vector<double> residuals[3], left(3), draught(3);
        std::vector<bool> holds(3);
        // what the run itself gave there: its verdict and the split of case c
        std::vector<long long> verdicts(3);
        std::vector<vx::test::MemberSplit> splits(3);
        for (int k = 0; k < 3; ++k) {
            FamilyMember at = p.m;
            at.chimneyD += (k - 1) * 1e-6;
            vx::test::reset_engine_project();
            fresh_run();
            vx::test::build_member(at);
            ASSERT_TRUE(f_ComputeAll(false, ""));
            verdicts[static_cast<std::size_t>(k)] = vx::run_verdict();
            splits[static_cast<std::size_t>(k)] = vx::test::case_split(p.c);
            vx::test::set_up_case_again(p.c);
            step_with_flows(p.c, flows);
            step_with_flows(p.c, flows);
            for (int h = 1; h <= f_WerzCount(); ++h) residuals[k].push_back(vx::heater_residual(p.c, h));
            draught[static_cast<std::size_t>(k)] = BDaten.Ber[p.c].PZ;
            const vx::TBalanceCheck judged = vx::check_case_balance(p.c);
            holds[static_cast<std::size_t>(k)] = judged.Holds;
            left[static_cast<std::size_t>(k)] = judged.Left;
        }
        // A micrometre moves a residual by about 1e-4 Pa; a step at the
        // grid point would stand out of the line through its neighbours.
        constexpr double kSmooth = 1e-3; // Pa
        for (std::size_t h = 0; h < residuals[1].size(); ++h) {
            EXPECT_NEAR(residuals[0][h], residuals[1][h], kSmooth) << "heat generator " << h + 1;
            EXPECT_NEAR(residuals[2][h], residuals[1][h], kSmooth) << "heat generator " << h + 1;
            EXPECT_NEAR(residuals[1][h], 0.5 * (residuals[0][h] + residuals[2][h]), 0.1 * kSmooth) << "heat generator " << h + 1;
        }
        EXPECT_NEAR(draught[1], 0.5 * (draught[0] + draught[2]), 0.1 * kSmooth);
        EXPECT_TRUE(holds[1]);
        EXPECT_EQ(holds[0], holds[1]);
        EXPECT_EQ(holds[2], holds[1]);
        EXPECT_NEAR(left[0], left[1], kSmooth);
        EXPECT_NEAR(left[2], left[1], kSmooth);
        // The run may rest other cold boilers a micrometre off; what it
        // gives the firing ones and the verdict stay.
        EXPECT_EQ(verdicts[0], verdicts[1]);
        EXPECT_EQ(verdicts[2], verdicts[1]);
        for (int h = 1; h <= f_WerzCount(); ++h) {
            if (!f_WerzActiveInCase(p.c, h)) continue;
            const std::size_t i = static_cast<std::size_t>(h);
            EXPECT_NEAR(splits[0][i], splits[1][i], 0.01) << "heat generator " << h;
            EXPECT_NEAR(splits[2][i], splits[1][i], 0.01) << "heat generator " << h;
        }
        vx::test::reset_engine_project();
        fresh_run();
    }
}

// A not-computed case of every case kind is named in the notice lists of
// the result types that show it, and in no other list.
TEST_F(BalanceCondition, NotComputedCasesAreNamedUnderTheirResultTypes)
{
    vx::test::gas_boiler_strands(2, 3, 0.30, 3.0);
    ASSERT_FALSE(f_IsEFBCalc());
    struct Kind {
        int c;
        std::set<int> types;
    };
    const Kind kinds[] = {
        {0, {5}},      {1, {1, 6, 7, 8, 12}}, {2, {2}},      {4, {3, 9}},   {5, {4, 9}},
        {6, {10}},     {7, {11, 15}},         {84, {3, 9}},  {86, {10}},    {123, {11, 15}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(testing::Message() << "case " << k.c);
        vx::reset_notices_state();
        vx::gRun.Unbalanced = {};
        vx::gRun.Unbalanced[k.c] = 1;
        vx::gRun.Imbalance[k.c] = 0.8;
        vx::note_unbalanced_cases();
        const std::string named = "M92395 " + std::to_string(k.c) + " ";
        for (int t = 0; t <= 40; ++t)
            EXPECT_EQ(f_HinweisText(t, false).find(named) != std::string::npos, k.types.count(t) == 1) << t;
    }
}

} // namespace

namespace {

// The overview's verdict line as the printout and the headless output show
// it: +1 "met", -1 "not met", 0 none.
int printed_verdict()
{
    for (const std::string& line : ResultLists[result_type::Overview][0]) {
        if (line.rfind("*DT;;#+1;", 0) == 0) return 1;
        if (line.rfind("*DT;;#-1;", 0) == 0) return -1;
    }
    return 0;
}

// One verdict everywhere: the job answer's ERG, the overview's grade that
// the result page, the printout and the headless output show, and its
// printed verdict line agree for every member of the gas and the mixed
// family; a heat generator that fires and passes no flow is named under
// its case and fails the verdict.
TEST_F(BalanceCondition, TheJobAnswerThePageAndThePrintoutGiveOneVerdict)
{
    std::vector<FamilyMember> members;
    for (int s = 2; s <= 5; ++s)
        for (int h = 1; h <= 6; ++h)
            for (double d : {0.20, 0.30, 0.45}) members.push_back({s, h, d});
    for (const FamilyMember& m : vx::test::mixed_family())
        if (m.chimneyD == 0.25 || m.chimneyD == 0.40) members.push_back(m);
    int compared = 0, notMet = 0, blocked = 0;
    for (const FamilyMember& m : members) {
        SCOPED_TRACE(testing::Message() << m.strands << " x " << m.heaters << " D " << m.chimneyD
                                        << (m.mixed ? " mixed" : ""));
        vx::test::build_member(m);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        if (!ResultsValid) continue;
        AutomatCheckList.clear();
        P_ResetAutomatResult();
        P_CollectAutomatResult();
        const int verdict = vx::run_verdict();
        ++compared;
        notMet += verdict < 0 ? 1 : 0;
        EXPECT_NE(verdict, 0);
        EXPECT_EQ(AutomatGrades[kErg], verdict);
        EXPECT_EQ(ResultGrades[result_type::Overview] > 0 ? 1 : ResultGrades[result_type::Overview] < 0 ? -1 : 0, verdict);
        EXPECT_EQ(printed_verdict(), verdict);
        for (const vx::TBlockedHeater& b : vx::blocked_firing_heaters()) {
            ++blocked;
            EXPECT_EQ(verdict, -1);
            EXPECT_EQ(AutomatGrades[kErgP], -1);
            // "M92396 <case>: <heat generator> (<residual>), ..."
            const std::string named = std::to_string(b.Case) + ": " + std::string(1, f_DigitChar(b.Heater)) + " (";
            EXPECT_NE(f_HinweisText(0, false).find(named), std::string::npos) << named;
            for (int t : vx::result_types_of_case(b.Case))
                EXPECT_NE(f_HinweisText(t, false).find(named), std::string::npos) << named << " type " << t;
        }
        vx::test::reset_engine_project();
        fresh_run();
    }
    EXPECT_GT(compared, 60);
    EXPECT_GT(blocked, 0); // the narrow chimneys leave boilers that cannot discharge
    RecordProperty("compared", compared);
    RecordProperty("not_met", notMet);
    RecordProperty("blocked", blocked);
}

} // namespace

namespace {

// Firing heat generators of case c at rest (zero flow).
int firing_at_rest(int c)
{
    int n = 0;
    for (int h = 1; h <= f_WerzCount(); ++h)
        if (f_WerzActiveInCase(c, h) && f_WerzIsConnected(h) && BDaten.Ber[c].WerzErg[h].mWerz == 0.0) ++n;
    return n;
}

// A member's shape, diameter and flow scale, for a failure's trace.
std::string member_trace(const FamilyMember& m)
{
    return (testing::Message() << m.strands << " x " << m.heaters << " D " << m.chimneyD << " x" << m.flowScale)
        .GetString();
}

// The member built and computed; true when the run computed case c.
bool member_case_computed(const FamilyMember& m, int c)
{
    vx::test::build_member(m);
    return f_ComputeAll(false, "") && BDaten.Ber[c].Berechnet;
}

// Members where the stages ended in a balance with a firing boiler at rest
// although one exists in which it flows (gas 4 x 6 off the grid: boilers 10
// and 11 of one strand share its draught, and a balance lets both flow), or
// left a case not computed although a balance exists with a boiler at rest
// (mixed 3 x 4 off the grid, past the fold of boiler 11's flowing balance:
// with the others balanced its draught falls short at every flow). The run
// takes the balance in which more firing heat generators flow; the one it
// passed over is still there, and ranks behind. The look along the held
// flow that the bench takes at every resting boiler tells the two apart.
TEST_F(BalanceCondition, NoBoilerRestsWhileABalanceLetsItFlow)
{
    struct Member {
        FamilyMember m;
        int c, h;
        bool flows; // heat generator h flows in the run's balance, else rests
    };
    const Member members[] = {
        {{4, 6, 0.20195}, 1, 11, true},
        {{3, 4, 0.2125, true, false}, 35, 11, false},
    };
    for (const Member& t : members) {
        SCOPED_TRACE(testing::Message() << t.m.strands << " x " << t.m.heaters << " D " << t.m.chimneyD
                                        << (t.m.mixed ? " mixed" : "") << " case " << t.c);
        vx::test::build_member(oil_boilers(t.m));
        ASSERT_TRUE(f_ComputeAll(false, ""));
        const vx::test::CaseTally tally = vx::test::tally_run();
        EXPECT_EQ(tally.notComputed, 0);
        EXPECT_EQ(tally.balanced, tally.active);
        const TBer& B = BDaten.Ber[t.c];
        ASSERT_TRUE(B.Berechnet);
        EXPECT_LE(vx::gIteration.BalanceLeft[t.c], 0.05);
        const double nominal = B.Inlet[t.h].mW[f_CaseLoadIndex(t.c, t.h)];
        if (t.flows) {
            EXPECT_GT(B.WerzErg[t.h].mWerz, vx::kStandstillShare * nominal);
            const int chosen = firing_at_rest(t.c);
            // The balance with it at rest exists beside it.
            vx::test::MemberSplit split = vx::test::case_split(t.c);
            split[static_cast<std::size_t>(t.h)] = 0.0;
            ASSERT_TRUE(vx::test::solve_case_from_split(t.c, split));
            EXPECT_EQ(BDaten.Ber[t.c].WerzErg[t.h].mWerz, 0.0);
            EXPECT_GT(firing_at_rest(t.c), chosen);
        } else {
            EXPECT_EQ(B.WerzErg[t.h].mWerz, 0.0);
            EXPECT_TRUE(vx::heater_rests(t.c, t.h));
        }
        // Its flow held from 0.05 to 3 nominal flows, the others balanced:
        // at rest beside a flowing balance its draught comes within the
        // tolerance of its need at some flow; past the fold it falls short
        // at every flow.
        double share = 0;
        const double most = vx::held_flow_draught(t.c, t.h, share);
        if (t.flows) {
            EXPECT_GE(most, -0.05) << share;
        } else {
            EXPECT_LT(most, -0.05) << share;
        }
        vx::test::reset_engine_project();
        fresh_run();
    }
}

// Two boilers of the last strand, stressed, share its draught: a balance
// rests one and lets the other take the spare draught (about 0.1-0.35
// nominal flows), and another lets both flow, the one at rest before now
// taking most of it or little. Lifting the resting one alone to its nominal
// flow falls back to the first (the other still takes the draught), and so
// does its own flow held with the others balanced. The run moves the two
// together and takes the balance in which both flow; the one with the
// first at rest exists beside it and ranks behind. In the third and fourth
// members the flowing balance is found with the partner a little below the
// standstill share (4.8 %), where it also closes within the tolerance at
// that share, and is taken so. In the fifth three boilers of the strand
// share its draught: in the balance with boiler 23 at rest, 22 and 24 each
// take about a quarter of their nominal flow; in the one in which all three
// flow each takes a little (about 0.09, 0.19 and 0.09), which a start with
// only 22 giving way misses: 24 gives way as well. In the last both boilers
// 24 and 25 rest in the case's first balance; the starts find one with 24
// flowing and 25 at rest, and the balance in which both flow (24 about
// 0.06, 25 about 0.26) lies within reach of that one only. In the gas
// 2 x 9 member with long floors (every boiler firing, case 0) boilers 12,
// 13, 15 and 16 of the second strand take its spare draught (about 0.3-0.5
// nominal flows) in the balance with 14 at rest; at its probe flow with
// theirs held the chimney pushes 14 back by 3.8 Pa, with them at half
// their flows it draws it, and in the balance in which all five flow each
// takes a little (14 and 13 about 0.24, 15 about 0.13). In the mixed 7 x 3
// member with long floors (every heat generator firing, case 1) boilers 16
// and 17 of the sixth strand take its draught (about 0.71 and 0.45 nominal
// flows) with 18 at rest, which the chimney pushes back by 6.6 Pa at their
// flows and still by 4.5 Pa with both at half their flows; with both at
// their probe flows it is drawn, and in the balance in which all three
// flow each takes a little (about 0.14, 0.19 and 0.39): 16, above half its
// nominal flow, gives way as well.
TEST_F(BalanceCondition, TwoBoilersSharingAStrandsDraughtBothFlow)
{
    struct Member {
        FamilyMember m;
        int rests, partner; // heat generators: at rest in the other balance, and the one taking its draught
        int c = 1;          // the case; 1: every boiler fires at its nominal load
    };
    FamilyMember floors{2, 9, 0.3053, false, false, 1.13};
    floors.piping = vx::test::Piping::LongFloors;
    FamilyMember stoves{7, 3, 0.3161, true, false, 0.93};
    stoves.piping = vx::test::Piping::LongFloors;
    stoves.stovesOnOddStrands = true;
    const Member members[] = {
        {{4, 6, 0.263, false, false, 1.02}, 23, 24},
        {{5, 5, 0.290, false, false, 1.00}, 25, 24},
        {{4, 6, 0.266, false, false, 1.02}, 23, 22},
        {{5, 5, 0.293, false, false, 1.00}, 25, 24},
        {{4, 6, 0.264, false, false, 1.14}, 23, 22},
        {{5, 5, 0.291, false, false, 1.00}, 25, 24},
        {floors, 14, 13, 0},
        {stoves, 18, 17},
    };
    for (const Member& t : members) {
        SCOPED_TRACE(member_trace(t.m));
        const int c = t.c;
        ASSERT_TRUE(member_case_computed(t.m, c));
        const TBer& B = BDaten.Ber[c];
        EXPECT_EQ(firing_at_rest(c), 0);
        EXPECT_FALSE(vx::case_at_standstill(c));
        EXPECT_LE(vx::gIteration.BalanceLeft[c], 0.05);
        for (const int h : {t.rests, t.partner})
            EXPECT_GT(B.WerzErg[h].mWerz, vx::kStandstillShare * B.Inlet[h].mW[2]) << "heat generator " << h;
        const double rank = vx::case_balance_rank(c);
        // The balance with the first at rest, the partner taking its flow.
        vx::test::MemberSplit split = vx::test::case_split(c);
        split[static_cast<std::size_t>(t.partner)] += split[static_cast<std::size_t>(t.rests)];
        split[static_cast<std::size_t>(t.rests)] = 0.0;
        ASSERT_TRUE(vx::test::solve_case_from_split(c, split));
        EXPECT_EQ(BDaten.Ber[c].WerzErg[t.rests].mWerz, 0.0);
        EXPECT_GT(vx::case_balance_rank(c), rank);
        vx::test::reset_engine_project();
        fresh_run();
    }
}

// Members where the starts find a better balance than the case's first
// one, resting other firing boilers, and a firing boiler at rest in both
// has a balance along its own flow only from the better one. Gas 2 x 9, D
// 0.3053 m (off the millimetre grid), every flow x1.13, chimney sections of
// 25, 1 and 3 m, connecting pieces 4 m long on common lines of 0.3 m: in
// case 1 the first balance rests boilers 11, 13, 15 and 16 of the second
// strand, the starts find one with 16 flowing. Followed from the first,
// boiler 11's flow stops 16 again (a balance with three at rest that ranks
// behind); from the better one it closes at about 0.6 of its nominal flow
// with 12, 14 and 16 still flowing, and only 13 and 15 rest. The balance
// with it at rest exists beside and ranks behind.
TEST_F(BalanceCondition, AFiringBoilerAtRestIsFollowedFromTheBetterBalanceToo)
{
    struct Member {
        FamilyMember m;
        int c, flows, restsBefore; // case, the boiler that flows now, the firing ones at rest before
    };
    const auto floors = [](double d, double scale) {
        FamilyMember m{2, 9, d, false, false, scale};
        m.piping = vx::test::Piping::LongFloors;
        return m;
    };
    const Member members[] = {{floors(0.3053, 1.13), 1, 11, 3}};
    for (const Member& t : members) {
        SCOPED_TRACE(member_trace(t.m));
        ASSERT_TRUE(member_case_computed(t.m, t.c));
        const TBer& B = BDaten.Ber[t.c];
        EXPECT_LT(firing_at_rest(t.c), t.restsBefore);
        EXPECT_GT(B.WerzErg[t.flows].mWerz, vx::kStandstillShare * B.Inlet[t.flows].mW[2]);
        EXPECT_FALSE(vx::case_at_trickle(t.c));
        EXPECT_LE(vx::gIteration.BalanceLeft[t.c], 0.05);
        vx::test::set_up_case_again(t.c);
        EXPECT_TRUE(vx::check_case_balance(t.c).Holds);
        const double rank = vx::case_balance_rank(t.c);
        // The balance with it at rest: its flow to its strand's neighbours.
        vx::test::MemberSplit split = vx::test::case_split(t.c);
        const auto at = [&](int h) -> double& { return split[static_cast<std::size_t>(h)]; };
        at(t.flows - 1) += 0.5 * at(t.flows);
        at(t.flows + 1) += 0.5 * at(t.flows);
        at(t.flows) = 0.0;
        ASSERT_TRUE(vx::test::solve_case_from_split(t.c, split));
        EXPECT_EQ(BDaten.Ber[t.c].WerzErg[t.flows].mWerz, 0.0);
        EXPECT_GT(vx::case_balance_rank(t.c), rank);
        vx::test::reset_engine_project();
        fresh_run();
    }
}

} // namespace

// Members whose stepwise iteration ends a case with a firing boiler trickling
// below the standstill share, a balance that the starts from the nominal and
// the neighbouring flows pass by. Off the millimetre grid, chimney sections
// of 1 m under a 25 m top, connecting pieces 0.3 and 5 m long: the case's
// own flows, closed once more, give a balance in which the boiler flows
// above the share or rests at zero flow. Before, the trickle was taken as
// the case's balance. In gas 3 x 7 (boilers 5 and 10 trickling beside 12
// and 19 at rest) and mixed 2 x 9 (boiler 14 beside 5 at rest) the solve
// from the own flows leaves the trickle too: held just above the share,
// the others balanced, boiler 10 balances there and 5 rests, and boiler 14
// of the mixed one, pushed back there, rests.
TEST_F(BalanceCondition, AFiringBoilerLeftTricklingIsClosedFromTheCasesOwnFlows)
{
    struct Member {
        FamilyMember m;
        int c, trickled; // case, the boiler that trickled
    };
    const auto tall = [](int strands, int heaters, double d, double scale, bool mixed = false) {
        FamilyMember m{strands, heaters, d, mixed, false, scale};
        m.piping = vx::test::Piping::TallTop;
        return m;
    };
    const Member members[] = {{tall(2, 9, 0.3239, 0.97), 1, 5},
                              {tall(2, 9, 0.2987, 1.09), 1, 3},
                              {tall(3, 7, 0.2353, 1.17), 1, 10},
                              {tall(2, 9, 0.3117, 1.09, true), 42, 14}};
    for (const Member& t : members) {
        SCOPED_TRACE(member_trace(t.m));
        ASSERT_TRUE(member_case_computed(t.m, t.c));
        const TBer& B = BDaten.Ber[t.c];
        EXPECT_FALSE(vx::case_at_trickle(t.c));
        const double m = B.WerzErg[t.trickled].mWerz;
        EXPECT_TRUE(m == 0.0 || m > vx::kStandstillShare * B.Inlet[t.trickled].mW[2]) << m;
        EXPECT_LE(vx::gIteration.BalanceLeft[t.c], 0.05);
        vx::test::set_up_case_again(t.c);
        EXPECT_TRUE(vx::check_case_balance(t.c).Holds);
        vx::test::reset_engine_project();
        fresh_run();
    }
}

// Mixed 2 x 9 off the millimetre grid with the tall piping: in case 18 the
// stages end with cold boiler 4 and firing boiler 14 at rest, a balance by
// the judge. The search for a balance in which 14 flows takes one that the
// judge refuses and must give the case's own flows back. The balance check
// inside it ended the search's hold on the flows, so that the way back
// stepped the sections from their stepwise start values: boiler 4 came back
// at 0.02 and boiler 14 at 0.002 of their nominal flows, a firing boiler
// trickling, reported as the case's balance.
TEST_F(BalanceCondition, ARejectedSearchGivesTheCasesOwnFlowsBack)
{
    FamilyMember m{2, 9, 0.2987, true, false, 1.17};
    m.piping = vx::test::Piping::TallTop;
    constexpr int c = 18, cold = 4, firing = 14;
    SCOPED_TRACE(member_trace(m));
    ASSERT_TRUE(member_case_computed(m, c));
    const TBer& B = BDaten.Ber[c];
    EXPECT_FALSE(vx::case_at_trickle(c));
    EXPECT_EQ(B.WerzErg[cold].mWerz, 0.0);
    EXPECT_TRUE(B.WerzErg[firing].mWerz == 0.0 || B.WerzErg[firing].mWerz > vx::kStandstillShare * B.Inlet[firing].mW[2])
        << B.WerzErg[firing].mWerz;
    EXPECT_LE(vx::gIteration.BalanceLeft[c], 0.05);
    vx::test::set_up_case_again(c);
    const vx::TBalanceCheck k = vx::check_case_balance(c);
    EXPECT_TRUE(k.Holds);
    // The search again from the case's balance: where it takes none, every
    // flow is the case's own, to the bit.
    const vx::test::MemberSplit before = vx::test::case_split(c);
    if (!vx::seek_flowing_balance(c, true, k.NearFold)) {
        const vx::test::MemberSplit after = vx::test::case_split(c);
        for (int h = 1; h <= f_WerzCount(); ++h)
            EXPECT_EQ(after[static_cast<std::size_t>(h)], before[static_cast<std::size_t>(h)]) << "heat generator " << h;
    }
    vx::test::reset_engine_project();
    fresh_run();
}

// Mixed 10 x 3 off the millimetre grid with an outlet fan over a wide
// chimney, 25 m and 1 m sections: in case 0 every heat generator fires and
// the fan draws boiler 2 up to the limit that a fan at the chimney sets
// every flow, ten nominal flows, where its residual with the others
// balanced is still about +3.9 Pa; along its whole flow it never reaches
// zero. No balance exists: the case is not computed, its notice names
// boiler 2 and the balance left. A balance taken past the limit (the
// boiler's draught read at a load beyond the flow the sections carry)
// would be no balance.
TEST_F(BalanceCondition, AFanBoilerDrawnAtItsFlowLimitLeavesTheCaseNotComputed)
{
    FamilyMember m{10, 3, 0.4039, true, true, 0.97};
    m.piping = vx::test::Piping::LongFloors;
    m.stovesOnOddStrands = true;
    constexpr int c = 0, drawn = 2;
    SCOPED_TRACE(member_trace(m));
    vx::test::build_member(m);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const TBer& B = BDaten.Ber[c];
    EXPECT_FALSE(B.Berechnet);
    EXPECT_EQ(vx::gIteration.BalanceHeater[c], drawn);
    EXPECT_NEAR(vx::gRun.Imbalance[c], 3.9, 0.1);
    EXPECT_NEAR(B.WerzErg[drawn].mWerz / B.Inlet[drawn].mW[f_CaseLoadIndex(c, drawn)], 10.0, 1e-9);
    vx::test::reset_engine_project();
    fresh_run();
}

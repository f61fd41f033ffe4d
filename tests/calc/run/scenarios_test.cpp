#include "calc/record/result_index.h"
#include "calc/run/compute_all.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/record/load_cases.h"
#include "calc/run/evaluation.h"
#include "calc/run/iteration.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "run_fixture.h"
#include "ui/progress.h"

#include "run_projects.h"
#include "support/boiler_installations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using vx::test::num;
using vx::test::sel;

class Scenario : public vx::test::RunTest {};

using vx::test::two_oil_boilers;


TEST_F(Scenario, B_TwoOilBoilersOnOneStrand)
{
    two_oil_boilers();
    ASSERT_FALSE(f_IsEFBCalc());
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
    // The case set of two heat generators without minimal load: both at
    // nominal load (1), case 0 (temperature variant, computed last), and
    // each alone (4, 8).
    std::vector<int> computed;
    for (int c = 0; c <= 123; ++c)
        if (BDaten.Ber[c].Berechnet) computed.push_back(c);
    EXPECT_EQ(computed, (std::vector<int>{0, 1, 4, 8}));
    for (int c : computed) {
        const TBer& b = BDaten.Ber[c];
        SCOPED_TRACE(c);
        // Every flue section balances: available equals required draught.
        EXPECT_TRUE(b.Konvergiert);
        EXPECT_LE(f_MaxSectionChange(c), 0.05);
        EXPECT_NE(b.ItemNote[grade_index::PressureCondition][1], 0);
        EXPECT_FALSE(f_IsUndefined(b.ItemErg[result_index::PressureCondition][1]));
    }
    // Both firing: the common line carries the sum of both flows.
    const TBer& b1 = BDaten.Ber[1];
    const int first1 = WerzSectionChains[1].Abgas.Abschnitte[1];
    const int first2 = WerzSectionChains[2].Abgas.Abschnitte[1];
    const int foot = AKItemSections[1].Nr[1];
    EXPECT_GT(b1.A[first1].m, 0.0);
    EXPECT_GT(b1.A[first2].m, 0.0);
    EXPECT_NEAR(b1.A[foot].m, b1.A[first1].m + b1.A[first2].m, 1e-12);
    for (int w = 1; w <= 2; ++w) {
        EXPECT_DOUBLE_EQ(b1.MWerzNenn[w], w == 1 ? 0.012 : 0.010);
        EXPECT_EQ(b1.MWerzNote[w], f_GradeOfValue('X', true, b1.MWerzTat[w] / b1.MWerzNenn[w]));
        EXPECT_NE(b1.MWerzNote[w], 0);
    }
    // Multi-inlet minimum velocity of the flue items.
    EXPECT_DOUBLE_EQ(b1.ItemErg[result_index::MinimumVelocity][1], vx::kMultiInletMinVelocity);
    // The backflow check of each heat generator is graded.
    for (int k = 1; k <= 2; ++k)
        for (int j = 0; j <= 1; ++j) EXPECT_NE(BDaten.RueckstromNote(k, j), 0);
}

// Scenario C: one boiler with a draught stabiliser at the chimney foot.
class StabiliserScenario : public Scenario {
protected:
    static void project(double pw)
    {
        vx::test::gas_boiler_with_stabiliser(pw);
        UserCfg.DruErgAuchOhneNL.Code = 2;
    }
    // How often list i holds a twin-copy notice (first kind 92377..92383,
    // second kind 92367..92373); the general notices of the run are others.
    static int twin_notices(int i, std::int64_t number = 0)
    {
        const THinweis& h = HinweisListen[i];
        int n = 0;
        for (int k = 1; k <= h.Count; ++k) {
            const std::int64_t m = h.Numbers[k];
            if (number != 0 ? m == number : (m >= 92367 && m <= 92383)) ++n;
        }
        return n;
    }
};

TEST_F(StabiliserScenario, C_StabiliserStaysClosedWhereThePressureConditionFails)
{
    project(80); // the boiler needs more draught than the chimney gives
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
    ASSERT_TRUE(f_CaseActive(2));
    EXPECT_LT(BDaten.Ber[0].ItemNote[grade_index::PressureCondition][1], 1);
    EXPECT_NE(NoStabCases.find(f_DigitChar(0)), std::string::npos);
    // The secondary-air case shows its twin's values.
    const TBer& b0 = BDaten.Ber[0];
    const TBer& b2 = BDaten.Ber[2];
    EXPECT_DOUBLE_EQ(b2.PZ, b0.PZ);
    EXPECT_DOUBLE_EQ(b2.ItemErg[result_index::Draught][1], b0.ItemErg[result_index::Draught][1]);
    EXPECT_EQ(b2.ItemNote[grade_index::PressureCondition][1], b0.ItemNote[grade_index::PressureCondition][1]);
    EXPECT_EQ(b2.MitNL, 0);
    // Notice 92377 + 2 x 2 (no existing shaft) + 2 (nominal load) under the
    // result type of case 2; none for the temperature variant 10.
    EXPECT_EQ(twin_notices(f_ResultTypeOfCase(2)), 1);
    EXPECT_EQ(twin_notices(f_ResultTypeOfCase(2), 92383), 1);
    EXPECT_EQ(vx::gRun.NoticeFlags[1], 1);
    EXPECT_EQ(twin_notices(f_ResultTypeOfCase(10)), 0);
}

TEST_F(StabiliserScenario, C_NoNoticeWhenTheUserDoesNotAskForIt)
{
    project(80);
    UserCfg.DruErgAuchOhneNL.Code = 1;
    ASSERT_TRUE(f_ComputeAll(false, ""));
    EXPECT_DOUBLE_EQ(BDaten.Ber[2].PZ, BDaten.Ber[0].PZ);
    for (int i = 0; i <= 40; ++i) EXPECT_EQ(twin_notices(i), 0) << i;
    EXPECT_EQ(vx::gRun.NoticeFlags[1], 0);
}

TEST_F(StabiliserScenario, C_SecondaryAirOpensAndAStalledCaseTakesItsTwin)
{
    project(5);
    // The stall test of the iteration is reported through StallCases; the
    // run reads it after the case loop, in the progress step of the twin
    // copies. Case 2 is marked stalled there.
    bool marked = false;
    double mNL = 0;
    vx::gProgress.PendingInput = [&] {
        // Case 13, the last of the loop, has been set up (as an inactive
        // existing-shaft case without shaft products it has no result).
        if (!marked && BDaten.Ber[13].HSchornAlle > 0) {
            mNL = BDaten.Ber[2].NL.mNLIter;
            EXPECT_EQ(BDaten.Ber[2].MitNL, 1);
            StallCases += f_DigitChar(2);
            marked = true;
        }
    };
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(marked);
    EXPECT_GT(mNL, 0.0); // the stabiliser let secondary air in
    EXPECT_EQ(NoStabCases.find(f_DigitChar(0)), std::string::npos);
    EXPECT_GE(BDaten.Ber[0].ItemNote[grade_index::PressureCondition][1], 1);
    EXPECT_DOUBLE_EQ(BDaten.Ber[2].PZ, BDaten.Ber[0].PZ);
    EXPECT_EQ(BDaten.Ber[2].MitNL, 0);
    // Notice 92367 + 4 + 2 for case 2; the temperature variant 10 keeps its
    // own secondary-air result.
    EXPECT_EQ(twin_notices(f_ResultTypeOfCase(2)), 1);
    EXPECT_EQ(twin_notices(f_ResultTypeOfCase(2), 92373), 1);
    EXPECT_EQ(BDaten.Ber[10].MitNL, 1);
    EXPECT_GT(BDaten.Ber[10].NL.mNLIter, 0.0);
}

} // namespace

namespace {

TEST_F(Scenario, A_InactiveExistingShaftCasesAreNoFaultOfTheRun)
{
    // Single-shell pipes: the existing-shaft cases are inactive and computed
    // only because every case without secondary air is; the existing shaft
    // leaves their wall undefined.
    vx::test::gas_boiler_strands(1, 1, 0.15, 8.0);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    EXPECT_TRUE(ResultsValid);
    EXPECT_EQ(BDaten.Fehler, 0);
    for (int c : {4, 5, 12, 13}) EXPECT_FALSE(f_CaseActive(c)) << c;
    for (int c = 0; c <= 15; ++c) {
        if (!f_CaseActive(c)) continue;
        SCOPED_TRACE(c);
        EXPECT_FALSE(f_IsUndefined(BDaten.Ber[c].PZ));
        EXPECT_FALSE(std::isnan(BDaten.Ber[c].PZe));
    }
    // A missing input of an active case is refused by the input check.
    vx::reset_run_state();
    vx::test::gas_boiler_strands(1, 1, 0.15, 8.0);
    EDaten.AKManE[f_SManSetOfLetter(1)].IWRauh[1] = num(0.0); // no friction factor, no heat transfer
    ResultsValid = 0;
    EXPECT_FALSE(f_ComputeAll(false, ""));
    EXPECT_FALSE(ResultsValid);
}

} // namespace

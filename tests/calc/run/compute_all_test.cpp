#include "calc/record/result_index.h"
#include "calc/run/compute_all.h"

#include "calc/record/load_cases.h"
#include "core/numbers/numeric.h"
#include "calc/run/evaluation.h"
#include "core/notices/notices.h"
#include "pages/check_list.h"
#include "pages/pages_service.h"
#include "ui/progress.h"

#include "run_projects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

class ComputeAll : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_progress();
        vx::reset_run_state();
        vx::reset_notices_state();
    }
    void TearDown() override
    {
        vx::test::reset_engine_project();
        vx::reset_progress();
        vx::reset_run_state();
    }
    static void gas_boiler()
    {
        vx::test::ProjectBuilder b;
        vx::test::single_gas_boiler(b);
        b.heater(1, 20, 400, 5);
        EDaten.WerzE[1].mW[2] = vx::test::num(0.01);
        EDaten.WerzE[1].Co2W[2] = vx::test::num(0.09);
        EDaten.WerzE[1].QSAuto = vx::test::yes();
    }
};

// Scenario A: one gas boiler, a connecting piece and one chimney section,
// negative pressure. The chimney's values are checked against the formulas
// of DIN EN 13384-1 evaluated here from the section state.
TEST_F(ComputeAll, SingleGasBoilerAgainstTheNormFormulas)
{
    gas_boiler();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    EXPECT_TRUE(ResultsValid);
    const int c = 0;
    const TBer& b = BDaten.Ber[c];
    ASSERT_TRUE(b.Berechnet);
    ASSERT_TRUE(b.Konvergiert);
    const int s = AKItemSections[1].Nr[1];
    const TBA& a = b.A[s];
    const double A = b.Item[1].A;
    EXPECT_NEAR(A, 0.25 * 3.14159265358979 * 0.15 * 0.15, 1e-6);
    // Mass flow of the boiler, and its velocity w = m / (rho A).
    EXPECT_DOUBLE_EQ(b.WerzErg[1].mWerz, 0.01);
    EXPECT_NEAR(a.m, 0.01, 1e-12);
    const double w = a.m / (a.rhoM[0] * A);
    EXPECT_NEAR(a.wM[0], w, 1e-6);
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::MeanVelocity][1], f_RoundDecimals(2, w));
    // Densities from the ideal gas law: air 288 J/(kg K), flue gas R.
    const double pL = b.pL[0];
    const double rhoL = pL / (288.0 * b.TL[0]);
    EXPECT_NEAR(a.rhoM[0], pL / (a.R * a.TM[0]), 2e-3);
    // Theoretical draught P_H = H g (rho_L - rho_m).
    const double H = BDaten.Ber[c].Abschnitt[s].H;
    EXPECT_DOUBLE_EQ(H, 8.0);
    EXPECT_NEAR(a.PH, H * 9.81 * (rhoL - a.rhoM[0]), 0.05);
    // Friction of a straight section without fittings:
    // P_R = S_E psi L / D_h rho w^2 / 2 (S_E 1.5), up to the small velocity
    // terms at its ends.
    const double pr = 1.5 * a.psi * 8.0 / 0.15 * a.rhoM[0] * w * w / 2;
    EXPECT_NEAR(a.PR, pr, 0.05 * pr);
    // Pressure condition P_Z - P_Ze at the chimney foot, 1 decimal.
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::Draught][1], f_RoundDecimals(1, b.PZ));
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::RequiredDraught][1], f_RoundDecimals(1, b.PZe));
    const double cond = b.ItemErg[result_index::Draught][1] - b.ItemErg[result_index::RequiredDraught][1];
    EXPECT_GT(cond, 0.0);
    EXPECT_EQ(b.ItemNote[grade_index::PressureCondition][1], f_GradeOfValue('P', true, cond));
    EXPECT_GE(b.ItemNote[grade_index::PressureCondition][1], 1);
    // Temperature condition: the inner wall at the top above the dew point
    // (dry operation), graded "T" while the cold-length rule holds.
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::LimitTemperature][1], b.ItemErg[result_index::DewPoint][1]);
    EXPECT_GT(b.ItemErg[result_index::InnerWallTemperatureTop][1], b.ItemErg[result_index::DewPoint][1]);
    EXPECT_GT(b.ItemErg[result_index::DewPoint][1], 273.0);
    EXPECT_LT(b.ItemErg[result_index::DewPoint][1], 340.0);
    EXPECT_GE(b.ItemNote[grade_index::TemperatureCondition][1], 1);
    // Minimum velocity 0.5 (A / 0.01 m2)^(1/4).
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::MinimumVelocity][1], f_RoundDecimals(2, 0.5 * std::pow(A / 0.01, 0.25)));
    // Mass-flow ratio 1: grade 3.
    EXPECT_EQ(b.MWerzNote[1], 3);
    // The temperature variant is computed too and is active.
    EXPECT_TRUE(f_CaseActive(8));
    EXPECT_TRUE(BDaten.Ber[8].Berechnet);
}

TEST_F(ComputeAll, SecondCallWithValidResultsComputesNothing)
{
    gas_boiler();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const int runs = vx::gProgress.Runs;
    BDaten.Ber[0].PZ = 99;
    EXPECT_TRUE(f_ComputeAll(false, ""));
    EXPECT_EQ(vx::gProgress.Runs, runs);
    EXPECT_DOUBLE_EQ(BDaten.Ber[0].PZ, 99.0);
    ResultsValid = 0;
    EXPECT_TRUE(f_ComputeAll(false, ""));
    EXPECT_NE(BDaten.Ber[0].PZ, 99.0);
}

TEST_F(ComputeAll, CancelledRunLeavesResultsInvalid)
{
    gas_boiler();
    int steps = 0;
    vx::gProgress.PendingInput = [&] {
        if (++steps == 3) P_ProgressCancel(false);
    };
    EXPECT_TRUE(f_ComputeAll(false, ""));
    EXPECT_FALSE(ResultsValid);
    EXPECT_TRUE(f_ProgressCancelled());
    // Steps: the reset, case 0, case 1 (cancelled in its step, which still
    // computes it); nothing after.
    EXPECT_EQ(vx::gRun.CasesComputed, 2);
    EXPECT_FALSE(BDaten.Ber[4].Berechnet);
    EXPECT_FALSE(f_ProgressActive());
}

TEST_F(ComputeAll, NoRunWhileAnotherProgressRunIsActive)
{
    gas_boiler();
    ASSERT_TRUE(f_ProgressStart(9, 5, 0, false));
    EXPECT_TRUE(f_ComputeAll(false, ""));
    EXPECT_FALSE(ResultsValid);
    EXPECT_EQ(vx::gRun.CasesComputed, 0);
}

// A job checks its input and then computes: the run takes that check as its
// own instead of making it again, and leaves the same check list, notices
// and results as a run that checks by itself.
TEST_F(ComputeAll, CheckDoneByTheCallerLeavesWhatTheRunsOwnCheckLeaves)
{
    struct Outcome {
        std::vector<std::string> lines; // check list, notices, results
        bool ok = false, valid = false;
    };
    const auto outcome = [](bool ok) {
        Outcome o{vx::gCheck.CheckList, ok, ResultsValid != 0};
        o.lines.push_back("warnings " + std::to_string(vx::gCheck.WarningCount));
        for (int i = 0; i <= 40; ++i)
            for (int k = 1; k <= HinweisListen[i].Count; ++k)
                o.lines.push_back(std::to_string(i) + ": " + std::to_string(HinweisListen[i].Numbers[k]) + " " +
                                  HinweisListen[i].Arguments[k]);
        for (int c = 0; c <= 15; ++c)
            for (int k = 0; k <= 19; ++k)
                o.lines.push_back(std::to_string(c) + "/" + std::to_string(k) + " " +
                                  std::to_string(BDaten.Ber[c].ItemErg[k][1]));
        return o;
    };
    for (const auto& build : {+[] { vx::test::gas_boiler_with_stabiliser(5); }, +[] { vx::test::two_oil_boilers(); }}) {
        build();
        const Outcome own = outcome(f_ComputeAll(false, ""));
        TearDown();
        SetUp();
        build();
        ASSERT_EQ(f_CheckInput(true, true), 0);
        const Outcome handed = outcome(f_ComputeAll(false, "", TInputCheck::DoneByCaller));
        EXPECT_TRUE(own.ok && own.valid);
        EXPECT_EQ(handed.ok, own.ok);
        EXPECT_EQ(handed.valid, own.valid);
        EXPECT_EQ(handed.lines, own.lines);
        TearDown();
        SetUp();
    }
}

// Every way a run can end leaves the section links of the installation in
// each case it may show, as the links are read by the iteration and the
// printout: a run that computes (with its own check or the caller's), one
// stopped by its input check and one refused at its start.
TEST_F(ComputeAll, EveryRunLeavesTheSectionLinksInItsCases)
{
    const auto links = [] {
        std::vector<std::string> l;
        for (int c = 0; c <= 15; ++c)
            for (int s = 0; s <= SectionCount; ++s) {
                const TAbschnittB& a = BDaten.Ber[c].Abschnitt[s];
                l.push_back(std::to_string(c) + "/" + std::to_string(s) + " " + std::to_string(a.Item) + " " +
                            std::to_string(a.Vorher) + " " + std::to_string(a.Nachher) + " " +
                            std::to_string(a.AnfRef) + "/" + std::to_string(a.AnfArt) + " " +
                            std::to_string(a.EndRef) + "/" + std::to_string(a.EndArt));
            }
        return l;
    };
    gas_boiler();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
    const std::vector<std::string> expected = links();
    ASSERT_GE(SectionCount, 2);
    EXPECT_EQ(BDaten.Ber[2].Abschnitt[AKItemSections[1].Nr[1]].Item, 1); // a case the run does not compute

    struct Flow {
        const char* name;
        std::function<void()> run;
        bool valid;
    };
    const Flow flows[] = {
        {"own check", [] { f_ComputeAll(false, ""); }, true},
        {"check by the caller",
         [] {
             f_CheckInput(true, true);
             f_ComputeAll(false, "", TInputCheck::DoneByCaller);
         },
         true},
        {"check fails",
         [] {
             const double h = CommonData0.HGeo.Value;
             CommonData0.HGeo.Value = Undefiniert;
             f_ComputeAll(false, "");
             CommonData0.HGeo.Value = h;
         },
         false},
        {"refused at the start",
         [] {
             ASSERT_TRUE(f_ProgressStart(9, 5, 0, false));
             f_ComputeAll(false, "");
             P_ProgressEnd(false, false);
         },
         false},
    };
    for (const Flow& f : flows) {
        SCOPED_TRACE(f.name);
        vx::clear_calc_record(BDaten);
        ResultsValid = 0;
        f.run();
        EXPECT_EQ(ResultsValid != 0, f.valid);
        EXPECT_EQ(links(), expected);
        EXPECT_FALSE(vx::gCalc.Caches.LinksDeferred);
    }
}

} // namespace

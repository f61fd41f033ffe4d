// A project computed in the window and then edited so that the input check
// refuses it keeps nothing of the run before: no case record, summary value,
// room pressure, result table or grade is left for the result page, the
// printout or a job to read, whichever command the user computes with.
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "pages/check_list.h"
#include "pages/input_check.h"
#include "pages/pages_service.h"
#include "support/env_testing.h"
#include "support/fixtures_x99a.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RefusedCheck : public vx::testing::ProgramRootTest {};

TEST_F(RefusedCheck, AnEditTheCheckRefusesLeavesNoResultOfTheRunBefore)
{
    struct Road {
        const char* what;
        void (*compute)();
    };
    const Road roads[] = {
        // Check, then compute only when the check finds no error.
        {"check and compute", [] {
             if (f_CheckInput(true, true) == 0) f_ComputeAll(true, "");
         }},
        // Compute, the run checking first.
        {"compute", [] { f_ComputeAll(true, ""); }},
    };
    const vx::test::ProjectFixture& fixture = vx::test::kProjectFixtures[0];
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        vx::test::reset_engine_project();
        P_SetProgramFolder();
        ASSERT_TRUE(vx::test::open_project_fixture(fixture, std::string(VX_FIXTURES_DIR) + "/projects"));
        road.compute();
        ASSERT_EQ(ResultsValid, 1);
        ASSERT_TRUE(BDaten.Ber[0].Berechnet);
        ASSERT_FALSE(ResultLists[f_FirstActiveResultType()][0].empty());
        // The flue-gas mass flow of the first heat generator typed as 0: the
        // check refuses it, as the edit makes the results stale.
        EDaten.WerzE[1].mW[2].Value = 0.0;
        EDaten.WerzE[1].mW[2].State = 0;
        P_InvalidateResults();
        road.compute();
        EXPECT_EQ(ResultsValid, 0);
        EXPECT_GT(ErrorCount, 0);
        for (int c = 0; c <= 123; ++c) EXPECT_FALSE(BDaten.Ber[c].Berechnet) << "case " << c;
        const TSummaryValues none{};
        for (int l = 0; l <= 1; ++l) {
            EXPECT_EQ(BDaten.SummaryValues.PZ[l], none.PZ[l]);
            EXPECT_EQ(BDaten.SummaryValues.Tob[l], none.Tob[l]);
        }
        for (int w = 1; w <= 30; ++w)
            for (int c = 0; c <= 123; ++c) ASSERT_EQ(BDaten.LvbB[w].RaumDruck[c], 0.0) << w << " " << c;
        // What the result page would show of a run.
        for (int t = 0; t <= 40; ++t) {
            EXPECT_TRUE(ResultLists[t][0].empty()) << "type " << t;
            EXPECT_EQ(ResultGrades[t], 0) << "type " << t;
        }
        EXPECT_EQ(vx::gRun.CasesComputed, 0);
        EXPECT_EQ(vx::gRun.InvalidCase, -1);
    }
}

} // namespace

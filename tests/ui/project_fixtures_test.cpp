// The project fixtures of tests/fixtures/projects/: each committed file is
// what the builders write today (so the files cannot drift from them), and
// each loads, passes the input check and computes with complete results.
#include "calc/predicates/heater_predicates.h"
#include "calc/run/compute_all.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "pages/input_check.h"
#include "pages/check_list.h"
#include "shell/editions/default_program_settings.h"

#include "support/computed_fixtures.h"
#include "support/env_testing.h"
#include "support/fixture_root_test.h"
#include "support/fixtures_x99a.h"
#include "support/golden_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::string kProjectFixturesDir = std::string(VX_FIXTURES_DIR) + "/projects";

using ProjectFixtures = vx::test::FixtureRootTest;

TEST_F(ProjectFixtures, CommittedFilesAreWhatTheGeneratorWrites)
{
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures) {
        SCOPED_TRACE(f.file);
        const std::string mine = root + "/" + f.file;
        ASSERT_TRUE(vx::test::write_project_fixture(f, mine));
        const std::string committed = vx::testing::slurp(kProjectFixturesDir + "/" + f.file);
        ASSERT_FALSE(committed.empty()) << "missing; run: vx_fixtures tests/fixtures/projects";
        // The header carries the day of saving and the checksum stamped over
        // it; everything after the header must match byte for byte.
        const auto undated = [](std::string file) {
            if (file.size() >= 79) file.replace(34, 45, 45, ' ');
            return file;
        };
        EXPECT_TRUE(undated(vx::testing::slurp(mine)) == undated(committed))
            << "out of date; run: vx_fixtures tests/fixtures/projects";
    }
}

TEST_F(ProjectFixtures, EachLoadsPassesTheInputCheckAndComputes)
{
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures) {
        SCOPED_TRACE(f.file);
        P_ResetProject();
        vx::gTexts.MeldLog.clear();
        ASSERT_TRUE(vx::test::open_project_fixture(f, kProjectFixturesDir));
        EXPECT_EQ(f_CheckInput(true, true), 0) << [] {
            std::string lines;
            for (const std::string& l : CheckList) lines += l + "\n";
            return lines;
        }();
        EXPECT_TRUE(f_ComputeAll(false, ""));
        EXPECT_TRUE(ResultsValid) << vx::invalid_run_reason();
        EXPECT_TRUE(vx::results_complete());
        // Every heat generator has the output its proof prints and the
        // combustion air the run passes through the air ways (a catalogue
        // type whose catalogue copy is empty has neither).
        for (int w = 1; w <= EDaten.E2B.WerzEN; ++w) {
            SCOPED_TRACE(testing::Message() << "heat generator " << w);
            EXPECT_TRUE(f_WerzSizedByQN(w) || f_WerzSizedByQF(w));
            EXPECT_GT(EDaten.WerzE[w].mVbrLuft[2].Value, 0.0);
        }
        std::string shown;
        for (const auto& m : vx::gTexts.MeldLog) shown += m.text + "\n";
        EXPECT_EQ(shown, "");
    }
}

// The main values the program computes for the fixtures that the engine
// alone computes too (tests/engine_alone): the golden file both compare
// with.
TEST_F(ProjectFixtures, TheProgramsValuesAreThoseTheEngineAloneIsHeldTo)
{
    std::string values;
    for (const char* file : computed_fixtures::kFiles) {
        SCOPED_TRACE(file);
        const auto f = std::find_if(vx::test::kProjectFixtures.begin(), vx::test::kProjectFixtures.end(),
                                    [&](const vx::test::ProjectFixture& x) { return std::string(x.file) == file; });
        ASSERT_NE(f, vx::test::kProjectFixtures.end());
        P_ResetProject();
        ASSERT_TRUE(vx::test::open_project_fixture(*f, kProjectFixturesDir));
        ASSERT_EQ(f_CheckInput(true, true), 0);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        values += computed_fixtures::value_lines(file);
    }
    vx::test::expect_golden_file(computed_fixtures::kGolden, values);
}

} // namespace

// What the folder loop answers when a job cannot give a result: values no
// appliance has are refused with the input check's message, and a job the
// engine computes without a valid result says so and why, so that a caller
// tells it from a chimney that fails a condition.
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "calc/run/run_projects.h"
#include "core/records/working_records.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "core/files/file_load_save.h"
#include "support/env_testing.h"
#include "support/language_files.h"
#include "core/environment/environment_state.h"
#include "shell/start/startup.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

class JobAnswers : public vx::testing::ProgramRootTest {
protected:
    std::string common;

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        common = root + "/Common Automat";
        fs::create_directories(common);
        // A gas boiler sized by its heat output, saved as the jobs' template.
        vx::test::gas_boiler_20kw();
        EDaten.WerzE[1].xDispQN.Code = 2;
        ASSERT_TRUE(f_SaveFile(common + "/sized.vbq", '.', false));
        vx::test::reset_engine_project();
        vx::gAutomation.CommonFolder = common;
        ParameterAutomat = 2;
    }

    // The loop's answer to one job on the template, with the given heater
    // line.
    std::string answer(const std::string& heaterLine)
    {
        const std::string job = common + "/vbx_autoimpjob.txt";
        std::ofstream(job, std::ios::binary)
            << "[Project]\nNEW=1\nREAD=sized.vbq\n[Chimney]\nHeater=1\n" << heaterLine << "\n";
        f_AnswerLoopJob(job);
        std::ifstream in(common + "/vbx_autoexpjob.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(JobAnswers, EachJobSaysWhatBecameOfIt)
{
    struct Row {
        const char* what;
        const char* line;
        const char* expected; // a line of the answer
        bool graded;          // the answer carries grades
    };
    const Row rows[] = {
        {"the template as it stands", "QN=20", "ERG=1", true},
        // A value no output can have is refused where it enters (line 6).
        // An output has no upper bound worth naming: the refusal and the
        // check name the lowest value alone.
        {"negative heat output", "QN=-3", "ERROR=M98411 6 -3", false},
        // A heat output of 0 kW is given, and is no output: named with its
        // lower bound, which it must exceed.
        {"zero heat output", "QN=0", "ERROR=M98660 0 kW 0 kW;T1748, T2644, 0 kW", false},
        {"a flue-gas temperature the engine cannot follow", "TW=5000",
         "ERROR=M10200 M96200 0 T2181", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string a = answer(r.line);
        EXPECT_NE(a.find(std::string(r.expected) + "\r\n"), std::string::npos) << a;
        EXPECT_EQ(a.find("ERG="), r.graded ? a.find("ERG=1") : std::string::npos) << a;
        EXPECT_EQ(a.find("[ERROR]") == std::string::npos, r.graded) << a;
        EXPECT_EQ(a.find("%%"), std::string::npos) << a;
    }
}

// A job refused for a value it gives (or by the input check) answers with
// nothing of the job before it: no case, no summary value, no room pressure, no count of the
// run is left of the computed job A when the refused job B is answered, and
// A computed again answers as it did the first time.
TEST_F(JobAnswers, ARefusedJobKeepsNothingOfTheJobBefore)
{
    const std::string first = answer("QN=20");
    ASSERT_NE(first.find("ERG=1\r\n"), std::string::npos) << first;
    ASSERT_GT(vx::gRun.CasesComputed, 0);
    const std::string refused = answer("QN=-3");
    EXPECT_EQ(refused.find("ERG="), std::string::npos) << refused;
    const TSummaryValues none{};
    const TSummaryValues& kept = BDaten.SummaryValues;
    for (int l = 0; l <= 1; ++l) {
        EXPECT_EQ(kept.PZ[l], none.PZ[l]);
        EXPECT_EQ(kept.PZe[l], none.PZe[l]);
        EXPECT_EQ(kept.Tob[l], none.Tob[l]);
        EXPECT_EQ(kept.Tiob[l], none.Tiob[l]);
        EXPECT_EQ(kept.Wm[l], none.Wm[l]);
    }
    EXPECT_EQ(vx::gRun.CasesComputed, 0);
    EXPECT_EQ(vx::gRun.Iterations, 0);
    EXPECT_EQ(ResultsValid, 0);
    for (int c = 0; c <= 123; ++c) EXPECT_FALSE(BDaten.Ber[c].Berechnet) << c;
    for (int w = 1; w <= 30; ++w)
        for (int c = 0; c <= 123; ++c) ASSERT_EQ(BDaten.LvbB[w].RaumDruck[c], 0.0) << w << " " << c;
    EXPECT_EQ(answer("QN=20"), first);
}

// An unattended run has no windows; its answers still word their errors
// from the catalogue in the user's language, not as bare message ids.
TEST_F(JobAnswers, ErrorAnswersCarryTheCatalogueTextInEachLanguage)
{
    ProgramFolder = prog;
    std::string error;
    ASSERT_TRUE(vx::test::compile_language_files(prog, {}, error)) << error;
    vx::gTexts.SyntheticMessages = false;
    struct Row {
        int language;
        const char* text; // of the message for a heat output of 0 kW
    };
    const Row rows[] = {
        // An output has no upper bound worth naming.
        {1, ("Der Wert 0 kW liegt au\xDF" "erhalb des zul\xE4ssigen Bereichs: Er muss gr\xF6\xDF" "er als 0 kW sein "
             "(Nennw\xE4rmeleistung).")},
        {2, "The value 0 kW lies outside the admissible range: it must be greater than 0 kW (Nominal heat output)."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        UserCfg.Sprache.Code = r.language;
        UiVisible = false;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(f_ProgrammStart0b());
        const std::string a = answer("QN=0");
        EXPECT_NE(a.find(std::string("ERROR=") + r.text), std::string::npos) << a;
        // Nothing of what any answer says is a bare id, a key or a hole.
        for (const char* job : {"QN=-3", "QN=20", "TW=5000"}) {
            SCOPED_TRACE(job);
            const std::string all = answer(job);
            EXPECT_EQ(all.find("ERROR=;"), std::string::npos) << all;
            EXPECT_EQ(all.find("ERROR=M"), std::string::npos) << all;
            EXPECT_EQ(all.find("%%"), std::string::npos) << all;
            EXPECT_FALSE(std::regex_search(all, std::regex("(^|[^A-Za-z0-9])S[0-9]{4}($|[^0-9])"))) << all;
        }
    }
}

} // namespace

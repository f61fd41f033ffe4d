// The engine computes the example house from its file with the stand-ins of
// its context and core's alone (no window, no edition, no input check of the
// pages connected), and the results are those the program computes.
#include "calc/context/engine_context.h"
#include "calc/record/result_index.h"

#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/compute_all.h"
#include "core/context/core_context.h"
#include "core/environment/environment_state.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// How often the run asked the input check.
int input_checks = 0;

// The pressure, temperature and velocity values of the chimney's first
// section (item 1) in one load case.
struct CaseValues {
    int c;
    double pz, pze, tiob, tg, wm;
};

class EngineContext : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { vx::reset_all_state(); }
    static void start()
    {
        vx::reset_all_state();
        ProgramFolder = std::string(VX_BUILT_PROG_DIR) + "/";
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
    }
    static void compute_example_house()
    {
        ASSERT_TRUE(f_LoadFile(std::string(VX_BUILT_PROG_DIR) + "/Beispielprojekt.vbq", static_cast<char>(45), false));
        ASSERT_TRUE(f_ComputeAll(false, ""));
        ASSERT_TRUE(ResultsValid);
    }
    static std::vector<CaseValues> case_values()
    {
        std::vector<CaseValues> v;
        for (int c = 0; c <= 123; ++c) {
            if (!f_CaseActive(c)) continue;
            const TBer& b = BDaten.Ber[c];
            EXPECT_TRUE(b.Berechnet) << "case " << c;
            v.push_back({c, b.ItemErg[result_index::Draught][1], b.ItemErg[result_index::RequiredDraught][1],
                         b.ItemErg[result_index::InnerWallTemperatureTop][1],
                         b.ItemErg[result_index::LimitTemperature][1], b.ItemErg[result_index::MeanVelocity][1]});
        }
        return v;
    }
};

TEST_F(EngineContext, TheExampleHouseComputesWithTheStandInsAsInTheProgram)
{
    // The program's own routines, as the shell's reset connects them.
    compute_example_house();
    const std::vector<CaseValues> program = case_values();

    start();
    vx::reset_engine_context();
    vx::reset_core_context();
    input_checks = 0;
    vx::gEngineContext.f_CheckInput = [](bool, bool) {
        ++input_checks;
        return std::int32_t{0};
    };
    compute_example_house();
    EXPECT_EQ(input_checks, 1) << "the run asks the input check through its context";
    const std::vector<CaseValues> engine = case_values();

    // The example house: one gas boiler on an insulated chimney, computed
    // single-inlet in the cases 0 and 8 (the headless program prints the
    // same: P_Z 21.5 Pa against P_Ze 2.1 Pa, T_iob 349.1 K against T_g
    // 325.4 K, w_m 0.70 m/s).
    ASSERT_EQ(engine.size(), 2u);
    EXPECT_EQ(engine[0].c, 0);
    EXPECT_EQ(engine[1].c, 8);
    EXPECT_NEAR(engine[0].pz, 21.5, 0.05);
    EXPECT_NEAR(engine[0].pze, 2.1, 0.05);
    EXPECT_NEAR(engine[0].tiob, 349.1, 0.05);
    EXPECT_NEAR(engine[0].tg, 325.4, 0.05);
    EXPECT_NEAR(engine[0].wm, 0.70, 0.005);
    EXPECT_NEAR(engine[1].pz, 23.3, 0.05);
    EXPECT_NEAR(engine[1].pze, 2.0, 0.05);

    ASSERT_EQ(program.size(), engine.size());
    for (std::size_t i = 0; i < engine.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(engine[i].c));
        EXPECT_EQ(program[i].c, engine[i].c);
        EXPECT_DOUBLE_EQ(program[i].pz, engine[i].pz);
        EXPECT_DOUBLE_EQ(program[i].pze, engine[i].pze);
        EXPECT_DOUBLE_EQ(program[i].tiob, engine[i].tiob);
        EXPECT_DOUBLE_EQ(program[i].tg, engine[i].tg);
        EXPECT_DOUBLE_EQ(program[i].wm, engine[i].wm);
    }
}

// A refusing input check and a busy progress window stop the run before it
// computes anything, whoever fills the context.
TEST_F(EngineContext, TheContextsInputCheckAndProgressDecideWhetherTheRunStarts)
{
    vx::reset_engine_context();
    vx::gEngineContext.f_CheckInput = [](bool, bool) { return std::int32_t{1}; };
    ASSERT_TRUE(f_LoadFile(std::string(VX_BUILT_PROG_DIR) + "/Beispielprojekt.vbq", static_cast<char>(45), false));
    f_ComputeAll(false, "");
    EXPECT_FALSE(ResultsValid);

    vx::reset_engine_context();
    vx::gEngineContext.f_ProgressStart = [](int, int, int, bool) { return false; };
    f_ComputeAll(false, "");
    EXPECT_FALSE(ResultsValid);

    vx::reset_engine_context();
    f_ComputeAll(false, "");
    EXPECT_TRUE(ResultsValid);
}

} // namespace

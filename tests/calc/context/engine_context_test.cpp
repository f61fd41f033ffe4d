// The engine computes the example house from its file with the stand-ins of
// its context and core's alone (no window, no edition, no input check of the
// pages connected), and the results are those the program computes.
#include "calc/context/engine_context.h"
#include "core/context/core_context.h"
#include "core/state/reset_all_state.h"
#include "support/example_house.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// How often the run asked the input check.
int input_checks = 0;

class EngineContext : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { vx::reset_all_state(); }
    static void start()
    {
        vx::reset_all_state();
        example_house::read_program_texts();
    }
};

TEST_F(EngineContext, TheExampleHouseComputesWithTheStandInsAsInTheProgram)
{
    // The program's own routines, as the shell's reset connects them.
    example_house::compute();
    const std::vector<example_house::CaseValues> program = example_house::case_values();

    start();
    vx::reset_engine_context();
    vx::reset_core_context();
    input_checks = 0;
    vx::gEngineContext.checkInput = [](bool, bool) {
        ++input_checks;
        return std::int32_t{0};
    };
    example_house::compute();
    EXPECT_EQ(input_checks, 1) << "the run asks the input check through its context";
    const std::vector<example_house::CaseValues> engine = example_house::case_values();

    example_house::expect_printed_values(engine);
    example_house::expect_same(program, engine);
}

// A refusing input check and a busy progress window stop the run before it
// computes anything, whoever fills the context.
TEST_F(EngineContext, TheContextsInputCheckAndProgressDecideWhetherTheRunStarts)
{
    vx::reset_engine_context();
    vx::gEngineContext.checkInput = [](bool, bool) { return std::int32_t{1}; };
    ASSERT_TRUE(example_house::load());
    f_ComputeAll(false, "");
    EXPECT_FALSE(ResultsValid);

    vx::reset_engine_context();
    vx::gEngineContext.progressStart = [](int, int, int, bool) { return false; };
    f_ComputeAll(false, "");
    EXPECT_FALSE(ResultsValid);

    vx::reset_engine_context();
    f_ComputeAll(false, "");
    EXPECT_TRUE(ResultsValid);
}

} // namespace

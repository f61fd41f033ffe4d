// The engine alone: this program links the objects of core, platform (the
// plain layers), texts, calc and the domains' engine parts (heaters,
// chimney, air, modules without their pages) and nothing of the window side
// (ui, shell, pages, exchange, print, printout, the domains' pages). It is
// linked whole, with no symbol left undefined: a call anywhere in the engine
// that reaches a routine of the window side leaves the program unlinked.
// Everything such a run needs of the window goes through the contexts of
// core and calc (core/context/core_context.h, calc/context/engine_context.h),
// whose stand-ins this program keeps.
#include "core/state/subsystem_resets.h"
#include "platform/platform_reset.h"
#include "support/computed_fixtures.h"
#include "support/example_house.h"
#include "support/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The state of the subsystems this program links, back to program start.
void reset_engine_state()
{
    vx::reset_core_subsystem();
    vx::reset_texts_subsystem();
    vx::reset_calc_subsystem();
    vx::reset_heaters_subsystem();
    vx::reset_chimney_subsystem();
    vx::reset_air_subsystem();
    vx::reset_modules_subsystem();
    vx::reset_platform_subsystem();
}

class EngineAlone : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { reset_engine_state(); }
    static void start()
    {
        reset_engine_state();
        example_house::read_program_texts();
    }
};

// The example house gives what the program prints for it; a second run
// after the engine's reset gives the same numbers.
TEST_F(EngineAlone, ComputesTheExampleHouseFromItsFileAsTheProgramDoes)
{
    example_house::compute();
    const std::vector<example_house::CaseValues> first = example_house::case_values();
    example_house::expect_printed_values(first);

    start();
    example_house::compute();
    example_house::expect_same(first, example_house::case_values());
}

// A gas condensing boiler beside a wood stove, and thirty gas boilers on
// five strands: the values the input implies (the completed heat-generator
// data, the stove's round spigot, the products' walls) are derived by the
// engine's own check, and the run gives what the program computes (the
// golden file the program's fixture test writes).
TEST_F(EngineAlone, ComputesTheFixturesAsTheProgramDoes)
{
    std::string values;
    for (const char* file : computed_fixtures::kFiles) {
        SCOPED_TRACE(file);
        // Each project from program start, as the program's test resets its
        // project.
        start();
        ASSERT_TRUE(f_LoadFile(std::string(VX_FIXTURES_DIR) + "/projects/" + file, '-', false));
        ASSERT_TRUE(f_ComputeAll(false, ""));
        ASSERT_TRUE(ResultsValid);
        values += computed_fixtures::value_lines(file);
    }
    // Read only: the program's fixture test writes the file.
    if (const char* update = std::getenv("VX_UPDATE_GOLDEN"); update != nullptr && *update == '1') return;
    vx::test::expect_golden_file(computed_fixtures::kGolden, values);
}

// The lines of the golden file that belong to one fixture.
std::string golden_lines_of(const std::string& file)
{
    std::ifstream in(std::string(VX_FIXTURES_DIR) + "/" + computed_fixtures::kGolden, std::ios::binary);
    std::string line, lines;
    while (std::getline(in, line))
        if (line.rfind(file + " ", 0) == 0) lines += line + "\n";
    return lines;
}

// Projects loaded one after the other in one run, without a reset between
// them: each load declares the results of the project before it invalid, and
// each run gives the values the program computes for its own project.
TEST_F(EngineAlone, LoadingAnotherProjectInvalidatesTheResultsBeforeIt)
{
    example_house::compute();
    for (const char* file : computed_fixtures::kFiles) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(ResultsValid);
        ASSERT_TRUE(f_LoadFile(std::string(VX_FIXTURES_DIR) + "/projects/" + file, '-', false));
        EXPECT_FALSE(ResultsValid);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        ASSERT_TRUE(ResultsValid);
        const std::string expected = golden_lines_of(file);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(computed_fixtures::value_lines(file), expected);
    }
}

} // namespace

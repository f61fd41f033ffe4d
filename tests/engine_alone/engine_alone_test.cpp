// The engine alone: this program links the objects of core, platform (the
// plain layers), texts, calc and the domains' engine parts (heaters,
// chimney, air, modules without their pages) and nothing of the window side
// (ui, shell, pages, exchange, print, printout, the domains' pages). It is
// linked with unused sections dropped: a call on the way from loading a
// project to its results that reaches a routine of the window side leaves
// that routine undefined, and the program does not link.
// Everything such a run needs of the window goes through the contexts of
// core and calc (core/context/core_context.h, calc/context/engine_context.h),
// whose stand-ins this program keeps.
#include "core/state/reset_all_state.h"
#include "platform/platform_reset.h"
#include "support/example_house.h"

#include <gtest/gtest.h>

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

} // namespace

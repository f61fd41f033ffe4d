#pragma once
// Fixture of the whole-run tests: a fresh run record, progress and notice
// lists before each test, a fresh project after it.
#include "calc/run/compute_all.h"
#include "core/notices/notices.h"
#include "support/project_builder.h"
#include "ui/progress.h"

#include <gtest/gtest.h>

namespace vx::test {

class RunTest : public ::testing::Test {
protected:
    static void fresh_run()
    {
        vx::reset_progress();
        vx::reset_run_state();
        vx::reset_notices_state();
    }
    void SetUp() override { fresh_run(); }
    void TearDown() override
    {
        reset_engine_project();
        fresh_run();
    }
};

} // namespace vx::test

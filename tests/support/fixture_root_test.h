#pragma once
// A test on the projects of the fixtures: a root folder of its own, the
// fixtures' program version and the program's default settings.

#include "shell/editions/default_program_settings.h"
#include "support/env_testing.h"
#include "support/fixtures_x99a.h"

namespace vx::test {

class FixtureRootTest : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        ProgramVersion = kFixtureVersion;
        P_DefaultCommonData();
        P_DefaultProgramSettings();
    }
};

} // namespace vx::test

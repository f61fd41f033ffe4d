#pragma once
// Test aid: a fixture whose every test walks the program's pages in the
// language of its parameter (1 German, 2 English) from a new project, in a
// program folder of its own.

#include "support/env_testing.h"
#include "support/page_journey.h"

#include <gtest/gtest.h>

#include <memory>

namespace vx::test {

class PageJourneyTest : public vx::testing::ProgramRootTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        journey = std::make_unique<PageJourney>(prog, GetParam());
        ASSERT_TRUE(journey->ok()) << journey->faults_text();
    }
    void TearDown() override
    {
        journey.reset();
        ProgramRootTest::TearDown();
    }

    std::unique_ptr<PageJourney> journey;
};

} // namespace vx::test

#include "ui/progress.h"

#include "ui/interim_page_services.h"

#include <gtest/gtest.h>

namespace {

class Progress : public ::testing::Test {
protected:
    void SetUp() override { vx::reset_progress(); }
    void TearDown() override { vx::reset_progress(); }
};

TEST_F(Progress, OneRunAtATimeAndTheBarStaysInRange)
{
    ASSERT_TRUE(f_ProgressStart(6, 3, 0, true));
    EXPECT_FALSE(vx::gProgress.Shown); // no display in tests
    EXPECT_FALSE(f_ProgressStart(2, 5, 1, false));
    EXPECT_EQ(vx::gProgress.Kind, 6);
    P_ProgressStep(2, true);
    P_ProgressStep(1, false); // an invisible step does not move the bar
    P_ProgressStep(5, true);
    EXPECT_EQ(vx::gProgress.Position, 3);
    P_ProgressEnd(false, true);
    EXPECT_FALSE(f_ProgressBusy());
    EXPECT_TRUE(f_ProgressStart(2, 5, 1, false));
    EXPECT_EQ(vx::gProgress.Runs, 2);
}

TEST_F(Progress, CancelInsideAStepEndsTheRunAtItsNextTest)
{
    int steps = 0;
    vx::gProgress.PendingInput = [&] {
        if (++steps == 2) vx::cancel_progress();
    };
    ASSERT_TRUE(f_ProgressStart(6, 10, 0, false));
    int done = 0;
    for (int i = 0; i < 10 && f_ProgressBusy(); ++i) {
        P_ProgressStep(1, true);
        ++done;
    }
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(vx::gProgress.Cancelled);
    EXPECT_FALSE(f_ProgressActive());
    P_ProgressEnd(true, true); // nothing to end any more
    EXPECT_TRUE(f_ProgressStart(6, 1, 0, false)); // a new run may start
    EXPECT_FALSE(vx::gProgress.Cancelled);
}

TEST_F(Progress, TheInterimPageServicesResetAlsoEndsARun)
{
    ASSERT_TRUE(f_ProgressStart(9, 17, 0, true));
    vx::reset_interim_page_services();
    EXPECT_FALSE(f_ProgressActive());
}

} // namespace

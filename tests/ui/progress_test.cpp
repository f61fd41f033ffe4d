/*
 * Tests the progress run that long work reports to, with its window, texts, bar and cancel button.
 * A run goes from f_ProgressStart through steps and text changes to P_ProgressEnd, and only one
 * can be active at a time. The run's data is in Prozess, the window and the input hook are in
 * gProgress, and a closing or cancel message is left waiting in vx::gTexts.MeldRec. Quiet runs
 * follow the same path without a window, and a cancelled run stays registered until its owner ends
 * it.
 */
#include "ui/progress.h"

#include "core/records/working_records.h"
#include "exchange/automation.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "support/env_testing.h"
#include "ui/forms/forms_state.h"
#include "shell/start/startup.h"

#include <gtest/gtest.h>

namespace {

using vx::gProgress;

// Starts with the user interface switched on, since without it no window is shown. TearDown resets
// the progress first, so a run that a test leaves open does not reach the next one.
class Progress : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::widgets::reset_application_state();
        vx::widgets::set_backend(&backend);
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_progress();
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        ProgramRootTest::TearDown();
    }
    // The message handed to the message window (with its kind and help
    // code), empty when none waits.
    static std::string pending()
    {
        // Reading does not remove the message. A test that needs an empty slot must clear MeldRec
        // itself.
        const auto& m = vx::gTexts.MeldRec;
        return m.pending ? std::to_string(m.kind) + " " + m.text + " " + m.soundCodes : "";
    }
    vx::widgets::TRecordingBackend backend;
};

TEST_F(Progress, EachKindHasItsCaptionTextsAndCancelText)
{
    // Kind 2 takes text 667 for one page and text 666 for more, where the part before the bar is
    // used: 7 gives "7 pages". Kind 5 fills its placeholder with "xxx" at first.
    st[666] = "%% pages|%% Seiten";
    st[301] = "report %%";
    struct Case {
        int kind, number;
        const char *caption, *text, *closing, *cancel;
    } cases[] = {
        {1, 0, "T688", "T691", "", "T689"},
        {2, 1, "T663", "T667", "", "T664"},
        {2, 7, "T663", "7 pages", "", "T664"},
        {3, 0, "T294", "T297", "", "T295"},
        {4, 0, "T302", "T305", "", "T303"},
        {5, 0, "T298", "report xxx", "", "T299"},
        {6, 0, "T399", "T412", "", "T400"},
        {7, 0, "T399", "T412", "", "T400"},
        {9, 0, "T1985", "T1986", "T1987", ""},
        {8, 0, "T1993", "T1996", "T1995", "T1994"},
        {12, 0, "T1993", "T1996", "T1995", "T1994"},
    };
    // Kinds 6 and 7 share one set of texts, and so do 8 and 12.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const TProzess p = vx::progress_texts(c.kind, c.number);
        EXPECT_EQ(p.RunKind, c.kind);
        EXPECT_EQ(p.Caption, c.caption);
        EXPECT_EQ(p.Text, c.text);
        EXPECT_EQ(p.ClosingMessage, c.closing);
        EXPECT_EQ(p.CancelText, c.cancel);
    }
    // The printer's closing message only with the user's setting.
    UserCfg.DispPrintEnde.Code = 2;
    EXPECT_EQ(vx::progress_texts(2, 1).ClosingMessage, "T665");
}

TEST_F(Progress, TheWindowIsLaidOutForTheRun)
{
    ASSERT_TRUE(f_ProgressStart(6, 10, 0, true));
    ASSERT_TRUE(gProgress.Form);
    // This reference is used through the later starts as well, so ending a run must hide the form
    // and not destroy it.
    TProzessForm& f = *gProgress.Form;
    EXPECT_EQ(f.FormKind, fkProgress);
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.StayOnTop);
    EXPECT_EQ(f.Caption(), "T399");
    EXPECT_EQ(f.Width(), 360);
    EXPECT_EQ(f.Height(), 165);
    EXPECT_EQ(f.TextLabel.Caption(), "T412");
    EXPECT_EQ((TRect{f.TextLabel.Left(), f.TextLabel.Top(), f.TextLabel.Width(), 0}), (TRect{0, 20, 360, 0}));
    EXPECT_TRUE(f.Bar.Visible());
    EXPECT_EQ(f.Bar.Max, 10);
    // Bar and button are centred in the 360 px window: (360 - 180) / 2 = 90 and (360 - 80) / 2 =
    // 140.
    EXPECT_EQ(f.Bar.Left(), (360 - 180) / 2);
    EXPECT_TRUE(f.CancelButton.Visible());
    EXPECT_EQ(f.CancelButton.Caption(), "T30");
    EXPECT_EQ(f.CancelButton.Left(), (360 - 80) / 2);
    P_ProgressStep(3, true);
    P_ProgressStep(1, false); // a step without the flag leaves the bar
    P_ProgressStep();
    // 3 from the first step and 1 from the step with default arguments make 4.
    EXPECT_EQ(f.Bar.Position(), 4);
    P_ProgressEnd(true, true);
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f_ProgressActive());
    EXPECT_EQ(pending(), ""); // kind 6 has no closing message

    // Saving: no cancel button, the text lower down, the closing message.
    ASSERT_TRUE(f_ProgressStart(9, 17, 0, true));
    EXPECT_FALSE(f.CancelButton.Visible());
    EXPECT_EQ(f.TextLabel.Top(), 42);
    P_ProgressEnd(true, true);
    // The waiting message reads as kind 0, the closing text of run kind 9, and the help code.
    EXPECT_EQ(pending(), "0 T1987 00020");

    // Maximum 0: no bar and no closing message.
    vx::gTexts.MeldRec = {};
    ASSERT_TRUE(f_ProgressStart(9, 0, 0, true));
    EXPECT_FALSE(f.Bar.Visible());
    P_ProgressEnd(true, true);
    EXPECT_EQ(pending(), "");
}

TEST_F(Progress, ASecondStartReturnsFalseAndChangesNothing)
{
    ASSERT_TRUE(f_ProgressStart(6, 5, 0, true));
    P_ProgressStep(2, true);
    // A copy, so that the refused start can be compared with the values from before it.
    const TProzess before = Prozess;
    EXPECT_FALSE(f_ProgressStart(2, 9, 3, true));
    EXPECT_EQ(Prozess.RunKind, before.RunKind);
    EXPECT_EQ(Prozess.Caption, before.Caption);
    EXPECT_EQ(Prozess.Maximum, 5);
    // Kind, caption, maximum and bar position must all still belong to the first run, or its owner
    // would go on reporting to the wrong window.
    EXPECT_EQ(gProgress.Form->Bar.Position(), 2);
    EXPECT_EQ(gProgress.Form->Caption(), "T399");
}

// The window needs all conditions at once: show set, a kind other than 5, no automation job, a
// user interface and a maximum that is not negative. Each case breaks just one of them.
TEST_F(Progress, QuietRunsShowNoWindow)
{
    struct Case {
        const char* what;
        int kind, maximum;
        bool show, ui, automat;
    } cases[] = {
        {"show off", 6, 5, false, true, false},
        {"report output", 5, 5, true, true, false},
        {"automation job", 6, 5, true, true, true},
        {"no user interface", 6, 5, true, false, false},
        {"negative maximum", 6, -1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiVisible = c.ui;
        AutomatRunning = c.automat ? 1 : 0;
        // The start still returns true and the run is active, so the working code needs no special
        // path for a quiet run.
        ASSERT_TRUE(f_ProgressStart(c.kind, c.maximum, 0, c.show));
        EXPECT_TRUE(f_ProgressActive());
        EXPECT_FALSE(gProgress.Shown);
        // Holds both when no form was ever created and when one exists but is hidden.
        EXPECT_FALSE(gProgress.Form && gProgress.Form->Visible());
        // Needed before the next case, whose start would otherwise be refused.
        P_ProgressEnd(true, true);
    }
}

TEST_F(Progress, TheTextLineFillsAtMostThreePlaceholders)
{
    // Uses the message list set below instead of made-up texts. The text is the third field of an
    // entry, after the number.
    vx::gTexts.SyntheticMessages = false;
    vx::gTexts.MldList = {"501;;a %% b %%", "502;;%%-%%-%%-%%"};
    ASSERT_TRUE(f_ProgressStart(6, 5, 0, true));
    P_ProgressText(501, "1", "2", "3");
    // Two placeholders take "1" and "2", and the third value is dropped. In the next message the
    // three values are used up, so the fourth "%%" stays.
    EXPECT_EQ(Prozess.Text, "a 1 b 2");
    EXPECT_EQ(gProgress.Form->TextLabel.Caption(), "a 1 b 2");
    P_ProgressText(502, "x", "y", "z");
    EXPECT_EQ(Prozess.Text, "x-y-z-%%");
    P_ProgressEnd(false, true);
    P_ProgressText(501, "1", "2", "3"); // no run: nothing
    // Ending the run has cleared the text, and the call without a run must leave it empty.
    EXPECT_EQ(Prozess.Text, "");
}

TEST_F(Progress, ACancelStopsTheWorkAndKeepsTheRunUntilItsOwnerEndsIt)
{
    int steps = 0;
    // Stands in for user input and is called on each pass of the message loop. The start makes the
    // first pass and the first step the second, which clicks Cancel.
    gProgress.PendingInput = [&] {
        if (++steps == 2) gProgress.Form->CancelButton.Click();
    };
    ASSERT_TRUE(f_ProgressStart(6, 10, 0, true));
    int done = 0;
    // The limit of 10 ends the loop even if the cancel does not come, so a failure shows in done
    // and not as a hang.
    while (done < 10 && !f_ProgressCancelled()) {
        P_ProgressStep(1, true);
        ++done;
    }
    EXPECT_EQ(done, 1); // the start's own pass of the loop was the first input
    EXPECT_FALSE(gProgress.Form->Visible());
    EXPECT_EQ(pending(), "2 T400 00030");
    // Still registered: nothing else starts until the owner ends the run.
    EXPECT_TRUE(f_ProgressActive());
    // The kind is already 0 while the run still counts as active, so the kind alone does not tell
    // whether a new run may start.
    EXPECT_EQ(f_ProgressKind(), 0);
    EXPECT_FALSE(f_ProgressStart(9, 17, 0, false));
    // Removed so that the later start does not count further passes through this hook.
    gProgress.PendingInput = nullptr;
    P_ProgressEnd(true, true);
    EXPECT_FALSE(f_ProgressActive());
    EXPECT_TRUE(f_ProgressCancelled()); // the mark stays until the next start
    EXPECT_EQ(pending(), "2 T400 00030"); // no closing message after a cancel
    ASSERT_TRUE(f_ProgressStart(6, 1, 0, false));
    EXPECT_FALSE(f_ProgressCancelled());
}

TEST_F(Progress, ASaveRunCannotBeCancelled)
{
    ASSERT_TRUE(f_ProgressStart(9, 17, 0, true));
    // Kind 9 ignores the request completely: the run goes on, its window stays and no message is
    // left waiting.
    P_ProgressCancel(true);
    EXPECT_TRUE(f_ProgressActive());
    EXPECT_FALSE(f_ProgressCancelled());
    EXPECT_TRUE(gProgress.Form->Visible());
    EXPECT_EQ(pending(), "");
}

TEST_F(Progress, TheProgressResetAlsoEndsARun)
{
    ASSERT_TRUE(f_ProgressStart(9, 17, 0, true));
    // Kind 9 refuses a cancel, but the reset must end it all the same, or the next start would be
    // refused.
    vx::reset_progress();
    EXPECT_FALSE(f_ProgressActive());
}

} // namespace

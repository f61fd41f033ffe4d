// The message window on the recording backend: its layout as a table, the
// display time counted by its 100 ms timer on the test clock, the modal loop
// answered by scripted steps, the sounds, and the window's absence.
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/main_window.h"
#include "texts/messages/messages.h"
#include "texts/testing/synthetic_texts.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "platform/sound/sound.h"
#include "ui/message/meld_form.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_table.h"
#include "ui/progress.h"
#include "shell/start/startup.h"
#include "shell/run/run_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::widgets;

namespace {

// Fills a record by hand instead of going through P_SetMeld, so the layout function can be tested
// without a window and without touching MeldRec.
TMeldRec message(std::int32_t kind, const std::string& title, const std::string& text, bool modal = false)
{
    TMeldRec m;
    m.kind = kind;
    m.title = title;
    m.text = text;
    m.modal = modal;
    m.pending = true;
    return m;
}

// The layout is tested as a plain calculation, with no backend and no form. The synthetic texts
// read as T and the text number, so an expected " T1681" names the text that was chosen, whatever
// the catalogue says.
class MeldLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
    }
};

TEST_F(MeldLayout, CaptionAndIconByKind)
{
    struct Case {
        std::int32_t kind;
        bool setCaption;
        const char* caption;
        bool setIcon;
        const char* icon;
    };
    // Setting an empty value and setting nothing are different results. Kind 11 sets an empty
    // caption, kind 4 leaves the caption alone but sets an empty icon name, and kind -1 touches
    // neither.
    const Case cases[] = {
        {0, true, " T1681", true, "Meld_OK"},     {1, true, " T113", true, "Meld_Achtung"},
        {2, true, " T2604", true, "Meld_Warnung"}, {3, true, " T827", true, "Meld_Fehler"},
        {9, true, " T482", true, "Meld_Warten"},   {11, true, "", true, "Meld_Wosk"},
        {4, false, "", true, ""},                  {8, false, "", true, ""},
        {10, false, "", true, ""},                 {12, false, "", true, ""},
        {-1, false, "", false, ""},
    };
    for (const Case& c : cases) {
        const TMeldLayout l = f_MeldLayout(message(c.kind, "", "x"), 1, kMeldWidth, 25, true, 8);
        EXPECT_EQ(l.SetCaption, c.setCaption) << c.kind;
        EXPECT_EQ(l.Caption, c.caption) << c.kind;
        EXPECT_EQ(l.SetIcon, c.setIcon) << c.kind;
        EXPECT_EQ(l.IconName, c.icon) << c.kind;
    }
}

TEST_F(MeldLayout, PositionsFollowIconTitleTextAndButtons)
{
    // The words up to "umbrochen" are exactly 51 characters long, so the text also tries the limit
    // itself: a line may be full to the last character.
    const std::string words = "Dies ist ein Text mit mehreren Worten der umbrochen wird weil er zu lang ist "
                              "fuer eine Zeile des Fensters und noch etwas mehr"; // 125 characters: 3 lines of at most 51
    struct Case {
        std::int32_t kind;
        bool iconLoaded;
        const char* title;
        std::string text;
        int buttons;
        int titleTop, textTop, lines, textHeight, buttonTop, clientHeight;
    };
    // First row traced: the title is at 35, the text at 35 + 17 + 2 = 54, the button at 54 + 14 +
    // 16 = 84, and the height is 84 + 40 = 124. Without a title the 2 stay, which gives 37.
    // Without buttons the height ends 16 below the text, as in 54 + 43 + 16 = 113, and ButtonTop
    // stays 0.
    const Case cases[] = {
        // icon: Y = 5 + 25 + 5; a title adds 17 + 2; 8 pt lines are 14.4 px (3 lines 43)
        {0, true, "Titel", "Kurz", 1, 35, 54, 1, 14, 84, 124},
        {0, true, "", "Kurz", 1, 0, 37, 1, 14, 67, 107},
        {0, false, "Titel", "Kurz", 1, 5, 24, 1, 14, 54, 94},
        {-1, true, "Titel", "Kurz", 1, 5, 24, 1, 14, 54, 94}, // below 0 no room is made
        {2, true, "Titel", words, 2, 35, 54, 3, 43, 113, 153},
        {2, true, "Titel", words, 0, 35, 54, 3, 43, 0, 113},
        {9, true, "Titel", "", 2, 35, 0, 0, 0, 0, 70}, // a wait message shows no button
        {0, true, "Titel", "Eins\r\nZwei", 1, 35, 54, 2, 28, 98, 138},
    };
    for (const Case& c : cases) {
        const TMeldLayout l = f_MeldLayout(message(c.kind, c.title, c.text), c.buttons, kMeldWidth, 25, c.iconLoaded, 8);
        // All rows run in one test, so the trace puts kind, title and the start of the text into a
        // failure message to tell which row broke.
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.title + " " + c.text.substr(0, 10));
        EXPECT_EQ(l.TitleTop, c.titleTop);
        EXPECT_EQ(l.TitleHeight, *c.title ? 17 : 0);
        EXPECT_EQ(l.TextTop, c.textTop);
        EXPECT_EQ(l.TextLines, c.lines);
        EXPECT_EQ(l.TextHeight, c.textHeight);
        EXPECT_EQ(l.ButtonTop, c.buttonTop);
        EXPECT_EQ(l.ClientHeight, c.clientHeight);
    }
    const TMeldLayout wrapped = f_MeldLayout(message(0, "", words), 1, kMeldWidth, 25, true, 8);
    std::size_t start = 0;
    // Walks through the wrapped text line by line. The last line has no break after it and ends at
    // the text's end; start then lies beyond the size and the loop stops.
    while (start < wrapped.Text.size()) {
        std::size_t end = wrapped.Text.find("\r\n", start);
        if (end == std::string::npos) end = wrapped.Text.size();
        EXPECT_LE(end - start, 51u) << wrapped.Text;
        start = end + 2;
    }
}

TEST_F(MeldLayout, ButtonsAndCentring)
{
    // A single button stands at 140, the middle between the two positions 96 and 184 of a pair, so
    // one and two buttons are both centred on the same line.
    const TMeldLayout one = f_MeldLayout(message(0, "", "x"), 1, kMeldWidth, 25, true, 8);
    EXPECT_EQ(one.Buttons, 1);
    EXPECT_EQ(one.OKLeft, 140);
    EXPECT_EQ(one.OKCaption, "T1886");
    EXPECT_FALSE(one.Centred); // not modal: the form base places it
    const TMeldLayout two = f_MeldLayout(message(3, "", "x", true), 2, kMeldWidth, 25, true, 8);
    EXPECT_EQ(two.Buttons, 2);
    EXPECT_EQ(two.OKLeft, 96);
    EXPECT_EQ(two.CancelLeft, 184);
    EXPECT_EQ(two.OKCaption, "&T1281");
    EXPECT_EQ(two.CancelCaption, "&T1746");
    EXPECT_TRUE(two.Centred);
    // Two buttons are asked for, but the wait kind overrides the number with 0. It is also centred
    // although it is not modal, unlike the first message above.
    const TMeldLayout wait = f_MeldLayout(message(9, "", "x"), 2, kMeldWidth, 25, true, 8);
    EXPECT_EQ(wait.Buttons, 0);
    EXPECT_TRUE(wait.Centred);
}

// The window itself on the recording backend; the clock moves 100 ms a tick.
class MeldWindow : public ::testing::Test {
protected:
    // The backend has to be in place before the window is created on it, and the texts are
    // installed after the reset that would clear them. The ASSERT guards form(), which
    // dereferences MeldForm without a check.
    void SetUp() override
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
        reset_application_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateMeldForm();
        ASSERT_NE(MeldForm, nullptr);
    }
    void TearDown() override
    {
        vx::reset_all_state();
        reset_application_state();
        // The test of the deferred messages switches this to 1. It is cleared here so that the
        // next test starts outside debug mode.
        TestFlags = 0;
    }
    // One round of the loop that lets the message timer tick once.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) handle_message(100);
    }
    // Reads the global pointer at each call, so it must not be used once the window has been
    // dropped, as the last test does.
    TMeldForm& form() { return *MeldForm; }
    TRecordingBackend backend;
};

TEST_F(MeldWindow, DisplayTimeGrowsWithTheText)
{
    struct Case {
        std::size_t length;
        int ticks;
    };
    // The four cases fit a display time of half the text length in ticks, with 50 as the least,
    // and the window closes one tick later. 300 characters give 150 and close at 151; 104 give 52
    // and close at 53; 101 give 50 in whole numbers and close at 51, just like 20.
    for (const Case c : {Case{300, 151}, Case{20, 51}, Case{101, 51}, Case{104, 53}}) {
        tick(); // a tick without a count running starts the next count at 0
        P_SetMeld(mkInformation, "", std::string(c.length, 'x'), {}, "");
        // A message that is not modal has no answer to wait for: the call returns false at once
        // while the window stays open.
        EXPECT_FALSE(f_ShowMeld(false, 1));
        ASSERT_TRUE(form().Visible()) << c.length;
        // Stops one tick short of the limit, so the two checks around the next tick pin the
        // closing to exactly that tick.
        tick(c.ticks - 1);
        EXPECT_TRUE(form().Visible()) << c.length;
        tick();
        EXPECT_FALSE(form().Visible()) << c.length;
    }
    EXPECT_TRUE(vx::gTexts.MeldLog.empty()) << "the window displays, nothing is recorded";
}

TEST_F(MeldWindow, AProgressRunClosesAMessageStillShown)
{
    UiVisible = true;
    P_SetMeld(mkInformation, "", "noch sichtbar", {}, "");
    f_ShowMeld(false, 0);
    ASSERT_TRUE(form().Visible());
    // The message shown above has had no tick yet, so its display time cannot be what closes it.
    // The start of the progress run is the cause.
    ASSERT_TRUE(f_ProgressStart(6, 10, 0, true));
    EXPECT_FALSE(form().Visible());
    // The run is ended here so that it does not stay open beyond this test.
    P_ProgressEnd(false, true);
    UiVisible = false;
}

TEST_F(MeldWindow, CountRestartsOnlyOnATickWithoutCount)
{
    P_SetMeld(mkInformation, "", "kurz", {}, "");
    f_ShowMeld(false, 0);
    tick(30);
    // The second message follows the first without a tick in between: the
    // count goes on from 30.
    P_SetMeld(mkInformation, "", "auch kurz", {}, "");
    // No tick lies between the two messages, so the second gets what is left of the first one's
    // time: 30 + 20 = 50 ticks still show it and tick 51 closes it.
    f_ShowMeld(false, 0);
    tick(20);
    EXPECT_TRUE(form().Visible());
    tick();
    EXPECT_FALSE(form().Visible());
    // The closing tick leaves the count at 51. The following tick finds no message shown and puts
    // it back to 0, from where the next message counts.
    EXPECT_EQ(vx::gMeldWindow.MeldTickCount, 51);
    tick();
    EXPECT_EQ(vx::gMeldWindow.MeldTickCount, 0);
}

TEST_F(MeldWindow, PreparedMessageShowsAtTheNextTickWithOK)
{
    // P_SetMeld just stores the message and marks it pending. Here nobody calls f_ShowMeld: the
    // window's timer finds the pending record on its next tick and shows it.
    P_SetMeld(mkWarning, "Titel", "vorbereitet", {}, "");
    EXPECT_FALSE(form().Visible());
    tick();
    EXPECT_TRUE(form().Visible());
    EXPECT_TRUE(form().OKButton.Visible());
    EXPECT_FALSE(form().CancelButton.Visible());
    EXPECT_EQ(form().Caption(), " T2604");
    EXPECT_EQ(form().TextLabel.Caption(), "vorbereitet");
    EXPECT_FALSE(MeldRec.pending);
    // The text has 11 characters, so the least display time of 50 ticks applies.
    EXPECT_EQ(vx::gMeldWindow.MeldShowTicks, 50);
    // A tick with a modal message pending does nothing else: no count.
    const int count = vx::gMeldWindow.MeldTickCount;
    // The record is made modal by hand. Such a message is left to the caller that will wait for
    // its answer, so the timer must neither show it nor clear the pending mark.
    MeldRec.modal = true;
    MeldRec.pending = true;
    tick();
    EXPECT_EQ(vx::gMeldWindow.MeldTickCount, count);
    EXPECT_TRUE(MeldRec.pending);
}

TEST_F(MeldWindow, ModalAnswersComeFromTheScriptedSteps)
{
    // Each step is a function that the modal loop calls with the form it is showing. In this
    // fixture that is the message window, which is why the casts to TMeldForm hold.
    auto click_ok = [](TForm& f) { deliver_click(static_cast<TMeldForm&>(f).OKButton); };
    auto click_cancel = [](TForm& f) { deliver_click(static_cast<TMeldForm&>(f).CancelButton); };
    auto escape = [](TForm& f) { deliver_key_down(f, kKeyEscape, 0); };
    auto system_close = [](TForm& f) { deliver_close(f); };
    // Keys as the window receives them: they go to the focused button.
    auto keys = [](std::vector<int> codes) {
        // The key codes are captured by value because the step runs later, inside the modal loop,
        // when the argument of keys is already gone.
        return [codes](TForm& f) {
            // A key may close the window, as Return does. The visibility is checked before each
            // key so that the rest of the sequence does not go to a closed window.
            for (int k : codes)
                if (f.Visible()) deliver_key_down(f, k, 0);
        };
    };
    struct Case {
        const char* name;
        std::function<void(TForm&)> step;
        bool answer;
    };
    // The focus starts on OK, so Return and Space answer true there. One Tab leads to Cancel and
    // makes the same keys answer false; a second Tab leads back to OK.
    const Case cases[] = {
        {"OK", click_ok, true},
        {"Cancel", click_cancel, false},
        {"Escape", escape, false},
        {"system close", system_close, false},
        {"Return presses the default button", keys({kKeyReturn}), true},
        {"Space presses the focused button", keys({kKeySpace}), true},
        {"Tab moves the focus to Cancel", keys({kKeyTab, kKeySpace}), false},
        {"Return follows the focus", keys({kKeyTab, kKeyReturn}), false},
        {"Tab wraps round to OK", keys({kKeyTab, kKeyTab, kKeyReturn}), true},
        {"unanswered", nullptr, false},
    };
    for (const Case& c : cases) {
        backend.ModalSteps.clear();
        // For "unanswered" nothing is added, which leaves the script empty: the modal loop ends
        // without an answer and the result is false.
        if (c.step) backend.ModalSteps.push_back(c.step);
        // The answer arrives as the return value. The record must be clean again afterwards, or an
        // unanswered message later in the table could return an old true.
        EXPECT_EQ(f_MeldOKCancel(mkAttention, "Frage", 4711), c.answer) << c.name;
        EXPECT_FALSE(form().Visible()) << c.name;
        EXPECT_FALSE(MeldRec.pending) << c.name;
        EXPECT_FALSE(MeldRec.answer) << c.name << ": an answer is not kept for the next message";
    }
    // One OK button: Escape on it keeps the answer false as well.
    backend.ModalSteps = {escape};
    EXPECT_FALSE(f_MeldOK(mkInformation, "", 4711));
    backend.ModalSteps = {click_ok};
    EXPECT_TRUE(f_MeldOK(mkInformation, "", 4711));
    // Tab finds no other button: the focus stays on OK.
    backend.ModalSteps = {keys({kKeyTab, kKeySpace})};
    EXPECT_TRUE(f_MeldOK(mkInformation, "", 4711));
}

// The question with a way back: Yes, No, and Cancel with Escape and the
// close box going back; Tab steps through the three buttons and round.
TEST_F(MeldWindow, QuestionsWithAWayBackTellNoFromBack)
{
    // The codes are copied into the step, and each key is sent just while the window is still
    // open.
    auto keys = [](std::vector<int> codes) {
        return [codes](TForm& f) {
            for (int k : codes)
                if (f.Visible()) deliver_key_down(f, k, 0);
        };
    };
    using C = TMeldChoice;
    struct Case {
        const char* name;
        std::function<void(TForm&)> step;
        TMeldChoice choice;
    };
    // The button members do not match their roles here: OKButton means Yes, CancelButton means No
    // and BackButton is the one that goes back. Escape and the close box therefore give Back, not
    // No. Tab runs Yes, No, Back and then Yes again.
    const Case cases[] = {
        {"Yes", [](TForm& f) { deliver_click(static_cast<TMeldForm&>(f).OKButton); }, C::Yes},
        {"No", [](TForm& f) { deliver_click(static_cast<TMeldForm&>(f).CancelButton); }, C::No},
        {"Cancel", [](TForm& f) { deliver_click(static_cast<TMeldForm&>(f).BackButton); }, C::Back},
        {"Escape", keys({kKeyEscape}), C::Back},
        {"close box", [](TForm& f) { deliver_close(f); }, C::Back},
        {"unanswered", nullptr, C::Back},
        {"Return on the default button", keys({kKeyReturn}), C::Yes},
        {"Tab to No", keys({kKeyTab, kKeyReturn}), C::No},
        {"Tab Tab to Cancel", keys({kKeyTab, kKeyTab, kKeyReturn}), C::Back},
        {"Tab wraps round to Yes", keys({kKeyTab, kKeyTab, kKeyTab, kKeyReturn}), C::Yes},
    };
    for (const Case& c : cases) {
        backend.ModalSteps.clear();
        if (c.step) backend.ModalSteps.push_back(c.step);
        EXPECT_EQ(f_MeldYesNoBack(mkAttention, "Frage", 4711), c.choice) << c.name;
        EXPECT_FALSE(form().Visible()) << c.name;
        // The mark for the third button must be gone after each question. If it stayed, a plain
        // OK/Cancel question would get that button too.
        EXPECT_FALSE(MeldRec.back) << c.name << ": the way back is not kept for the next message";
    }
    // The three buttons lie side by side inside the window, none over another.
    backend.ModalSteps = {[](TForm& f) {
        TMeldForm& m = static_cast<TMeldForm&>(f);
        // The array lists the buttons from left to right, which the comparison of neighbours below
        // relies on.
        const TSpeedButton* b[] = {&m.OKButton, &m.CancelButton, &m.BackButton};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(b[i]->Visible()) << i;
            EXPECT_GE(b[i]->Left(), 0) << i;
            EXPECT_LE(b[i]->Left() + b[i]->Width(), m.ClientWidth()) << i;
            // The right edge of the button before may touch the left edge of this one but not pass
            // it.
            if (i > 0) {
                EXPECT_LE(b[i - 1]->Left() + b[i - 1]->Width(), b[i]->Left()) << i;
            }
        }
        EXPECT_EQ(m.BackButton.Caption(), "T30");
        // The step has to close the window itself, so that the question ends once the checks are
        // done.
        deliver_click(m.BackButton);
    }};
    // The checks in the step run inside this call. The returned choice does not matter here.
    f_MeldYesNoBack(mkAttention, "Frage", 4711);
    // An OK/Cancel question shows no third button.
    backend.ModalSteps = {[](TForm& f) {
        EXPECT_FALSE(static_cast<TMeldForm&>(f).BackButton.Visible());
        deliver_close(f);
    }};
    f_MeldOKCancel(mkAttention, "Frage", 4711);
}

TEST_F(MeldWindow, AMessageWithoutTextIsNeverShown)
{
    // Whatever the catalogue holds: nothing to read gives no window.
    for (const char* text : {"", "   ", "\r\n"}) {
        // With no step scripted nobody could answer, so a window opened by mistake would count as
        // unanswered. The two checks after the modal call expect false and no window.
        backend.ModalSteps.clear();
        P_SetMeld(mkInformation, "Information", text, {}, "");
        EXPECT_FALSE(f_ShowMeld(true, 1)) << '"' << text << '"';
        EXPECT_FALSE(form().Visible()) << '"' << text << '"';
        // The same text is prepared once more for the second way of showing, without waiting,
        // which must also open nothing.
        P_SetMeld(mkInformation, "Information", text, {}, "");
        f_ShowMeld(false, 1);
        EXPECT_FALSE(form().Visible()) << '"' << text << '"';
    }
    // The counter-check: the same calls with a readable text do open the window, so the empty text
    // was what held it back.
    P_SetMeld(mkInformation, "", "Text", {}, "");
    f_ShowMeld(false, 1);
    EXPECT_TRUE(form().Visible());
}

TEST_F(MeldWindow, TimersTickInsideTheModalLoop)
{
    int ticks = 0;
    // An independent timer with the same 100 ms period shows that timers go on running while the
    // modal loop waits.
    add_timer(100, [&ticks] { ++ticks; });
    bool sawModal = false;
    // The three null steps let the loop go round without doing anything and the fourth answers, so
    // the timer has had at least 4 ticks. The step notes the modal state while the window is open,
    // because it is over once the call returns.
    backend.ModalSteps = {nullptr, nullptr, nullptr, [&](TForm& f) {
                              sawModal = f.Visible() && f.Modal && modal_form() == &f;
                              deliver_click(static_cast<TMeldForm&>(f).OKButton);
                          }};
    // The count is taken before the question and compared afterwards. The other timer moved on in
    // that time, so an unchanged count shows that the message timer stood aside.
    const int count = vx::gMeldWindow.MeldTickCount;
    EXPECT_TRUE(f_MeldOKCancel(mkInformation, "", 4711));
    EXPECT_TRUE(sawModal);
    EXPECT_GE(ticks, 4);
    EXPECT_EQ(vx::gMeldWindow.MeldTickCount, count) << "the message timer returns at once meanwhile";
    EXPECT_TRUE(form().Left() >= 0 && form().Top() >= 0);
    EXPECT_EQ(form().Left(), (ScreenWidth - form().Width()) / 2) << "a modal message is centred";
}

TEST_F(MeldWindow, SoundsSpeechAndStoppingThePlayer)
{
    // The main window's player, held busy until the test lets it finish.
    vx::sound::TRecordingSound player;
    player.HoldPlaying = true;
    // The recording player is installed before the main form is created, so the form's sound
    // requests end there.
    vx::sound::set_sound_backend(&player);
    UiVisible = true;
    P_CreateMainForm();
    auto& main = vx::gMainWindowSound;
    // The first message is modal and needs a step to close it. The second is not modal and stays
    // open for the close below.
    backend.ModalSteps = {[](TForm& f) { deliver_close(f); }};
    P_SetMeld(mkInformation, "", "modal", {}, "00040,00041");
    f_ShowMeld(true, 1);
    P_SetMeld(mkInformation, "", "ohne Warten", {}, "00050");
    f_ShowMeld(false, 1);
    // The requests are listed in the order of the two messages: 7 came from the modal one and 6
    // from the one without waiting.
    EXPECT_EQ(main.SoundRequests, (std::vector<int>{7, 6}));
    EXPECT_EQ(main.SpeechRequests, (std::vector<std::string>{"00040,00041", "00050"}));
    // Closed by the user: a playing sound stops; closed by its time: it runs on.
    player.Busy = true;
    form().Close();
    EXPECT_EQ(player.Stops, 1);
    // Busy again, so that a stop asked for by the timed close would raise the counter above 1.
    player.Busy = true;
    f_ShowMeld(false, 1); // nothing pending: nothing shown
    EXPECT_FALSE(form().Visible());
    P_SetMeld(mkInformation, "", "x", {}, "");
    f_ShowMeld(false, 1);
    // The text is short and closes on tick 51; 60 ticks are surely enough for the display time to
    // run out.
    tick(60);
    EXPECT_FALSE(form().Visible());
    EXPECT_EQ(player.Stops, 1);
    EXPECT_TRUE(vx::gMeldWindow.MeldStopSound);
    // With spoken output (German, switched on) the messages are spoken, not
    // marked by a sound.
    main.SoundRequests.clear();
    UserCfg.Sprache.Code = 1;
    UserCfg.MeldungSprachausgabe.Code = 2;
    P_SetMeld(mkInformation, "", "x", {}, "1");
    f_ShowMeld(false, 1);
    EXPECT_TRUE(main.SoundRequests.empty());
    // The player is a local variable, so the sound module must let go of it before the test
    // returns and destroys it.
    vx::sound::set_sound_backend(nullptr);
}

TEST_F(MeldWindow, DeferredMessagesOnlyInDebugMode)
{
    // Outside debug mode the next tick takes the deferred message out of the record without
    // opening the window, so it does not come up later either.
    P_SetDeferredMeld("Titel", "Diagnose");
    tick();
    EXPECT_FALSE(form().Visible());
    EXPECT_FALSE(MeldRec.pending) << "dropped unseen";
    TestFlags = 1;
    // The step has to be ready before the tick, because the tick itself opens the message and
    // stays in the modal loop until it is closed.
    backend.ModalSteps = {[](TForm& f) {
        // rfind with position 0 matches at the very start alone, so this checks what the text
        // begins with and leaves open what follows.
        EXPECT_EQ(static_cast<TMeldForm&>(f).TextLabel.Caption().rfind("Diagnose", 0), 0u);
        deliver_close(f);
    }};
    P_SetDeferredMeld("Titel", "Diagnose %%");
    tick();
    // The modal loop removes a step when it runs it. An empty list therefore proves that the
    // message was shown and waited for.
    EXPECT_TRUE(backend.ModalSteps.empty()) << "shown modally";
}

TEST_F(MeldWindow, PageFormActivationClosesTheWindow)
{
    P_CreateHostForms();
    P_SetMeld(mkInformation, "", "x", {}, "");
    f_ShowMeld(false, 1);
    ASSERT_TRUE(form().Visible());
    // Showing a page form is enough to close the message; no tick runs here, so the display time
    // plays no part.
    FormTable[fkDat0]->ShowForm();
    EXPECT_FALSE(form().Visible());
}

// Without a window manager nobody gives the keys back when the message
// window closes: a message that had them hands them to the page, modal or
// not.
TEST_F(MeldWindow, AMessageClosedWithTheKeysHandsThemBackToThePage)
{
    P_CreateHostForms();
    TForm& page = *FormTable[fkDat0];
    CurrentForm = FormTable[fkDat0];
    // The window is activated first so that it really holds the keys when Return closes it.
    // Without that there would be nothing to hand back.
    auto answer_with_return = [](TForm& f) {
        activate_form(f);
        deliver_key_down(f, kKeyReturn, 0);
    };
    struct Case {
        const char* Name;
        bool Modal;
    } cases[] = {
        {"question answered", true},
        {"notice closed by Return", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        page.ShowForm();
        activate_form(page);
        // The page was activated just above, which is logged as well. The log is emptied so that
        // the entry found below can come from the closing message alone.
        backend.Log.clear();
        if (c.Modal) {
            backend.ModalSteps = {answer_with_return};
            EXPECT_TRUE(f_MeldOK(mkWarning, "", 4711));
        } else {
            P_SetMeld(mkInformation, "", "x", {}, "");
            f_ShowMeld(false, 1);
            ASSERT_TRUE(form().Visible());
            // Without a modal loop no scripted step would run, so the same function is called
            // directly on the open window.
            answer_with_return(form());
        }
        EXPECT_FALSE(form().Visible());
        EXPECT_NE(std::find(backend.Log.begin(), backend.Log.end(), "activate " + backend.name_of(page)),
                  backend.Log.end())
            << ::testing::PrintToString(backend.Log);
        EXPECT_EQ(gApplication.ActiveForm, &page);
    }
}

// A message shown from another window (the check page, whose line jumped to
// a row): when that window went while the message stood, the keys go to
// the page of the active row; a window still standing keeps them.
TEST_F(MeldWindow, AMessageFromAWindowThatWentHandsTheKeysToTheActiveRow)
{
    P_CreateHostForms();
    TvxForm& page = *FormTable[fkDat0];
    TvxForm& other = *FormTable[fkDat1];
    TMV* row = page.Rows.take();
    ASSERT_NE(row, nullptr);
    // The row is entered as the active one of the Heater page. With the page number and
    // CurrentForm set in the loop, f_ActiveElement finds it, and the ASSERT makes sure of that
    // before the message is shown.
    Abla[page_id::Heater].ActiveElement = row;
    // Both rounds show and activate the forms again, because the first one hides the other window
    // and leaves the keys with the page.
    for (bool otherStays : {false, true}) {
        SCOPED_TRACE(otherStays ? "the other window still stands" : "the other window went");
        page.ShowForm();
        other.ShowForm();
        activate_form(other);
        page.PageNo = page_id::Heater;
        CurrentForm = &page;
        ASSERT_EQ(f_ActiveElement(), row);
        P_SetMeld(mkInformation, "", "x", {}, "");
        f_ShowMeld(false, 1);
        ASSERT_TRUE(form().Visible());
        // The other window goes while the message is open, so the window that was active before
        // the message is no longer there to take the keys.
        if (!otherStays) other.Hide();
        activate_form(form());
        deliver_key_down(form(), kKeyReturn, 0);
        EXPECT_FALSE(form().Visible());
        // (a window still standing gets them back from the window manager)
        if (otherStays) {
            // Here it is checked just that the page does not take the keys. Where they are instead
            // is left open, since no window manager runs in the test.
            EXPECT_NE(gApplication.ActiveForm, &page);
        } else {
            EXPECT_EQ(gApplication.ActiveForm, &page);
        }
    }
    // The row belongs to the form, so the global table must not keep pointing to it after this
    // test.
    Abla[page_id::Heater].ActiveElement = nullptr;
}

TEST_F(MeldWindow, NothingShowsWithoutPermissionOrWindow)
{
    // Without permission even the modal call returns false at once, so a caller cannot tell this
    // from a refusal by the user.
    MeldAllowed = false;
    P_SetMeld(mkInformation, "", "x", {}, "");
    EXPECT_FALSE(f_ShowMeld(true, 1));
    EXPECT_FALSE(form().Visible());
    MeldAllowed = true;
    // Without a user interface the window is not made; the model records.
    vx::reset_meld_window();
    vx::gForms.HasUserInterface = false;
    P_CreateMeldForm();
    EXPECT_EQ(MeldForm, nullptr);
    // With no window to ask, the question counts as confirmed. With a window, an unanswered
    // question gives false.
    EXPECT_TRUE(f_MeldOK(mkInformation, "", 4711));
    // Exactly one entry: the message held back by MeldAllowed above was not recorded. The size is
    // asserted first because the next line reads the entry.
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    EXPECT_EQ(vx::gTexts.MeldLog[0].modal, true);
}

} // namespace

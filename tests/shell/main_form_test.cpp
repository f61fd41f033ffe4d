// The main window: its status bars and lines on both layouts, the resize
// rule, the close query in every run state, and the signal sounds and
// recorded speech through a recording player.

#include "core/ids/action_codes.h"
#include "core/records/working_records.h"
#include "exchange/automation.h"
#include "platform/sound/sound.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "platform/widgets/window_moves.h"
#include "platform/richtext/rich_document.h"
#include "shell/window/actions.h"
#include "shell/editions/editions.h"
#include "shell/window/main_window.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"
#include "support/env_testing.h"
#include "texts/texts_state.h"
#include "ui/context_menu.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using vx::sound::TPlayRange;
using vx::widgets::TRecordingBackend;

namespace {

class MainWindow : public vx::testing::ProgramRootTest {
protected:
    TRecordingBackend backend;
    vx::sound::TRecordingSound player;

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::widgets::set_backend(&backend);
        vx::sound::set_sound_backend(&player);
        P_InitScreen();
        P_InitColours();
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_all_state();
        vx::sound::set_sound_backend(nullptr);
        vx::widgets::set_backend(nullptr);
        ProgramRootTest::TearDown();
    }
    THauptForm& make()
    {
        P_CreateMainForm();
        return *HauptForm();
    }
    void touch(const std::string& name)
    {
        std::filesystem::create_directories(std::filesystem::path(prog + name).parent_path());
        std::ofstream(prog + name) << "x";
    }
};

TEST_F(MainWindow, StatusBarsAndLinesOnBothLayouts)
{
    struct Case {
        int screenHeight;
        int clientHeight, statusHeight, status1Top, status2Top, lineHeight;
    };
    // Line height: tool bar top 1 + 2 bars + 2 status bars.
    for (const Case c : {Case{1024, 113, 21, 36, 92, 1 + 70 + 42}, Case{600, 61, 3, 28, 58, 1 + 54 + 6}}) {
        vx::reset_all_state();
        vx::widgets::set_backend(&backend);
        vx::sound::set_sound_backend(&player);
        UiVisible = true;
        backend.Screen = {1280, c.screenHeight};
        P_InitScreen();
        THauptForm& f = make();
        EXPECT_EQ(FormTable[1], &f);
        EXPECT_EQ(f.FormKind, 1);
        f.Ausrichten();
        EXPECT_EQ(f.TargetClientHeight, c.clientHeight) << c.screenHeight;
        EXPECT_EQ(f.Height() - f.MenuBarHeight(), c.clientHeight) << "the menu bar stands above the client area";
        for (int b = 1; b <= 2; ++b) {
            const THauptStatusPanel& bar = *f.StatusBars[b];
            EXPECT_EQ(bar.Left(), 0);
            EXPECT_EQ(bar.Top(), b == 1 ? c.status1Top : c.status2Top);
            EXPECT_EQ(bar.Width(), 1024 - 8);
            EXPECT_EQ(bar.Height(), c.statusHeight);
            EXPECT_EQ(bar.Font().Size, 9);
            for (const auto& p : bar.Panels) {
                // At most 200 pixels: a shown text ends where the next one begins.
                EXPECT_LE(p->Width(), 200);
                if (!p->Visible()) {
                    EXPECT_EQ(p->Width(), 200);
                }
                EXPECT_EQ(p->Top(), 2);
                EXPECT_EQ(p->Height(), c.statusHeight - 3);
            }
        }
        EXPECT_EQ(f.TopLine.Width(), 1024 - 8);
        EXPECT_EQ(f.LeftLine1.Left(), 109);
        EXPECT_EQ(f.LeftLine2.Left(), 12 * 50 - 5);
        for (const auto* line : {&f.LeftLine1, &f.LeftLine2}) {
            EXPECT_EQ(line->Top(), 2);
            EXPECT_EQ(line->Height(), c.lineHeight);
        }
    }
}

TEST_F(MainWindow, StatusPanelsShowOnlyWithTextAndPositionsAreChecked)
{
    make();
    // The buttons have written their status texts: start from empty bars.
    for (int b = 1; b <= 2; ++b)
        for (int n = 1; n <= 20; ++n) f_StatusPanel(b * 100 + n)->SetCaption("");
    f_StatusPanel(103)->SetCaption("Eingabe");
    f_StatusPanel(212)->SetCaption("Ergebnis");
    P_HideEmptyStatusPanels();
    int shown = 0;
    for (int b = 1; b <= 2; ++b)
        for (int n = 1; n <= 20; ++n) shown += f_StatusPanel(b * 100 + n)->Visible() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(f_StatusPanel(103)->Visible());
    for (int bad : {0, 100, 121, 300, -101}) EXPECT_EQ(f_StatusPanel(bad), nullptr) << bad;
}

TEST_F(MainWindow, ResizingOnlyDuringTheStart)
{
    THauptForm& f = make();
    struct Case {
        bool startingUp, resizeLocked, allowed;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, true}, Case{true, false, true},
                         Case{false, false, false}}) {
        StartingUp = c.startingUp;
        ResizeLocked = c.resizeLocked;
        EXPECT_EQ(f.CanResize(800, 100), c.allowed) << c.startingUp << c.resizeLocked;
    }
}

TEST_F(MainWindow, DraggingTheFrameIsTakenOnlyDuringTheStart)
{
    THauptForm& f = make();
    f.Ausrichten();
    f.Show();
    vx::widgets::sync_views();
    const int w = f.Width(), h = f.Height();
    // While the start-up runs the window takes the size the user drags.
    StartingUp = true;
    ResizeLocked = true;
    EXPECT_TRUE(vx::widgets::deliver_resize(f, w - 100, h + 10));
    EXPECT_EQ(f.Width(), w - 100);
    EXPECT_EQ(f.Height(), h + 10);
    f.SetBounds(f.Left(), f.Top(), w, h);
    vx::widgets::sync_views();
    // Afterwards the size stays and the view is put back to it.
    StartingUp = false;
    ResizeLocked = false;
    backend.Log.clear();
    EXPECT_FALSE(vx::widgets::deliver_resize(f, w - 100, h + 10));
    EXPECT_EQ(f.Width(), w);
    EXPECT_EQ(f.Height(), h);
    const std::string putBack = "mirror " + TRecordingBackend::name_of(f) + " bounds=" + std::to_string(f.Left()) +
                                "," + std::to_string(f.Top()) + "," + std::to_string(w) + "," + std::to_string(h);
    EXPECT_NE(std::find(backend.Log.begin(), backend.Log.end(), putBack), backend.Log.end());
    // Other windows are not held to the rule.
    vx::widgets::TForm other;
    other.SetBounds(0, 0, 300, 200);
    EXPECT_TRUE(vx::widgets::deliver_resize(other, 320, 240));
    EXPECT_EQ(other.Width(), 320);
}

TEST_F(MainWindow, TheBlindButtonTakesTheFocusWhenTheWindowIsActivated)
{
    THauptForm& f = make();
    EXPECT_EQ(f.Button1.Caption(), "Blinde Komponente");
    f.ActiveControl = f.StatusBars[1].get();
    vx::widgets::deliver_activate(f);
    EXPECT_EQ(f.ActiveControl, &f.Button1);
}

TEST_F(MainWindow, TheWindowClearsTheOneContextMenu)
{
    // Whatever the menu held before, the window starts it with its 20 items
    // hidden, without a component, opening by itself.
    TKontextMenu& menu = KontextMenu();
    vx::widgets::TPanel somewhere(nullptr);
    menu.PopupComponent = &somewhere;
    menu.AutoPopup = false;
    for (int i = 1; i <= 3; ++i) {
        menu.MenuItems[i].Visible = true;
        menu.MenuItems[i].Caption = "alt";
    }
    make();
    EXPECT_EQ(&KontextMenu(), &menu);
    EXPECT_TRUE(menu.AutoPopup);
    EXPECT_EQ(menu.PopupComponent, nullptr);
    ASSERT_EQ(menu.Items.size(), 20u);
    for (const vx::widgets::TMenuItem* item : menu.Items) {
        EXPECT_FALSE(item->Visible);
        EXPECT_TRUE(item->Caption.empty());
    }
}

TEST_F(MainWindow, CloseQueryInEveryRunState)
{
    struct Case {
        const char* what;
        bool ui;
        int edition;
        int endKind;
        bool alreadyEnding;
        bool answerOk;
        bool allowed;
        bool asked;
        int endKindAfter;
    };
    const Case cases[] = {
        {"second request while ending", true, 0, 1, true, true, false, false, 1},
        {"no interface", false, 0, 1, false, false, true, false, 1},
        {"Wosk edition", true, 10, 1, false, false, true, false, 1},
        {"kind 0 becomes 1", true, 0, 0, false, false, true, false, 1},
        {"kind 1 OK", true, 0, 1, false, true, true, true, 1},
        {"kind 1 Cancel", true, 0, 1, false, false, false, true, 1},
        {"kind 2", true, 0, 2, false, false, true, false, 2},
        {"kind 3", true, 0, 3, false, false, true, false, 3},
        {"cancelled login", true, 0, -1, false, true, false, false, -1},
    };
    for (const Case& c : cases) {
        vx::reset_main_form_state();
        UiVisible = c.ui;
        EditionCode = c.edition;
        THauptForm& f = make();
        ProgramEndKind = c.endKind;
        ProgramEnding = c.alreadyEnding;
        vx::gTexts.MeldAnswer = c.answerOk;
        const std::size_t shown = vx::gTexts.MeldLog.size();
        EXPECT_EQ(f.CloseQuery(), c.allowed) << c.what;
        EXPECT_EQ(vx::gTexts.MeldLog.size() - shown, c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            EXPECT_EQ(vx::gTexts.MeldLog.back().text.rfind("M10080", 0), 0u) << c.what;
        }
        EXPECT_EQ(ProgramEndKind, c.endKindAfter) << c.what;
        if (!c.alreadyEnding) {
            EXPECT_EQ(ProgramEnding, c.allowed) << c.what;
        }
    }
}

TEST_F(MainWindow, CloseStopsTheAutomationFirstAndRefusalKeepsTheProgram)
{
    THauptForm& f = make();
    f.Show();
    AutomatRunning = 1;
    ProgramEndKind = 1;
    vx::gTexts.MeldAnswer = false;
    P_CloseMainForm();
    EXPECT_EQ(AutomatRunning, 0) << "the close stops the automation loop first";
    EXPECT_TRUE(f.Visible()) << "a refused close keeps the window";
    EXPECT_FALSE(ProgramEnding);
    vx::gTexts.MeldAnswer = true;
    P_CloseMainForm();
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(ProgramEnding);
    EXPECT_EQ(vx::gMainForm.HauptFormCloseRequests, 2);
}

TEST_F(MainWindow, SignalSoundParts)
{
    make();
    touch("vbx_SND.wav");
    const std::string file = prog + "vbx_SND.wav";
    struct Case {
        int part;
        int click, start, end; // the three settings (2 = on)
        bool plays;
        std::int64_t from, to;
    };
    const Case cases[] = {
        {1, 2, 1, 1, true, 1, 181},          // part 1 starts at 1 ms
        {2, 2, 1, 1, true, 180, 200},
        {7, 2, 1, 1, true, 1280, 1700},
        {2, 1, 2, 2, false, 0, 0},           // clicks off
        {8, 2, 1, 2, false, 0, 0},           // the start sound needs its own setting
        {8, 1, 2, 1, true, 2000, 4200},
        {9, 1, 1, 2, true, 6000, 9500},
        {0, 2, 2, 2, false, 0, 0},
        {10, 2, 2, 2, false, 0, 0},
    };
    for (const Case& c : cases) {
        player.Played.clear();
        UserCfg.KlickSound.Code = c.click;
        UserCfg.StartSound.Code = c.start;
        UserCfg.EndSound.Code = c.end;
        vx::main_window_sound(c.part);
        if (c.plays)
            EXPECT_EQ(player.Played, (std::vector<TPlayRange>{{file, c.from, c.to}})) << c.part;
        else
            EXPECT_TRUE(player.Played.empty()) << c.part;
    }
    // A file shorter than the part plays to its end.
    player.Played.clear();
    player.Lengths = {{file, 3000}};
    UserCfg.EndSound.Code = 2;
    vx::main_window_sound(9);
    EXPECT_EQ(player.Played, (std::vector<TPlayRange>{{file, 6000, 3000}}));
    player.Lengths = {{file, 4000}};
    player.Played.clear();
    UserCfg.StartSound.Code = 2;
    vx::main_window_sound(8);
    EXPECT_EQ(player.Played, (std::vector<TPlayRange>{{file, 2000, 4000}}));
}

TEST_F(MainWindow, NothingSoundsWithoutFileInterfaceOrPlayer)
{
    UserCfg.KlickSound.Code = 2;
    make();
    vx::main_window_sound(2); // no sound file
    touch("vbx_SND.wav");
    UiVisible = false;
    vx::main_window_sound(2);
    EXPECT_TRUE(player.Played.empty());
    EXPECT_EQ(vx::gMainWindowSound.SoundRequests, (std::vector<int>{2, 2}));
    // Without a sound output no player is made.
    vx::reset_all_state();
    vx::sound::set_sound_backend(nullptr);
    UiVisible = true;
    P_CreateMainForm();
    EXPECT_FALSE(HauptForm()->PlayerMade);
    EXPECT_FALSE(vx::main_window_playing());
}

TEST_F(MainWindow, SpeechFromTheProgramFolderOneAfterAnother)
{
    make();
    for (const char* f : {"vbx_sp1_DEU.mp3", "vbx_sp2_ENG.mp3", "DSpeech/DEU/12.mp3", "DSpeech/DEU/15.mp3"}) touch(f);
    UserCfg.Sprache.Code = 1;
    // The two fixed recordings speak even with spoken output off.
    UserCfg.MeldungSprachausgabe.Code = 1;
    vx::main_window_speak("19999");
    vx::main_window_speak("12,15");
    EXPECT_EQ(player.Played, (std::vector<TPlayRange>{{prog + "vbx_sp1_DEU.mp3", 0, 0}}));
    UserCfg.Sprache.Code = 2;
    vx::main_window_speak(" 19998 ");
    EXPECT_EQ(player.Played.back().File, prog + "vbx_sp2_ENG.mp3");
    // Spoken output on (German): the codes in order, the second waiting for
    // the first without holding up the caller.
    player.Played.clear();
    UserCfg.Sprache.Code = 1;
    UserCfg.MeldungSprachausgabe.Code = 2;
    player.HoldPlaying = true;
    vx::main_window_speak("12, 15");
    EXPECT_EQ(player.Played, (std::vector<TPlayRange>{{prog + "DSpeech/DEU/12.mp3", 0, 0}}));
    EXPECT_TRUE(vx::main_window_playing());
    player.finish();
    EXPECT_EQ(player.Played.back().File, prog + "DSpeech/DEU/15.mp3");
    player.finish();
    EXPECT_FALSE(vx::main_window_playing());
    // Not in English, and not in a customer edition.
    player.Played.clear();
    UserCfg.Sprache.Code = 2;
    vx::main_window_speak("12");
    UserCfg.Sprache.Code = 1;
    EditionCode = 90;
    vx::main_window_speak("12");
    EXPECT_TRUE(player.Played.empty());
}

TEST_F(MainWindow, StoppingDropsWhatWaits)
{
    make();
    for (const char* f : {"DSpeech/DEU/1.mp3", "DSpeech/DEU/2.mp3"}) touch(f);
    UserCfg.Sprache.Code = 1;
    UserCfg.MeldungSprachausgabe.Code = 2;
    player.HoldPlaying = true;
    vx::main_window_speak("1,2");
    vx::main_window_stop_sound();
    EXPECT_EQ(player.Stops, 1);
    player.finish();
    EXPECT_EQ(player.Played.size(), 1u);
    EXPECT_FALSE(vx::main_window_playing());
}

TEST_F(MainWindow, CaptionGoesToTheWindow)
{
    P_SetMainCaption("vor dem Fenster");
    THauptForm& f = make();
    P_SetMainCaption("Vorbex Projekt");
    EXPECT_EQ(f.Caption(), "Vorbex Projekt");
    EXPECT_EQ(vx::gMainForm.MainCaption, "Vorbex Projekt");
}

TEST_F(MainWindow, TheOutputPaneAndTheMemoLieHiddenOnTheWindow)
{
    // Before the window exists (and in runs without one) they are panes of
    // their own; the window takes them over, hidden over its client area.
    EXPECT_EQ(PrintBuffer->Parent(), nullptr);
    THauptForm& g = make();
    for (const vx::widgets::TControl* c : {static_cast<vx::widgets::TControl*>(PrintBuffer.get()),
                                           static_cast<vx::widgets::TControl*>(&f_HiddenMemo())}) {
        EXPECT_EQ(c->Parent(), &g);
        EXPECT_FALSE(c->Visible());
        EXPECT_EQ(c->Left(), 0);
        EXPECT_EQ(c->Top(), 0);
        EXPECT_EQ(c->Width(), g.ClientWidth());
        EXPECT_EQ(c->Height(), g.ClientHeight());
    }
    // Output composed into the pane is never shown: the window system made
    // no view of it.
    PrintBuffer->ReplaceDocument(vx::rt::document_from_lines({"Zeile"}));
    g.Show();
    vx::widgets::sync_views();
    EXPECT_EQ(PrintBuffer->Handle, nullptr);
    EXPECT_EQ(f_HiddenMemo().Handle, nullptr);
    EXPECT_NE(g.Handle, nullptr);
    // The window goes first at the end: the pane outlives it without a parent.
    vx::gMainForm.HauptForm.reset();
    EXPECT_EQ(PrintBuffer->Parent(), nullptr);
}

TEST_F(MainWindow, AClickOnTheWindowOrABarFlashesTheCaption)
{
    THauptForm& f = make();
    f.MouseUp(vx::widgets::TMouseButton::Left, 0, 5, 5);
    f.StatusBars[2]->MouseUp(vx::widgets::TMouseButton::Left, 0, 5, 5);
    EXPECT_EQ(std::count(backend.Log.begin(), backend.Log.end(), "flash " + TRecordingBackend::name_of(f)), 2);
}

TEST_F(MainWindow, TheOpenRoadShowsTheWindowsOpenDialog)
{
    THauptForm& f = make();
    EXPECT_TRUE(f.OpenDialog.NoValidate);
    EXPECT_EQ(f.SaveDialog.DialogKind, TFileDialog::Kind::Save);
    ProjectModified = false;
    P_AktiviereAktion(action_code::OpenProject);
    ASSERT_EQ(backend.FileDialogs.size(), 1u);
    // The window's open dialog keeps its own option through the set-up.
    EXPECT_TRUE(backend.FileDialogs[0].NoValidate);
    EXPECT_EQ(backend.FileDialogs[0].DialogKind, TFileDialog::Kind::Open);
    EXPECT_EQ(backend.FileDialogs[0].Title, f.OpenDialog.Title);
}

// The open and save dialogs stand below the main window, so its menu and key
// rows stay readable: centred under it, the dialog's frame starting at the
// main window's lower border (window system frames of 4, 22, 4, 4 pixels),
// pushed in from the screen's left and right edges; with the main window
// hidden the dialog is centred on the screen.
TEST_F(MainWindow, TheFileDialogsStandBelowTheKeyRow)
{
    THauptForm& f = make();
    ScreenWidth = 1600;
    ScreenHeight = 1000;
    vx::widgets::report_window_frame({4, 22, 4, 4});
    struct Case {
        const char* what;
        int mainLeft, dialogWidth;
        int left; // of the dialog's frame
    };
    for (const Case& c : {
             Case{"centred under the main window", 288, 860, 288 - 4 + (1024 + 8 - 868) / 2},
             Case{"at the screen's left edge", 0, 1400, 0},
             Case{"at the screen's right edge", 570, 1400, 1600 - 1408},
         }) {
        SCOPED_TRACE(c.what);
        f.SetBounds(c.mainLeft, 149, 1024, 132);
        f.Show();
        for (TFileDialog* d : {&f.OpenDialog, &f.SaveDialog}) {
            ASSERT_NE(d->Position, nullptr);
            int left = -1, top = -1;
            d->Position({0, 0, c.dialogWidth, 540}, left, top);
            EXPECT_EQ(left, c.left);
            EXPECT_EQ(top, 149 + 132 + 4);
        }
    }
    f.Hide();
    int left = -1, top = -1;
    f.OpenDialog.Position({0, 0, 860, 540}, left, top);
    EXPECT_EQ(left, (1600 - 860) / 2);
    EXPECT_EQ(top, (1000 - 540) / 2);
}

} // namespace

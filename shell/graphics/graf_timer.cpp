/*
 * Runs the time-dependent behaviour from one repeating timer, with its state in vx::gGrafTimer.
 * Most jobs are a flag and a counter: other code sets the flag, GrafTimerEreignis counts ticks
 * while it is set, acts once the count passes a limit and then clears the flag. P_CreateGrafTimer
 * has to come before P_BringGrafFirstTickForward, which does nothing without a running timer. The
 * unattended start can be reached from the regular tick or from the one-shot timer, and
 * FirstTickPending lets whichever comes first do the work.
 */
#include "shell/graphics/graf_timer.h"

#include "core/environment/protocol.h"
#include "core/records/working_records.h"
#include "exchange/exchange_service.h"
#include "platform/widgets/application.h"
#include "shell/graphics/graf_form.h"
#include "shell/run/run_mode.h"
#include "shell/shell_service.h"
#include "shell/start/startup.h"
#include "texts/messages/meld_types.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"
#include "ui/page_table.h"

namespace {
// The texts used here, by their number in the text table.
namespace graf_timer_text {
constexpr int PleaseWait = 482; // Please wait
} // namespace graf_timer_text
} // namespace

namespace vx {
// The timers go first, because the state about to be overwritten holds the ids needed to remove
// them.
void reset_graf_timer()
{
    if (gGrafTimer.TimerId != 0) widgets::remove_timer(gGrafTimer.TimerId);
    if (gGrafTimer.FirstTickTimerId != 0) widgets::remove_timer(gGrafTimer.FirstTickTimerId);
    gGrafTimer = TGrafTimer{};
}
} // namespace vx

// May be called again: old timers are removed first, so that two of them never advance the same
// counters.
void P_CreateGrafTimer()
{
    auto& t = vx::gGrafTimer;
    if (t.TimerId != 0) vx::widgets::remove_timer(t.TimerId);
    if (t.FirstTickTimerId != 0) vx::widgets::remove_timer(t.FirstTickTimerId);
    t = vx::TGrafTimer{};
    t.BlinkOn = true;
    t.FirstTickPending = true;
    t.TimerId = vx::widgets::add_timer(100, [] { GrafTimerEreignis(); });
}

void P_BringGrafFirstTickForward()
{
    auto& t = vx::gGrafTimer;
    // Nothing to bring forward when the start has been done, the timer does not exist, or a
    // one-shot is already waiting.
    if (!t.FirstTickPending || t.TimerId == 0 || t.FirstTickTimerId != 0) return;
    t.FirstTickTimerId = vx::widgets::add_timer(1, [] {
        auto& t = vx::gGrafTimer;
        // The timer removes itself and its id is cleared before the start runs, so it fires once
        // and a later reset does not remove a stale id.
        vx::widgets::remove_timer(t.FirstTickTimerId);
        t.FirstTickTimerId = 0;
        P_GrafTimerFirstTick();
    });
}

// Sets the flag alone; the counter needs no reset here because sub_form_mark holds it at 0 while
// the mark is not armed.
void P_ArmGrafSubFormMark() { vx::gGrafTimer.SubFormMarkArmed = true; }
void P_StartGrafNoticeCountdown()
{
    vx::gGrafTimer.NoticeShown = true;
    vx::gGrafTimer.NoticeCounter = 0;
}
void P_StopGrafNoticeCountdown() { vx::gGrafTimer.NoticeShown = false; }
void P_StartGrafAlignWait()
{
    vx::gGrafTimer.AlignPending = true;
    vx::gGrafTimer.AlignCounter = 0;
}

void P_GrafTimerFirstTick()
{
    auto& t = vx::gGrafTimer;
    if (!t.FirstTickPending) return;
    // Cleared before the checks and before the start, so a tick that arrives while the start is
    // still running cannot begin it again.
    t.FirstTickPending = false;
    if (ParameterAutomat <= 0 || AutomatRunning != 0 || ProgramEnding) return;
    if (!f_EngineVersionOk()) {
        // Without a user interface nobody could start anything: the run
        // reports the refusal and ends.
        if (!UiVisible) {
            P_Log("f_EngineVersionOk nicht OK");
            vx::gStartup.ExitCode = vx::kExitVersionRefused;
            P_CloseMainForm();
        }
        return;
    }
    if (ParameterAutomat == 2 || ParameterAutomat == 3) {
        P_AutomatLoop();
    } else if (ParameterAutomat >= 7 && ParameterAutomat <= 9) {
        P_WebEngineStart();
        // From here on web_engine does the work, tick by tick, until the run is over.
        t.WebEngineTicking = true;
    }
}

namespace {

// Blinking buttons show their glyph for three ticks and nothing for three.
void blink(vx::TGrafTimer& t)
{
    if (!t.BlinkOn) return;
    // The increment below can leave the counter at 6 between ticks; the wrap turns that into 0
    // before the phases are compared. Glyphs change at 0 and 3 alone, so the ticks between cost no
    // repainting.
    if (t.BlinkCounter > 5) t.BlinkCounter = 0;
    if ((t.BlinkCounter == 0 || t.BlinkCounter == 3) && CurrentForm && BitmapList) {
        auto& pool = CurrentForm->Buttons;
        for (int i = 1; i <= pool.Size; ++i) {
            TDatSB& b = pool[i];
            if (b.Blink == 0) continue;
            // A glyph that cannot be set is skipped.
            if (BitmapList->f_SetGlyph(vx::cp_upper(t.BlinkCounter == 0 ? b.GlyphName : "SB_Leer"), b)) b.Invalidate();
        }
    }
    ++t.BlinkCounter;
}

// Counts ticks from the arming. With a delay of 5 and a duration of 10, ticks 1 to 5 do nothing, 6
// to 15 set the mark, and 16 takes it off and disarms.
void sub_form_mark(vx::TGrafTimer& t)
{
    if (UserCfg.OpenSubFAuto.Code != 2 || !t.SubFormMarkArmed) {
        t.SubFormMarkCounter = 0;
        return;
    }
    ++t.SubFormMarkCounter;
    TMV* active = CurrentForm ? Abla[CurrentForm->PageNo].ActiveElement : nullptr;
    const int delay = UserCfg.OpenSubFAutoDelay.Code;
    if (t.SubFormMarkCounter > delay + UserCfg.OpenSubFAutoDauer.Code) {
        if (active) active->P_SetWinMark(false);
        t.SubFormMarkArmed = false;
        t.SubFormMarkCounter = 0;
    } else if (t.SubFormMarkCounter > delay) {
        if (active) active->P_SetWinMark(true);
    }
}

// Drives the engine on every second tick: the counter enters as 0, 1, 2, and at 2 it is reset, the
// engine runs and the increment makes it 1. The calls therefore fall on ticks 3, 5, 7 and so on.
void web_engine(vx::TGrafTimer& t)
{
    if (!t.WebEngineTicking) {
        t.WebEngineCounter = 0;
        return;
    }
    if (t.WebEngineCounter > 1) {
        t.WebEngineCounter = 0;
        P_WebEngineTick();
        // No automation running any more means the run is finished; without a user interface the
        // program then closes as well.
        if (AutomatRunning == 0) {
            t.WebEngineTicking = false;
            if (!UiVisible) {
                ProgramEndKind = 0;
                P_CloseMainForm();
            }
        }
    }
    ++t.WebEngineCounter;
}

} // namespace

void GrafTimerEreignis()
{
    auto& t = vx::gGrafTimer;
    blink(t);
    // Comes before web_engine, so an engine started in this tick has its first tick counted at
    // once.
    if (t.FirstTickPending) P_GrafTimerFirstTick();
    if (t.NoticeShown) {
        // The limit is passed at tick 21. The flag is cleared even when there is no window to hide
        // the notice in.
        if (++t.NoticeCounter > 20) {
            if (TGrafForm* g = f_GrafForm()) g->P_HideNotice();
            t.NoticeShown = false;
        }
    } else {
        t.NoticeCounter = 0;
    }
    if (t.AlignPending) {
        if (++t.AlignCounter > 10) {
            ArrangeAllowed = false;
            t.AlignPending = false;
        }
    } else {
        t.AlignCounter = 0;
    }
    sub_form_mark(t);
    web_engine(t);
    // Shows the message on the third tick of a filling and clears the flag, so it appears once; a
    // list whose flag is cleared sooner shows none.
    if (t.ListFilling) {
        if (++t.ListCounter > 2) {
            t.ListFilling = false;
            P_SetMeld(mkWait, "", f_Text1(st[graf_timer_text::PleaseWait]), {}, "");
        }
    } else {
        t.ListCounter = 0;
    }
    // With a user interface, the run ends once none of its windows is
    // showing any more.
    if (UiVisible && !StartingUp) {
        bool showing = false;
        for (const vx::widgets::TForm* f : vx::widgets::gApplication.Forms)
            if (f->Visible()) showing = true;
        // A window must have been seen showing before its absence counts as the end; otherwise the
        // run would close before its first window appears.
        if (showing) t.SawShowingForm = true;
        else if (t.SawShowingForm) P_CloseMainForm();
    }
}

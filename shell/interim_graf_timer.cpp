/*
 * Drives unattended runs from a repeating timer whose state lives in gInterimGrafTimer.
 * P_CreateGrafTimer arms the first tick, which starts a run if its conditions hold. Later ticks
 * step the web engine until the automation has stopped, and with a user interface they also watch
 * for the last window to go.
 */
#include "shell/interim_graf_timer.h"

#include "core/environment/protocol.h"
#include "exchange/engine_version.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "platform/widgets/application.h"
#include "shell/main_form.h"
#include "shell/run_mode.h"
#include "shell/startup.h"

namespace vx {
void reset_interim_graf_timer()
{
    // The timer is removed while its id is still known; after the reset nothing could stop it.
    if (gInterimGrafTimer.TimerId != 0) widgets::remove_timer(gInterimGrafTimer.TimerId);
    gInterimGrafTimer = TInterimGrafTimer{};
}
} // namespace vx

void P_CreateGrafTimer()
{
    auto& t = vx::gInterimGrafTimer;
    if (t.TimerId != 0) vx::widgets::remove_timer(t.TimerId);
    t = vx::TInterimGrafTimer{};
    t.FirstTickPending = true;
    t.TimerId = vx::widgets::add_timer(100, [] { GrafTimerEreignis(); });
}

void P_GrafTimerFirstTick()
{
    auto& t = vx::gInterimGrafTimer;
    if (!t.FirstTickPending) return;
    // Cleared before the checks, so a start that is turned down is not tried again on the next
    // tick.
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
        t.WebEngineTicking = true;
    }
}

void GrafTimerEreignis()
{
    auto& t = vx::gInterimGrafTimer;
    if (t.FirstTickPending) P_GrafTimerFirstTick();
    if (t.WebEngineTicking) {
        // Counting from 0, the engine is first stepped on the third tick; the increment below then
        // leaves 1, so it follows on every second tick, about each 200 ms.
        if (t.WebEngineCounter > 1) {
            t.WebEngineCounter = 0;
            P_WebEngineTick();
            if (AutomatRunning == 0) {
                t.WebEngineTicking = false;
                if (!UiVisible) {
                    ProgramEndKind = 0;
                    P_CloseMainForm();
                }
            }
        }
        ++t.WebEngineCounter;
    } else {
        t.WebEngineCounter = 0;
    }
    if (UiVisible && !StartingUp) {
        bool showing = false;
        for (const vx::widgets::TForm* f : vx::widgets::gApplication.Forms)
            if (f->Visible()) showing = true;
        // Closing needs an earlier sighting, so a run whose windows have not appeared yet goes on.
        if (showing) t.SawShowingForm = true;
        else if (t.SawShowingForm) P_CloseMainForm();
    }
}

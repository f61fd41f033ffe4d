#pragma once
// The graphics window's 100 ms timer as a plain state machine: the
// application's timer (or a test) calls GrafTimerEreignis once per tick,
// with or without a window system. Each tick makes blinking buttons blink,
// hides the drop notice after 2 s, ends the align command's window for a
// second press, marks the active element's window button for a while, runs
// the unattended start once and drives the web engine.
#include "shell/shell_service.h"

#include <cstdint>

namespace vx {
struct TGrafTimer {
    int TimerId = 0;
    bool BlinkOn = false;
    int BlinkCounter = 0; // 0..5
    bool FirstTickPending = false;
    int FirstTickTimerId = 0; // the first tick brought forward, while it waits
    bool NoticeShown = false;
    int NoticeCounter = 0;
    bool AlignPending = false; // set by the align command
    int AlignCounter = 0;
    bool SubFormMarkArmed = false; // set when an input element is activated
    int SubFormMarkCounter = 0;
    bool WebEngineTicking = false;
    int WebEngineCounter = 0;
    bool ListFilling = false; // an input element's list is being filled
    int ListCounter = 0;
    bool SawShowingForm = false; // a window of the run was showing at a tick
};
inline TGrafTimer gGrafTimer;
void reset_graf_timer();
} // namespace vx

// A long list is being filled: the timer shows the wait message after
// 200 ms.
inline bool& GrafWaitMessagePending = vx::gGrafTimer.ListFilling;

// Creates the timer (interval 100 ms): counters 0, blinking on, the first
// tick pending.
void P_CreateGrafTimer();
// One tick of the timer.
void GrafTimerEreignis();
// The unattended start of the first tick: in modes 2 and 3 the folder loop,
// in modes 7, 8 and 9 the web engine, when the run mode is above 0, no
// automation runs, the program is not ending and the version gate passes.
// The first-tick flag is cleared in every case. The application's timer and
// the unattended drivers share it.
void P_GrafTimerFirstTick();
// The start is done: the first tick's unattended start runs at the next
// round of the loop instead of a whole interval later.
void P_BringGrafFirstTickForward();
// The drop notice was shown: the timer hides it after 2 s.
void P_StartGrafNoticeCountdown();
// A new drag stops the countdown of the drop notice.
void P_StopGrafNoticeCountdown();
// The align command waits for its second press: the timer ends the wait
// after 1 s.
void P_StartGrafAlignWait();

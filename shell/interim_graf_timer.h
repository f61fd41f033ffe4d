#pragma once
// Interim: the graphics window's 100 ms timer as far as the unattended runs
// need it, until the graphics window lands here: the first tick starts the
// folder loop or the web engine, later ticks drive the web engine, and a run
// without user interface ends when the automation stops. With a user
// interface, the run ends once no window of it is showing any more (the
// main window, which ends the program when it closes, does not exist yet).
#include <cstdint>

namespace vx {
struct TInterimGrafTimer {
    int TimerId = 0;
    bool FirstTickPending = false;
    bool WebEngineTicking = false;
    int WebEngineCounter = 0;
    bool SawShowingForm = false; // a window of the run was showing at a tick
};
inline TInterimGrafTimer gInterimGrafTimer;
void reset_interim_graf_timer();
} // namespace vx

// Creates the timer (interval 100 ms) with the first tick pending.
void P_CreateGrafTimer();
// One tick of the timer.
void GrafTimerEreignis();
// The unattended start of the first tick: in modes 2 and 3 the folder loop,
// in modes 7, 8 and 9 the web engine, when the run mode is above 0, no
// automation runs, the program is not ending and the version gate passes.
// The first-tick flag is cleared in every case.
void P_GrafTimerFirstTick();

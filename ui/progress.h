#pragma once
// The progress window of long runs (calculation, loading, saving). It works
// without a display: the state below is the window, and a run started with
// the show flag is only marked as shown. A cancel (the window's cancel
// button, or cancel_progress() from a test or an unattended caller) ends the
// run at once: f_ProgressBusy turns false and every caller that tests it
// skips its remaining steps. Only one run at a time.
#include <cstdint>
#include <functional>
#include <string>

namespace vx {
struct TProgressState {
    bool Active = false;    // a run is open and not cancelled
    bool Cancelled = false; // the last run was cancelled by the user
    bool Shown = false;     // the window would be visible
    int Kind = 0;           // run kind (6 the calculation run)
    int Number = 0;         // number filled into the text of kind 2
    int Maximum = 0;        // bar range 0..Maximum
    int Position = 0;
    std::int64_t TextId = 0; // message id of the current text line, 0 none
    std::string Message;    // collected message text of the run
    int Runs = 0;           // runs started since the reset (for tests)
    // Called by every progress step in place of the message loop: the
    // pending input of the window is processed here, so a handler may cancel.
    std::function<void()> PendingInput;
};
inline TProgressState gProgress;
inline void reset_progress() { gProgress = TProgressState{}; }
// The user cancels the window: the run ends at the next test of
// f_ProgressBusy.
void cancel_progress();
// Runs started since the reset, and whether the last run was cancelled: a
// caller that lets a callee open the window learns from these whether it
// has to close it.
inline int progress_runs_started() { return gProgress.Runs; }
inline bool progress_cancelled() { return gProgress.Cancelled; }
} // namespace vx

// False (and nothing opened) while another run is active; otherwise starts a
// run of the kind with the bar range 0..maximum and true. The window is
// shown only when show is set and the program runs interactively.
bool f_ProgressStart(int kind, int maximum, int number, bool show);
// A run is active (false again once the user has cancelled it).
bool f_ProgressBusy();
bool f_ProgressActive();
// The run kind of the active run (the print engine's running output kind);
// 0 when no run is active.
int f_ProgressKind();
// Advances the bar by n when a run is active and visible is set, then lets
// the window process its pending input (the cancel button).
void P_ProgressStep(int n, bool visible);
// Shows the text of message id as the window's text line.
void P_ProgressText(std::int64_t messageId);
// Only while a run is active: closes the window when close is set; with
// showMessage and a maximum above 0 the collected message text is shown
// when not empty (message 00020). Ends the run.
void P_ProgressEnd(bool showMessage, bool close);

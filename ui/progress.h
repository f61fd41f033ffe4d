#pragma once
// The progress run and its window. Long work runs on the user-interface
// thread: it starts a run, advances the bar and lets the message loop run
// in every step, so that the window stays drawn and its cancel button can
// be pressed. At most one run exists at a time; a run may also be quiet
// (registered without a window).
//
// A cancel closes the window and marks the run cancelled, but the run stays
// registered until the work that started it calls P_ProgressEnd: no other
// run can start from the message loop in between, and the work sees the
// mark (f_ProgressCancelled) at its next step and stops.
#include "ui/forms/form_base.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct TProzess {
    std::int32_t RunKind = 0;   // 0 no run, above 0 a run is active
    std::string Caption;
    std::string Text;
    std::string ClosingMessage; // shown when the run ends normally; empty none
    std::string CancelText;     // shown on a cancel; empty: cannot be cancelled
    std::int32_t Maximum = 0;   // bar maximum; 0 shows no bar
    std::int32_t Cancelled = 0; // 1 after a cancel, 0 after the next start
};

// The progress window (form kind 12): caption, one text line, the bar and
// the cancel button, centred on the screen and above the other windows.
class TProzessForm : public TvxForm {
public:
    TProzessForm();
    vx::widgets::TProgressBar Bar{this};
    vx::widgets::TLabel TextLabel{this};
    vx::widgets::TSpeedButton CancelButton{this};
    // The inherited placement, then the bar and the button centred and the
    // label across the client width.
    void Ausrichten() override;
};

namespace vx {
struct TProgressState {
    TProzess Prozess;
    std::unique_ptr<TProzessForm> Form; // made the first time a run shows it
    bool Shown = false;                 // the window is showing for this run
    bool HourglassCursor = false;       // the busy cursor is on
    int Runs = 0;                       // runs started since the reset
    int Number = 0;                     // the number given to the last start
    // Input waiting for the window, handled in every pass of the message
    // loop the run makes (tests and unattended callers press the cancel
    // button through it).
    std::function<void()> PendingInput;
};
inline TProgressState gProgress;
void reset_progress();
// The caption, text, closing and cancel texts of a run kind; number fills
// the "%%" of the printer text.
TProzess progress_texts(int kind, int number);
} // namespace vx

inline TProzess& Prozess = vx::gProgress.Prozess;

// False (and nothing changed) while a run is active. Otherwise starts a run
// of the kind with the bar range 0..maximum and returns true; the window is
// shown only when show is set, the maximum is not negative, the program has
// its user interface, the run is no report output and no automation job is
// being calculated.
bool f_ProgressStart(int kind, int maximum, int number, bool show);
// While a run is active: the text line becomes message id with its first
// three "%%" replaced by a, b and c in turn.
void P_ProgressText(std::int64_t id, const std::string& a = "", const std::string& b = "",
                    const std::string& c = "");
// While a run is active and flag is set (and the run is no report output):
// the bar advances by n. In every case the message loop runs once.
void P_ProgressStep(int n, bool flag);
// The step callback form: one step.
void P_ProgressStep();
// Ends the active run: closes the window when close is set; with
// showClosing, a maximum above 0 and a closing message (and no cancel) the
// message is shown. The run's record is cleared; the cancel mark stays.
void P_ProgressEnd(bool showClosing, bool close);
// Cancels a run that can be cancelled: the window closes, with report the
// cancel text is shown as a warning, a printer job of the run is aborted
// and the run is marked cancelled (see above).
void P_ProgressCancel(bool report);
bool f_ProgressActive();
bool f_ProgressBusy();
// The active run was cancelled (or, with no run active, the last one was).
bool f_ProgressCancelled();
// The run kind while a run is active and not cancelled (the running output
// kind of the print engine); 0 otherwise.
int f_ProgressKind();
// Clears the run record (kind 0, empty texts, maximum 0, not cancelled).
void P_ProgressReset();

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
#include "ui/ui_service.h"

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

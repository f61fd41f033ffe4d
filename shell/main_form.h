#pragma once
// The main window as the rest of the program sees it: whether it exists, its
// caption, its close request and the hidden output pane it owns. The window
// itself is in haupt_form.h.
#include "platform/widgets/input_controls.h"
#include "shell/shell_service.h"
#include "ui/editor/editor_pane.h"

#include <memory>
#include <string>

class THauptForm;

namespace vx {
struct TMainFormState {
    TMainFormState();
    ~TMainFormState();
    TMainFormState(TMainFormState&&) noexcept;
    TMainFormState& operator=(TMainFormState&&) noexcept;

    std::unique_ptr<THauptForm> HauptForm;
    // The hidden output pane that collects clipboard, screen and report
    // output; never shown. It lies on the main window once that is made.
    std::shared_ptr<TEditor> PrintBuffer;
    // The hidden plain memo through which the address import reads the
    // clipboard's lines; on the main window once that is made.
    std::shared_ptr<vx::widgets::TMemo> HiddenMemo;
    // The main window stands for the program even where no window is made
    // (the engine runs without the window layer's forms).
    bool HauptFormExists = false;
    int HauptFormCloseRequests = 0;
    // The application was asked to terminate its message loop.
    bool ApplicationTerminateRequested = false;
    std::string MainCaption;
};
extern TMainFormState gMainForm;
void reset_main_form_state();
} // namespace vx

inline std::shared_ptr<TEditor>& PrintBuffer = vx::gMainForm.PrintBuffer;

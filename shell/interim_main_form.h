#pragma once
// Interim: the main window's title, its output pane PrintBuffer and its
// existence and close request, as far as the print engine, the installation
// layer and the start-up use them, until the application shell provides
// them under the same names. Closing the stand-in ends the message loop, as
// the real window's close ends the program.
#include "ui/editor/editor_pane.h"

#include <memory>
#include <string>

namespace vx {
struct TInterimMainForm {
    // The hidden output pane that collects clipboard, screen and report
    // output; never on a window.
    std::shared_ptr<TEditor> PrintBuffer = std::make_shared<MemoryEditor>();
    bool HauptFormExists = false;
    int HauptFormCloseRequests = 0;
    // The application was asked to terminate its message loop.
    bool ApplicationTerminateRequested = false;
};
inline TInterimMainForm gInterimMainForm;
inline void reset_interim_main_form() { gInterimMainForm = TInterimMainForm{}; }
} // namespace vx

inline std::shared_ptr<TEditor>& PrintBuffer = vx::gInterimMainForm.PrintBuffer;

// The main window's title: the program title and the project designation.
std::string f_WindowTitle();

// The main window exists; the start-up creates it.
bool f_MainFormExists();
void P_SetMainFormExists(bool exists);
// Asks the main window to close (the program then ends).
void P_CloseMainForm();
// Asks the application to leave its message loop.
void P_TerminateApplication();

#pragma once
// Interim: the application-shell values and duties that the installation
// layer (folders, settings, protocol, last-resort handler) relies on, until
// the application shell provides them. Kept to the least those callers need.
#include "shell/interim_shell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TInterimStartupState {
    bool UiVisible = false;        // the program runs with its user interface
    bool StartingUp = false;       // from before stage 0a to the end of the start pages
    bool ProgramEnding = false;    // the program is ending
    // Stand-in for the main window: whether it exists and how often it was
    // asked to close.
    bool HauptFormExists = false;
    int HauptFormCloseRequests = 0;
    // The application was asked to terminate its message loop.
    bool ApplicationTerminateRequested = false;
    int ParamCount = 0;            // start parameters given
};
inline TInterimStartupState gInterimStartup;
inline void reset_interim_startup() { gInterimStartup = TInterimStartupState{}; }
} // namespace vx

inline bool& UiVisible = vx::gInterimStartup.UiVisible;
inline bool& StartingUp = vx::gInterimStartup.StartingUp;
inline bool& ProgramEnding = vx::gInterimStartup.ProgramEnding;

// Fills ParamTable from the program file name and the start parameters (or
// from the first line of "vbx_par.txt" in the program folder) and evaluates
// "/T" (TestFlags) and "/M" (ShowSystemErrors).
void ParameterEinlesen(const std::vector<std::string>& args);

// The main window: whether it exists, and the request to close it (the
// close query then ends the program in order).
bool f_MainFormExists();
void P_CloseMainForm();
// Asks the application to leave its message loop.
void P_TerminateApplication();

// The orderly fatal stop: marks the program as ending, shows message 20180,
// saves the recovery copy of a modified project and asks the main window to
// close.
void P_FatalStop(const std::string& reason);

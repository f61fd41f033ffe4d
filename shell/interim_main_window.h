#pragma once
// Interim: the main window's title, its output pane PrintBuffer and the
// command dispatcher's entry, as far as the print engine calls them, until the application shell provides them
// under the same names. The dispatcher here only writes down the commands it
// is asked to run.
#include "ui/editor/editor_pane.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx {
struct TInterimMainWindowState {
    std::vector<std::uint8_t> Actions; // action codes asked for, in order
    // The hidden output pane that collects clipboard, screen and report
    // output; never on a window.
    std::shared_ptr<TEditor> PrintBuffer = std::make_shared<MemoryEditor>();
};
inline TInterimMainWindowState gInterimMainWindow;
inline void reset_interim_main_window() { gInterimMainWindow = TInterimMainWindowState{}; }
} // namespace vx

inline std::shared_ptr<TEditor>& PrintBuffer = vx::gInterimMainWindow.PrintBuffer;

// The main window's title: the program title and the project designation.
std::string f_WindowTitle();
// Runs a command of the dispatcher (here: records its code).
void P_AktiviereAktion(std::uint8_t code, bool commit);

#pragma once
// Interim: the main window's title and the command dispatcher's entry, as far
// as the print engine calls them, until the application shell provides them
// under the same names. The dispatcher here only writes down the commands it
// is asked to run.
#include "platform/widgets/graphics.h"

#include <cstdint>
#include <string>
#include <vector>

// The hidden output buffer of the main window as far as the print engine
// fills it: paragraphs of plain text with their tab stops (points) and the
// default text attributes.
struct TInterimPrintBuffer {
    std::vector<std::string> Lines;
    std::vector<std::vector<int>> Tabs;
    vx::widgets::TFont DefaultFont{};
};

namespace vx {
struct TInterimMainWindowState {
    std::vector<std::uint8_t> Actions; // action codes asked for, in order
    TInterimPrintBuffer PrintBuffer;
};
inline TInterimMainWindowState gInterimMainWindow;
inline void reset_interim_main_window() { gInterimMainWindow = TInterimMainWindowState{}; }
} // namespace vx

inline TInterimPrintBuffer& PrintBuffer = vx::gInterimMainWindow.PrintBuffer;

// The main window's title: the program title and the project designation.
std::string f_WindowTitle();
// Runs a command of the dispatcher (here: records its code).
void P_AktiviereAktion(std::uint8_t code, bool commit);

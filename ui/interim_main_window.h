#pragma once
// Interim: the sounds of the main window, until the main window provides
// them. Each call is recorded so that the callers can be followed in tests.
#include <vector>

namespace vx {
struct TInterimMainWindow {
    std::vector<int> Sounds; // the part numbers asked, in order
};
inline TInterimMainWindow gInterimMainWindow;
inline void reset_interim_main_window() { gInterimMainWindow = TInterimMainWindow{}; }
// Plays sound part `part` of the main window.
inline void main_window_sound(int part) { gInterimMainWindow.Sounds.push_back(part); }
} // namespace vx

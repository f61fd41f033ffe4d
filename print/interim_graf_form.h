#pragma once
// Interim: the redraw of the graphics window, until the graphics window
// provides it under the same name. The redraws are counted so that the page
// switch can be followed in tests. The drawing is empty.
#include "shell/graf_timer.h" // GrafWaitMessagePending

namespace vx {
struct TInterimGrafForm {
    int Redraws = 0;
};
inline TInterimGrafForm gInterimGrafForm;
inline void reset_interim_graf_form() { gInterimGrafForm = TInterimGrafForm{}; }
} // namespace vx

inline void P_UpdateGrafForm() { ++vx::gInterimGrafForm.Redraws; }
// Redraws the drawing for a new window size.
inline void P_RedrawGrafForm() {}

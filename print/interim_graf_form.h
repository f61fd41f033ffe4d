#pragma once
// Interim: the redraw of the graphics window, until the graphics window
// provides it under the same name. The redraws are counted so that the page
// switch can be followed in tests.
namespace vx {
struct TInterimGrafForm {
    int Redraws = 0;
    // A wait message is due for the graphics window's timer.
    bool WaitMessagePending = false;
};
inline TInterimGrafForm gInterimGrafForm;
inline void reset_interim_graf_form() { gInterimGrafForm = TInterimGrafForm{}; }
} // namespace vx

inline bool& GrafWaitMessagePending = vx::gInterimGrafForm.WaitMessagePending;

inline void P_UpdateGrafForm() { ++vx::gInterimGrafForm.Redraws; }

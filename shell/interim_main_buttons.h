#pragma once
// Interim: the main window's buttons that carry action codes and the
// graphics window's state that the commands switch, until the main window
// and the graphics window land here. A button is only its down state.
#include "core/base/arr.h"

#include <cstdint>

namespace vx {
struct TActionButton {
    bool Down = false;
    int Presses = 0; // times it was put down
};
struct TInterimMainButtons {
    Arr<TActionButton, 0, 255> Buttons{};
    // The graphics window: shown, its align flag and timer ticks left, and
    // whether its controls show hints.
    bool GrafVisible = false;
    bool GrafAlign = false;
    int GrafAlignTicks = 0;
    bool GrafControlHints = false;
};
inline TInterimMainButtons gInterimMainButtons;
inline void reset_interim_main_buttons() { gInterimMainButtons = TInterimMainButtons{}; }
} // namespace vx

// The main window's button that carries the action code; nullptr while the
// main window does not exist.
vx::TActionButton* f_ActionButton(std::uint8_t code);

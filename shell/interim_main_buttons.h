#pragma once
// Interim: the graphics window's state that the commands switch, until the
// graphics window lands here.
namespace vx {
struct TInterimMainButtons {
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

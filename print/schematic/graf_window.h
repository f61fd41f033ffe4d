#pragma once
// The content of the graphic window: for the page on show, the page's own
// pictures with their text, the ceramic-liner template while that module
// waits for its run, the project tree, or the schematic drawing of the
// flue system with every element a clickable picture.
#include "print/print_service.h"

#include <cstdint>


namespace vx {
struct TGrafWindowState {
    std::int32_t Updates = 0; // content rebuilds since the reset
    // The colour scheme was rebuilt since the landscape was drawn.
    bool ColoursChanged = false;
    // The size of the last layout's drawing.
    int DrawnWidth = 0, DrawnHeight = 0;
};
inline TGrafWindowState gGrafWindow;
inline void reset_graf_window_state() { gGrafWindow = TGrafWindowState{}; }
} // namespace vx

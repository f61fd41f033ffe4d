#pragma once
// Interim: the marker beside the main window's workflow buttons, until the
// buttons are built.
#include <cstdint>

namespace vx {
struct TInterimMainMenu {
    // The page whose button carries the two marker shapes; 0: hidden.
    std::int32_t MarkerPage = 0;
};
inline TInterimMainMenu gInterimMainMenu;
inline void reset_interim_main_menu() { gInterimMainMenu = TInterimMainMenu{}; }
} // namespace vx

// Puts the two marker shapes at the button of the page and shows them; page
// 0 hides them.
inline void P_PlaceButtonMarker(std::int32_t page) { vx::gInterimMainMenu.MarkerPage = page; }

#pragma once
// Interim: the main window's menu refresh and the marker beside its workflow
// buttons, until the main window provides them under the same names. Each
// call is recorded so that the page switch can be followed in tests.
#include <cstdint>

namespace vx {
struct TInterimMainMenu {
    int MenuRefreshes = 0;
    // The page whose button carries the two marker shapes; 0: hidden.
    std::int32_t MarkerPage = 0;
};
inline TInterimMainMenu gInterimMainMenu;
inline void reset_interim_main_menu() { gInterimMainMenu = TInterimMainMenu{}; }
} // namespace vx

inline void P_RefreshMainMenu() { ++vx::gInterimMainMenu.MenuRefreshes; }
// Puts the two marker shapes at the button of the page and shows them; page
// 0 hides them.
inline void P_PlaceButtonMarker(std::int32_t page) { vx::gInterimMainMenu.MarkerPage = page; }

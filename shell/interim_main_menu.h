#pragma once
// Interim: the main menu of the main window and the marker beside its
// workflow buttons, until the main window builds them. Each call is recorded
// so that the callers can be followed in tests.
#include <cstdint>
#include <vector>

namespace vx {
struct TInterimMainMenu {
    std::vector<char> Calls; // 'F' freed, 'C' created, in call order
    int MenuRefreshes = 0;
    // The page whose button carries the two marker shapes; 0: hidden.
    std::int32_t MarkerPage = 0;
};
inline TInterimMainMenu gInterimMainMenu;
inline void reset_interim_main_menu() { gInterimMainMenu = TInterimMainMenu{}; }
} // namespace vx

// Frees the menu bar and all its items.
inline void P_FreeMainMenu() { vx::gInterimMainMenu.Calls.push_back('F'); }
// Builds the menu bar in the current language.
inline void P_CreateMainMenu() { vx::gInterimMainMenu.Calls.push_back('C'); }
inline void P_RefreshMainMenu() { ++vx::gInterimMainMenu.MenuRefreshes; }
// Puts the two marker shapes at the button of the page and shows them; page
// 0 hides them.
inline void P_PlaceButtonMarker(std::int32_t page) { vx::gInterimMainMenu.MarkerPage = page; }

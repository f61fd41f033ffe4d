#pragma once
// Interim: the main menu of the main window, until the main window builds
// it. Each call is recorded so that the callers can be followed in tests.
#include <cstdint>
#include <vector>

namespace vx {
struct TInterimMainMenu {
    std::vector<char> Calls; // 'F' freed, 'C' created, in call order
    int MenuRefreshes = 0;
};
inline TInterimMainMenu gInterimMainMenu;
inline void reset_interim_main_menu() { gInterimMainMenu = TInterimMainMenu{}; }
} // namespace vx

// Frees the menu bar and all its items.
inline void P_FreeMainMenu() { vx::gInterimMainMenu.Calls.push_back('F'); }
// Builds the menu bar in the current language.
inline void P_CreateMainMenu() { vx::gInterimMainMenu.Calls.push_back('C'); }
inline void P_RefreshMainMenu() { ++vx::gInterimMainMenu.MenuRefreshes; }

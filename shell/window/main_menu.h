#pragma once
// The main window's menu bar, generated from one table (P_MenuDef) that
// answers for every position (menu k 1..11, item j 0..99, sub-item i 0..9)
// with a caption, a target (a page or an action code) and the enabled and
// active states. An empty caption means the position holds no item. The bar
// is built once; a refresh re-reads captions and states only, so it never
// adds or removes items.
#include "core/base/arr.h"
#include "core/values/value_rec.h"
#include "platform/widgets/popup_menu.h"
#include "shell/shell_service.h"

#include <cstdint>
#include <memory>
#include <string>

// One answer of the table.
struct TMenuDef {
    std::string Caption;
    // The key that runs the same command, shown beside the caption.
    std::string ShortCut;
    bool Enabled = true;
    bool Active = false;
    std::uint8_t Action = 0;
    TValueRec PageArg{};
    std::uint8_t Page = 0;
};

class THauptMenuItem : public vx::widgets::TMenuItem {
public:
    std::uint8_t Page = 0;
    TValueRec PageArg{};
    std::uint8_t Action = 0;
    // An item that is not active does nothing when clicked (submenu heads,
    // separators, disabled entries).
    bool Active = false;
    void Click() override;
};

namespace vx {
struct TMainMenuState {
    TMainMenuState();
    ~TMainMenuState();
    TMainMenuState(TMainMenuState&&) noexcept;
    TMainMenuState& operator=(TMainMenuState&&) noexcept;
    // The item of every position; empty positions hold none.
    Arr<Arr<Arr<std::unique_ptr<THauptMenuItem>, 0, 9>, 0, 99>, 1, 11> Items;
    bool Built = false;
    // How often the bar was built, refreshed and freed in this run.
    int Builds = 0, Refreshes = 0, Frees = 0;
};
extern TMainMenuState gMainMenu;
void reset_main_menu_state();
} // namespace vx

// The table: the answer for menu k, item j, sub-item i (looked up as
// k * 1000 + j * 10 + i).
TMenuDef P_MenuDef(int k, int j, int i);
// The item at the position; null when there is none.
THauptMenuItem* f_MenuItem(int k, int j, int i);
// The data page on screen (24, 61, 87, 103 or 145) whose templates the
// menu and the buttons offer; 0 for none.
std::uint8_t f_DataPageCode();

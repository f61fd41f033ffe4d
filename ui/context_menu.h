#pragma once
// The one context menu of the program. Its 20 items are made once; each time
// it opens, DoPopup hides them all and fills them again for the component
// that was right-clicked, in a fixed order of sections: clipboard commands
// of edit fields, the F-key commands of the input row, list commands,
// copying and pasting whole data sets between elements of the same kind,
// commands on the project addresses, file commands of memos, font styles of
// rich-text editors, printing, and the door-code shifts of the rooms of a
// combustion-air network. Each item carries the command it runs on the
// clicked component. While a progress run is active the menu does not open.
#include "core/base/arr.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/popup_menu.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The commands of the items.
enum class TMenuCommand : std::uint8_t {
    None, Cut, Copy, Paste, F1, F2, F3, F4, F5, SetNone, SetOther, RemoveSelected, CopyData, PasteData,
    ToggleConnection, SwapHeater, CopyAddress, ImportAddress, Action58, Action59, Action61, FirstFile,
    SecondFile, Bold, Italic, Underline, Print, RaiseDoor, LowerDoor, RaiseAllDoors, LowerAllDoors,
};

class TKontextMenu;

class TKontextMenuItem : public vx::widgets::TMenuItem {
public:
    TKontextMenu* Menu = nullptr;
    TMenuCommand Id = TMenuCommand::None;
    // Run with the component the menu was opened for; null: none.
    std::function<void(vx::widgets::TControl*)> Command;
    void Click() override;
};

class TKontextMenu : public vx::widgets::TPopupMenu {
public:
    TKontextMenu();
    TKontextMenu(const TKontextMenu&) = delete;
    TKontextMenu& operator=(const TKontextMenu&) = delete;
    Arr<TKontextMenuItem, 1, 20> MenuItems{};
    // Count + 1; the item of that number (up to 20) shows the caption and
    // runs the command. Later items are dropped.
    void P_AddMenuItem(int& count, bool enabled, const std::string& caption, TMenuCommand command);
    void P_AddMenuSeparator(int& count);
    // Hides every item and composes them for the component; false (and
    // nothing composed) while a progress run is active.
    bool compose(vx::widgets::TControl* component);

protected:
    bool DoPopup() override { return compose(PopupComponent); }
};

namespace vx {
struct TContextMenuState {
    TKontextMenu Menu;
};
inline TContextMenuState gContextMenu;
// Hides the items and forgets the component. The menu object itself stays:
// controls made before the reset still name it.
void reset_context_menu();
} // namespace vx

// The single menu; input elements, editors and graphics pictures name it as
// their popup menu.
TKontextMenu& KontextMenu();

// Equal kinds, or one of the pairs 4/7, 9/10 and 8/11 either way round.
bool f_DataKindsMatch(std::uint8_t kind, std::uint8_t clipKind);
// The lock-state text of a row's state word (empty: none).
std::string f_LockStateText(std::int32_t stateWord);

// The data of a graphics picture's set, or of the current set of a data
// page, into an output job of the kind; a copy that does not go to the
// printer is remembered in DataClip for pasting.
void P_CopySection(vx::widgets::TControl* picture, int outputKind);
void P_CopyPageSection(std::uint8_t page, int outputKind);
// The remembered set onto the set of the picture, or onto the page's set.
void P_PasteOnPicture(vx::widgets::TControl* component);
void P_PasteOnPage(vx::widgets::TControl* component);
// Prints the picture's or the page's set.
void P_PrintSection(vx::widgets::TControl* component);
// Reads an address into project address addrItem by import kind: from the
// configured exchange file (4, 6), the partner programs (7, 8) or the
// clipboard text (1, 2, 3, 5 and others). True when the import was done.
bool f_ImportAddress(int addrItem, int kind);

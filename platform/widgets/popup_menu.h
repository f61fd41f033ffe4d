#pragma once
// Popup (context) menus. A control names its menu in PopupMenu; a right
// mouse button released on the control, or on a child without a menu of its
// own, opens it: the menu first composes its items for that control
// (DoPopup), then the backend shows the visible ones at the mouse and the
// chosen item is clicked. Without a backend nothing is shown; tests choose
// through the recording backend.
#include "platform/widgets/graphics.h"

#include <functional>
#include <string>
#include <vector>

namespace vx::widgets {

class TControl;

// One line of a shown menu; the caption "-" is a separator line.
struct TMenuEntry {
    std::string Caption;
    bool Enabled = true;
};

class TMenuItem {
public:
    virtual ~TMenuItem() = default;
    std::string Caption;
    // The key that runs the entry as well, as the menu shows it beside the
    // caption ("Strg+S"); the key itself is the program's, not the menu's.
    std::string ShortCut;
    bool Visible = true;
    bool Enabled = true;
    std::function<void()> OnClick;
    // The entries of the submenu under this item, in menu order (not owned);
    // a menu bar's titles hold their menus here.
    std::vector<TMenuItem*> Items;
    virtual void Click()
    {
        if (OnClick) OnClick();
    }
};

// The menu bar of a form: its titles in bar order (not owned). The owner
// calls the form's MenuChanged after items were added, removed or changed,
// so that the view follows.
class TMainMenu {
public:
    std::vector<TMenuItem*> Items;
};

class TPopupMenu {
public:
    virtual ~TPopupMenu() = default;
    std::vector<TMenuItem*> Items;
    // The control the menu was opened for.
    TControl* PopupComponent = nullptr;
    bool AutoPopup = true;
    // Composes the menu for component, shows it at the screen point and
    // clicks the chosen item; nothing opens when DoPopup refuses or no item
    // is visible.
    void Popup(TControl& component, TPoint screen);
    // The visible items as the backend shows them.
    std::vector<TMenuEntry> shown_entries() const;

protected:
    // Fills the items for PopupComponent; false keeps the menu closed.
    virtual bool DoPopup() { return true; }
};

// The menu that a right click on control opens: its own, else the nearest
// parent's; null when none.
TPopupMenu* popup_menu_of(TControl& control, TControl** owner);

} // namespace vx::widgets

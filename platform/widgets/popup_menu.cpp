/*
 * Runs a context menu from the search for it to the click: popup_menu_of walks up the parents to
 * the nearest menu with AutoPopup set, and Popup composes it, shows it through the backend and
 * clicks the chosen item.
 */
#include "platform/widgets/popup_menu.h"

#include "platform/widgets/application.h"
#include "platform/widgets/controls.h"

namespace vx::widgets {

std::vector<TMenuEntry> TPopupMenu::shown_entries() const
{
    std::vector<TMenuEntry> r;
    for (const TMenuItem* item : Items)
        if (item && item->Visible) r.push_back({item->Caption, item->Enabled});
    return r;
}

void TPopupMenu::Popup(TControl& component, TPoint screen)
{
    PopupComponent = &component;
    if (!DoPopup()) return;
    // Collected after DoPopup, which may change Items, and with the same test as shown_entries, so
    // the backend's index fits both lists.
    std::vector<TMenuItem*> visible;
    for (TMenuItem* item : Items)
        if (item && item->Visible) visible.push_back(item);
    if (visible.empty() || backend() == nullptr) return;
    const int choice = backend()->popup_menu(shown_entries(), screen);
    if (choice < 0 || choice >= static_cast<int>(visible.size())) return;
    TMenuItem* item = visible[static_cast<std::size_t>(choice)];
    if (item->Enabled && item->Caption != "-") item->Click();
}

TPopupMenu* popup_menu_of(TControl& control, TControl** owner)
{
    for (TControl* c = &control; c != nullptr; c = c->Parent())
        if (c->PopupMenu != nullptr && c->PopupMenu->AutoPopup) {
            if (owner) *owner = c;
            return c->PopupMenu;
        }
    return nullptr;
}

} // namespace vx::widgets

#pragma once
// Interim: the item kind of the page being edited, as far as the catalogue
// rows need it (which product search filter of the user configuration applies:
// 1 and 2 the flue-product filters, anything else the heat-generator filter),
// until the page framework provides it.
namespace vx {
struct TInterimCurrentItem {
    int Kind = 0;
};
inline TInterimCurrentItem gInterimCurrentItem;
inline void reset_interim_current_item() { gInterimCurrentItem = TInterimCurrentItem{}; }
} // namespace vx

// Item kind of the page being edited (1 and 2 the flue-product kinds).
inline int f_CurrentItemKind() { return vx::gInterimCurrentItem.Kind; }

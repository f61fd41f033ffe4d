#include "ui/ui_service.h"

#include "shell/shell_service.h"
#include "ui/forms/form_base.h"
#include "ui/page_table.h"

#include <initializer_list>

namespace {

// The page being edited, or one of the pages it hangs under, is one of the
// given pages. The chain is followed at most once round the table, so a
// broken parent entry cannot hold the caller.
bool editing_under(std::initializer_list<int> pages)
{
    int page = f_CurrentPageNo();
    for (int step = 0; step < 180 && page >= 1 && page <= 179; ++step) {
        for (int p : pages)
            if (page == p) return true;
        page = Abla[page].Parent;
    }
    return false;
}

} // namespace

int f_CurrentItemKind()
{
    // The assignment and product pages of each kind; their data, list and
    // search pages hang under them.
    if (editing_under({86, 87})) return 1;
    if (editing_under({102, 103})) return 2;
    return 0;
}

int f_CurrentHeaterPageWerz() { return editing_under({60, 61}) ? CurrentWerz : 0; }

#include "shell/window/list_targets.h"

#include "shell/window/actions.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"

#include <cstdint>

Arr<TAuswahl, 0, 5>& ListTarget = vx::gListTargets.ListTarget;

void P_RunListTarget()
{
    const std::int32_t action = ListTarget[0].Code, page = ListTarget[1].Code;
    if (action != 0) {
        SelectedElement = ListTarget[2].Code;
        P_AktiviereAktion(static_cast<std::uint8_t>(action), false);
    } else if (page > 0 && page <= 179) {
        // A focus record given by number has no record of this program to
        // name: the page opens on its remembered row.
        P_GotoPage(static_cast<std::uint8_t>(page), false, true, nullptr, 0, ListTarget[2].Code, ListTarget[3].Code,
                   ListTarget[4].Code);
    }
    RefreshAfterCommit = false;
}

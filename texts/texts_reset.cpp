/*
 * Resets the text state, except its audit, then the list highlight.
 */
#include "core/state/subsystem_resets.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"

namespace vx {

void reset_texts_subsystem()
{
    reset_texts_state();
    reset_list_highlight();
}

} // namespace vx

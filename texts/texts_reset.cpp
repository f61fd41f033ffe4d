#include "core/state/reset_all_state.h"
#include "texts/interim_help_texts.h"
#include "texts/interim_help_window.h"
#include "texts/interim_version_notice.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"

namespace vx {

void reset_texts_subsystem()
{
    reset_texts_state();
    reset_interim_help();
    reset_interim_help_window();
    reset_interim_version_notice();
    reset_list_highlight();
}

} // namespace vx

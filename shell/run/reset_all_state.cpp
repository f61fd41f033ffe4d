#include "core/state/reset_all_state.h"

#include "platform/platform_reset.h"

namespace vx {

void reset_all_state()
{
    reset_core_subsystem();
    reset_texts_subsystem();
    reset_calc_subsystem();
    reset_ui_subsystem();
    reset_shell_subsystem();
    reset_pages_subsystem();
    reset_heaters_subsystem();
    reset_heaters_pages();
    reset_chimney_subsystem();
    reset_chimney_pages();
    reset_air_subsystem();
    reset_air_pages();
    reset_modules_subsystem();
    reset_print_subsystem();
    reset_printout_subsystem();
    reset_exchange_subsystem();
    release_ui_pictures();
    // The window layer goes last: the windows and controls freed above
    // release their native views through its backend.
    reset_platform_subsystem();
}

} // namespace vx

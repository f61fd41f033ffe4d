#include "core/state/reset_all_state.h"
#include "shell/interim_actions.h"
#include "shell/interim_current_items.h"
#include "shell/interim_main_form.h"
#include "shell/interim_main_menu.h"
#include "shell/editions.h"
#include "shell/interim_run_mode.h"
#include "shell/interim_shell.h"
#include "shell/interim_startup.h"
#include "shell/interim_switches.h"
#include "shell/login_dialog.h"
#include "shell/users.h"

namespace vx {

void reset_shell_subsystem()
{
    reset_interim_actions();
    reset_interim_shell();
    reset_interim_startup();
    reset_interim_switches();
    vx::reset_login_state();
    vx::reset_users_state();
    reset_interim_current_items();
    reset_edition_state();
    reset_interim_run_mode();
    reset_interim_main_form();
    reset_interim_main_menu();
}

} // namespace vx

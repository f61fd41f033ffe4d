/*
 * Puts the shell's state back to its start values, one reset per area, and then connects the
 * engine and core tables to the program again. The connecting must come after the core and calc
 * resets, which would otherwise undo it.
 */
#include "core/state/reset_all_state.h"
#include "shell/window/actions.h"
#include "shell/run/installation.h"
#include "shell/run/engine_connection.h"
#include "shell/graphics/graf_form.h"
#include "shell/graphics/graf_timer.h"
#include "shell/start/key_filter.h"
#include "shell/window/main_buttons.h"
#include "shell/window/main_window.h"
#include "shell/start/start_pages.h"
#include "shell/project/current_items.h"
#include "shell/window/main_menu.h"
#include "shell/editions/editions.h"
#include "shell/window/notice_signal.h"
#include "shell/start/startup.h"
#include "shell/project/project_index.h"
#include "shell/users/login_dialog.h"
#include "shell/users/users.h"
#include "shell/run/run_mode.h"
#include "shell/help/help_form.h"
#include "shell/window/list_targets.h"
#include "shell/approvals/approval_search.h"
#include "shell/help/topic_guide.h"

namespace vx {

void reset_shell_subsystem()
{
    reset_actions();
    reset_project_index();
    reset_notice_signal();
    vx::reset_login_state();
    vx::reset_users_state();
    reset_current_items();
    reset_edition_state();
    reset_main_menu_state();
    reset_main_form_state();
    // This also drops the stored command line, so set_command_line must run again before
    // ParameterEinlesen can use it.
    reset_run_mode_state();
    reset_startup_state();
    // Clears the Read mark as well; the settings file is not read again here.
    reset_installation_state();
    reset_key_filter_state();
    reset_main_buttons_state();
    reset_graf_form_state();
    reset_graf_timer();
    reset_start_pages_state();
    reset_list_targets();
    reset_approval_search_state();
    reset_guide_state();
    reset_help_window_state();
    // The calc reset before this one left the engine with its stand-ins.
    connect_engine_context();
}

} // namespace vx

#include "core/state/reset_all_state.h"
#include "shell/actions.h"
#include "shell/installation.h"
#include "shell/graf_form.h"
#include "shell/graf_timer.h"
#include "shell/key_filter.h"
#include "shell/main_buttons.h"
#include "shell/main_window.h"
#include "shell/start_pages.h"
#include "shell/current_items.h"
#include "shell/main_menu.h"
#include "shell/editions.h"
#include "shell/notice_signal.h"
#include "shell/startup.h"
#include "shell/project_index.h"
#include "shell/login_dialog.h"
#include "shell/users.h"
#include "shell/run_mode.h"
#include "shell/help_form.h"
#include "shell/list_targets.h"
#include "shell/approval_search.h"
#include "shell/topic_guide.h"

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
    reset_run_mode_state();
    reset_startup_state();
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
}

} // namespace vx

/*
 * Resets the user interface by calling the reset of one part after another in a fixed order, and
 * keeps no state of its own. Page, row, editor and menu states come first, then the progress and
 * message windows and the input elements, and the host forms at the very end.
 */
#include "core/state/reset_all_state.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_element_state.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/message/meld_form.h"
#include "ui/popups/popups.h"
#include "ui/page_history.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "shell/shell_service.h"
#include "ui/workflow.h"
#include "ui/progress.h"
#include "ui/result_page.h"
#include "ui/context_menu.h"
#include "ui/data_clip.h"
#include "ui/navigation.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/widgets/page_widgets.h"

namespace vx {

void reset_ui_subsystem()
{
    reset_page_table();
    reset_page_history();
    reset_page_switch();
    reset_workflow();
    reset_result_page();
    reset_main_window_sound();
    reset_input_rows();
    reset_editor_state();
    reset_popup_state();
    reset_context_menu();
    reset_navigation();
    reset_row_factory();
    reset_page_widgets();
    reset_page_geometry();
    P_ClearDataClip();
    reset_progress();            // its window goes before the host forms too
    reset_meld_window();
    reset_input_element_state(); // its forms go before the host forms
    // Stays the last call: a new part whose windows must go before the host forms needs its reset
    // above this line.
    reset_forms_state(true);
}

} // namespace vx

#include "core/state/reset_all_state.h"
#include "print/engine/print_state.h"
#include "print/print_pages_state.h"
#include "print/report/report_job.h"
#include "print/schematic/graf_window.h"
#include "print/schematic/schematic_state.h"

namespace vx {

void reset_print_subsystem()
{
    reset_print_engine();
    vx::print::reset_report_job();
    reset_graf_window_state();
    reset_print_pages_state();
    reset_schematic_state();
}

} // namespace vx

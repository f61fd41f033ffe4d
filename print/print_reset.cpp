#include "core/state/reset_all_state.h"
#include "print/engine/print_state.h"
#include "print/interim_report_job.h"
#include "print/interim_result_grid.h"

namespace vx {

void reset_print_subsystem()
{
    reset_interim_result_grid();
    reset_print_engine();
    reset_interim_report_job();
}

} // namespace vx

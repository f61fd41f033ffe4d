#include "core/state/reset_all_state.h"
#include "printout/interim_section_writers.h"
#include "printout/printout_state.h"

namespace vx {

void reset_printout_subsystem()
{
    reset_printout_state();
    reset_interim_section_writers();
}

} // namespace vx

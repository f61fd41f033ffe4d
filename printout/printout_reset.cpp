#include "core/state/reset_all_state.h"
#include "printout/interim_section_writers.h"

namespace vx {

void reset_printout_subsystem() { reset_interim_section_writers(); }

} // namespace vx

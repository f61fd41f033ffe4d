#include "core/state/reset_all_state.h"
#include "print/interim_result_grid.h"

namespace vx {

void reset_print_subsystem() { reset_interim_result_grid(); }

} // namespace vx

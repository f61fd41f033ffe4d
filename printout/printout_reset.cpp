/*
 * Puts the printout's run flags, failure text and command guard back to their defaults.
 */
#include "core/state/reset_all_state.h"
#include "printout/printout_state.h"

namespace vx {

void reset_printout_subsystem()
{
    reset_printout_state();
}

} // namespace vx

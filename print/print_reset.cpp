#include "core/state/reset_all_state.h"

namespace vx {

// The print engine keeps no state of its own yet.
void reset_print_subsystem() {}

} // namespace vx

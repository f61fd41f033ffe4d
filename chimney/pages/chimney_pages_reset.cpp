/*
 * Resets the chimney pages' state by resetting the damper pages.
 */
#include "chimney/pages/damper_pages.h"
#include "core/state/reset_all_state.h"

namespace vx {

void reset_chimney_pages() { reset_damper_pages(); }

} // namespace vx

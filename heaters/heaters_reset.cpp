#include "core/state/subsystem_resets.h"
#include "heaters/required_cross_section.h"

namespace vx {

void reset_heaters_subsystem() { reset_required_section_state(); }

} // namespace vx

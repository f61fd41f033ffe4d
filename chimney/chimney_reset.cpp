#include "chimney/interim_chimney_services.h"
#include "core/state/reset_all_state.h"

namespace vx {

void reset_chimney_subsystem() { reset_interim_chimney_services(); }

} // namespace vx

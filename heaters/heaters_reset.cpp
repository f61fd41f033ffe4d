#include "core/state/reset_all_state.h"
#include "heaters/interim_heater_page.h"

namespace vx {

void reset_heaters_subsystem() { reset_interim_heater_page(); }

} // namespace vx

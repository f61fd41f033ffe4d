#include "core/state/reset_all_state.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/interim_module_states.h"
#include "modules/interim_soot_fire.h"

namespace vx {

void reset_modules_subsystem()
{
    reset_interim_module_states();
    reset_ceramic_liner_state();
    reset_interim_soot_fire();
}

} // namespace vx

/*
 * Resets the state of three calculation modules together; the masonry reset also discards its
 * loaded design tables.
 */
#include "core/state/subsystem_resets.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/masonry/masonry_state.h"
#include "modules/soot_fire/soot_fire_state.h"

namespace vx {

void reset_modules_subsystem()
{
    reset_ceramic_liner_state();
    reset_soot_fire_state();
    reset_masonry_heater_state();
}

} // namespace vx

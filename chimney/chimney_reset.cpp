/*
 * Resets the chimney subsystem by calling the resets of its three state holders in turn.
 */
#include "chimney/chimney_state.h"
#include "chimney/outlet_position.h"
#include "chimney/product_rules.h"
#include "core/state/subsystem_resets.h"

namespace vx {

void reset_chimney_subsystem()
{
    reset_chimney_state();
    reset_chimney_rule_state();
    reset_outlet_position_state();
}

} // namespace vx

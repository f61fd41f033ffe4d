/*
 * Resets the air subsystem by handing the call to the network queries.
 */
#include "air/network_queries.h"
#include "core/state/subsystem_resets.h"

namespace vx {

void reset_air_subsystem() { reset_network_queries(); }

} // namespace vx

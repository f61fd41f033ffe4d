#include "chimney/chimney_state.h"
#include "chimney/interim_product_rules.h"
#include "core/state/reset_all_state.h"

namespace vx {

void reset_chimney_subsystem()
{
    reset_chimney_state();
    reset_interim_product_rules();
}

} // namespace vx

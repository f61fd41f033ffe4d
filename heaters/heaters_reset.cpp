#include "core/state/reset_all_state.h"
#include "heaters/heater_pages_state.h"
#include "heaters/approval_rows.h"
#include "heaters/connector_pages.h"
#include "heaters/flue_product_rows.h"
#include "heaters/required_cross_section.h"
#include "heaters/surface_pages.h"

namespace vx {

void reset_heaters_subsystem()
{
    reset_required_section_state();
    reset_surface_pages();
    reset_heater_pages_state();
    reset_flue_rows_state();
    reset_approval_rows_state();
    reset_connector_pages_state();
}

} // namespace vx

/*
 * Chains the state resets of the heater page groups behind one call; for gHeaterPages this means
 * assigning a freshly constructed THeaterPagesState with its start values.
 */
#include "core/state/reset_all_state.h"
#include "heaters/pages/approval_rows.h"
#include "heaters/pages/connector_pages.h"
#include "heaters/pages/flue_product_rows.h"
#include "heaters/pages/heater_pages_state.h"
#include "heaters/pages/surface_pages.h"

namespace vx {

void reset_heaters_pages()
{
    reset_surface_pages();
    reset_heater_pages_state();
    reset_flue_rows_state();
    reset_approval_rows_state();
    reset_connector_pages_state();
}

} // namespace vx

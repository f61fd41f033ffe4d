/*
 * Puts the state kept by the page code back to its starting values in one call. The function runs
 * ten resets in a fixed order and keeps no state itself, so another page area with state needs its
 * call here.
 */
#include "core/state/reset_all_state.h"
#include "pages/check_list.h"
#include "pages/diameter_search.h"
#include "pages/assignment_pages.h"
#include "pages/check_pages.h"
#include "pages/product_search.h"
#include "pages/project_search.h"
#include "pages/result_invalidation.h"
#include "pages/settings_pages.h"
#include "pages/site_pages.h"
#include "pages/variant_calculation.h"

namespace vx {

void reset_pages_subsystem()
{
    reset_result_state();
    reset_check_state();
    reset_assignment_pages_state();
    reset_check_pages_state();
    reset_product_search_state();
    reset_project_search_state();
    reset_variant_state();
    reset_diameter_search_state();
    reset_site_pages_state();
    reset_settings_pages_state();
}

} // namespace vx

/*
 * Clears the air pages' state in three steps: room pages, network tables, then network pages.
 */
#include "air/pages/network_pages.h"
#include "air/pages/network_tables.h"
#include "air/pages/room_page_services.h"
#include "core/state/reset_all_state.h"

namespace vx {

void reset_air_pages()
{
    reset_room_pages();
    reset_network_tables();
    reset_network_pages();
}

} // namespace vx

#include "chimney/outlet_fitting_lists.h"

#include "calc/context/engine_context.h"

std::int32_t f_AccessoryTextId(std::int32_t m)
{
    // Tested in this order: an edition's own list wins over the maker's.
    if (vx::gEngineContext.edition90() || m == 47) return 34380;
    if (vx::gEngineContext.edition100() || m == 36) return 74380;
    if (vx::gEngineContext.edition110() || m == 67 || m == 315) return 84380;
    if (vx::gEngineContext.edition120()) return 4380;
    if (m == 297) return 44380;
    if (m == 379) return 54380;
    if (m == 63) return 64380;
    return 4380;
}

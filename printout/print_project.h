#pragma once
// The calculation printout of the open project as one output job: the
// cover, the parts in their fixed order (calculation, combustion air,
// free-standing flue, surface temperature, outlet distances, masonry
// heater, closing remarks) and the trailing attachments, for every output
// kind of the print engine (1 page-count pass, 2 printer, 3 clipboard,
// 4 text window, 5 report).
#include "printout/printout_service.h"

#include <string>


namespace vx::printout {
// The fax commands of the fax-printer drivers, drawn at once from y on (y
// itself stays); nothing without a fax number.
void print_fax_commands(int y);
} // namespace vx::printout

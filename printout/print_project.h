#pragma once
// The calculation printout of the open project as one output job: the
// cover, the parts in their fixed order (calculation, combustion air,
// free-standing flue, surface temperature, outlet distances, masonry
// heater, closing remarks) and the trailing attachments, for every output
// kind of the print engine (1 page-count pass, 2 printer, 3 clipboard,
// 4 text window, 5 report).
#include <string>

// aborted: the check before the page-count pass or the calculation of the
// combustion-air networks failed (no job was started). False when the
// engine refused the job, or when writing the printout failed; the job is
// finished in every case once it started.
bool f_PrintProject(int kind, const std::string& title, bool& aborted);

namespace vx::printout {
// The fax commands of the fax-printer drivers, drawn at once from y on (y
// itself stays); nothing without a fax number.
void print_fax_commands(int y);
} // namespace vx::printout

#pragma once
// The operations of printout/ that the lower subsystems call: the print
// command of the print page, the printout of the project at the program end
// and the sections the context menu prints alone. Declarations only: the
// state stays with the printout, and this header includes nothing above the
// core.
#include <cstdint>
#include <string>

// ---- the print command (printout/print_command.cpp) -------------------------------
// The event handler of the print button; a second command while one runs
// is refused.
void P_PrintCommand();

// ---- the printout of the project (printout/print_project.cpp) ---------------------
// The calculation printout as one output job of the kind (1 page-count
// pass, 2 printer, 3 clipboard, 4 text window, 5 report).
// aborted: the check before the page-count pass or the calculation of the
// combustion-air networks failed (no job was started). False when the
// engine refused the job, or when writing the printout failed; the job is
// finished in every case once it started.
bool f_PrintProject(int kind, const std::string& title, bool& aborted);

// ---- sections (printout/header_sections.cpp, heater_section.cpp,
// flue_sections.cpp, outlet_sections.cpp) -------------------------------------------
// Each takes the running print position y (device pixels) and prints nothing
// while no output job runs.
// The five lines of one address in the address font, also the empty ones.
void P_PrintAddressLines(int& y, std::int32_t address);
// Heat generator w.
void P_PrintHeaterSection(std::int32_t w, int& y, bool withTitle);
// The product and geometry of connecting piece or chimney section a.
void P_PrintConnectorChimneySection(std::int32_t a, int& y, bool withTitle);
// Junction node a; withTitle changes nothing: the node title is always printed.
void P_PrintNodeSection(std::int32_t a, int& y, bool withTitle);

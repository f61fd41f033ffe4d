#pragma once
// The printout section of one heat generator (data set w of the element
// assignment): identification, the open-fireplace data or the table of
// flue-gas values at nominal load (column 1) and minimal load (column 2),
// outlet and transition, condensation, the emissions of a solid-fuel
// appliance and its backflow device.
#include <cstdint>

void P_PrintHeaterSection(std::int32_t w, int& y, bool withTitle);

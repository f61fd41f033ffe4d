#pragma once
// The printout section of one heat generator (data set w of the element
// assignment): identification, the open-fireplace data or the table of
// flue-gas values at nominal load (column 1) and minimal load (column 2),
// outlet and transition, condensation, the emissions of a solid-fuel
// appliance and its backflow device.
#include "printout/printout_service.h"

#include <cstdint>


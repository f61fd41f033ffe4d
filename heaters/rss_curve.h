#pragma once
// The characteristic of a draught diverter (or backflow device) given as a
// curve: pressure loss in Pa over the flue-gas volume flow in m3/s.
#include "heaters/heaters_service.h"


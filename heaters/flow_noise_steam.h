#pragma once
// Pure functions of the values at the end of the flue path (pressure term,
// flow noise) and the heat output carried by steam. All
// comparisons are the tolerant ones (false when an operand is undefined).
#include "heaters/heaters_service.h"


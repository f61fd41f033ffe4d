#include "chimney/annular_air_side.h"

#include "core/numbers/undefined.h"

bool f_IsConcentricProduct(std::int32_t code) { return code == 36100 || code == 38100; }

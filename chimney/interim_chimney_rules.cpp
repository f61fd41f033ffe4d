/*
 * Empty bodies that ignore their arguments, so no item is touched.
 */
#include "chimney/interim_chimney_rules.h"

void P_ChimneyDefaultsByProduct(std::int32_t, std::int32_t) {}
void P_AKManMinCode1090(std::int32_t) {}
void P_AKGeoDefaultLength(std::int32_t) {}
void P_ChimneyGapByRule(std::int32_t) {}

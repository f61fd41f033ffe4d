#pragma once
// Interim: the chimney product rules, the annular-gap rule and the default
// lengths of flue geometry as the input check calls them, until the chimney
// pages provide them under the same names. They change nothing yet, which is
// right for the standard edition without room-sealed condensing appliances
// of type C10.
#include <cstdint>

// Defaults of chimney item a after a product change, by product code.
void P_ChimneyDefaultsByProduct(std::int32_t a, std::int32_t element);
// A product code field below 1000 becomes 1090 when the product rule holds.
void P_AKManMinCode1090(std::int32_t a);
// Default length of a connecting piece, or height of a chimney section
// (a = -1: the top section), in its edition group.
void P_AKGeoDefaultLength(std::int32_t a);
// Annular-gap value of a two-part chimney product that takes rules.
void P_ChimneyGapByRule(std::int32_t a);

#pragma once
// The selection list of outlet fittings: makers with an own range of outlet
// fittings, and some customer editions, have a list of their own.
#include <cstdint>

// List id of the outlet fittings for the maker code m of the chimney product.
std::int32_t f_AccessoryTextId(std::int32_t m);

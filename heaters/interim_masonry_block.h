#pragma once
// Interim: the masonry-heater block of the heat-generator data page, until
// the masonry-heater module provides its checks and verdict: the window rows
// that summarise the masonry-heater data and open its pages, without the
// module's check pictures and verdict line.
#include <cstdint>

class TvxForm;

// Places the block at the label column from y on, advancing y.
void P_WerzGrundofenBlock(TvxForm* form, std::int32_t& y, std::int32_t column);

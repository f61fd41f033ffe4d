#pragma once
// The input check of one combustion-air network before it is calculated:
// its own check run (counters reset, check list emptied) whose findings the
// check page then shows alone. Every finding carries the network number as
// its element.
#include <cstdint>

// Number of errors found for network n (1..30). A network whose result flag
// is set counts as computed: nothing is checked, the list stays and the
// result is 0.
std::int32_t f_CheckLvb(std::int32_t n);

#pragma once
// The input check before a calculation: every group of the project's input
// (site, heat generators, installation rooms, flue products, geometry,
// accessories, air ducts) is tested and each finding goes into the check
// list. The calculation runs only when it finds no error. A few groups put
// default values into the project before they test; those writes persist.
#include <cstdint>

// Checks the whole input; the number of errors. full false only resets the
// counters (result 0, the last lists stay). clearNotices first empties every
// notice list.
std::int32_t f_CheckInput(bool full, bool clearNotices);

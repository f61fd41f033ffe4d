#pragma once
// Interim: the value fields of a heat generator that the catalogue take-over
// handles, in their fixed order, given as the addresses of their state words
// (the records are of several kinds).
#include <cstdint>
#include <vector>

void P_WerzFieldList(int w, std::vector<std::int32_t*>& list);

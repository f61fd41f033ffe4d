#pragma once
// Interim: the letters of a connecting-piece or chimney product set whose
// items carry the combustion air in an annular gap.
#include <cstdint>
#include <string>

// akIndex: AK index of the set (connecting-piece sets set + 33).
void P_VManAirGapLetters(std::int32_t akIndex, std::string& letters);
void P_SManAirGapLetters(std::int32_t akIndex, std::string& letters);

#pragma once
// Interim: the two system and heater predicates that the installation
// topology and the letter sets call, until the engine's predicate module
// provides them (then this file goes and its callers include that module).
#include <cstdint>

// KonzepE.LageVerlauf has code 4.
bool f_LageVerlaufIs4();
// Largest number of heat generators in one installation room.
std::int32_t f_MaxWerzPerRoom2();

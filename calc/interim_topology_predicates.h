#pragma once
// Interim: the system, heater and fitting predicates that the installation
// topology and the letter sets call, until the predicate and fitting modules
// of the engine provide them. Each follows its stated contract.
#include <cstdint>

// KonzepE.LageVerlauf has code 4.
bool f_LageVerlaufIs4();
// Largest number of heat generators in one installation room.
std::int32_t f_MaxWerzPerRoom2();
// The fitting kind of code (a junction, or "Andere") fits the node set: a set
// that is node 1 alone takes any fitting, every other set only a junction.
bool f_WidFitsKnoSet(std::int32_t set, std::int32_t code);

#pragma once
// Interim: the node-set fitting test of the fitting-resistance module, which
// the letter sets call, until that module provides it.
#include <cstdint>

// The fitting kind of code (a junction, or "Andere") fits the node set: a set
// that is node 1 alone takes any fitting, every other set only a junction.
bool f_WidFitsKnoSet(std::int32_t set, std::int32_t code);

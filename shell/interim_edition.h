#pragma once
// Interim: the edition queries of the application shell that the engine
// reads, until the shell's edition module lands here. The edition code is a
// plain switch that tests set (0 = the standard product).
#include "core/values/value_records.h"

#include <cstdint>

namespace vx {
struct TInterimEdition {
    std::int32_t Code = 0;
};
inline TInterimEdition gInterimEdition;
inline void reset_interim_edition() { gInterimEdition = TInterimEdition{}; }
} // namespace vx

// The customer editions 90, 100, 160, 31, 70, 110 and 150.
bool f_OemEdition();
// The edition's rule for the heat-generator category; the fuel is left alone.
void P_EditionFuel(TAuswahl& category, TAuswahl& fuel);

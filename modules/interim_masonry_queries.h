#pragma once
// Interim: the masonry-heater module's questions about the heating-gas flue
// data of heater w that the printout asks.
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include <cstdint>

// The heating-gas flue data of w hold a positive distance to the cladding.
inline bool f_TrolHgzPresent(std::int32_t w)
{
    if (w < 1 || w > 30) return false;
    return f_RealGT(EDaten.HGZE[w].AbstandZuVerkleidung.Value, 0.0);
}

// That, and the gap to the cladding is open.
inline bool f_TrolHgzOption2(std::int32_t w)
{
    return f_TrolHgzPresent(w) && EDaten.HGZE[w].AbstandOffen.Code == 2;
}

#pragma once
// The small helpers the chimney pages share, defined once here where each
// page file kept a copy of its own.

#include "core/records/working_records.h"

#include <cstdint>

namespace vx::chimney_pages {

// The highest code a catalogue list row of these pages offers: any (the
// lists hold the makers' and types' numbers, which have no upper bound).
inline constexpr std::int32_t kHighestCode = 2147483647;

// The emission-protection values of the outlet pages.
inline TBImschV& rec() { return EDaten.KonzepE.BImSchVE; }

} // namespace vx::chimney_pages

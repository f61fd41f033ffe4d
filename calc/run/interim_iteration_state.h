#pragma once
// Interim: the iteration state that the traversal reads, until the iteration
// of a case provides it. IterStep is the 1-based number of the current
// iteration step (the calculation unit's IterationPass); IterHistory holds per
// step the secondary-air mass flow and the difference PZ - PZe at the
// stabiliser section.
#include "calc/record/calc_data.h"
#include "core/base/arr.h"

struct TIterHistoryEntry {
    double mNL = 0; // kg/s secondary-air mass flow of the step
    double dP = 0;  // Pa   PZ - PZe of the step
};

namespace vx {
inline Arr<TIterHistoryEntry, 1, 101> gInterimIterHistory{};
} // namespace vx

inline std::int32_t& IterStep = IterationPass;
inline Arr<TIterHistoryEntry, 1, 101>& IterHistory = vx::gInterimIterHistory;

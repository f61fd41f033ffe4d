#pragma once
// Result invalidation: the program-wide result states of the calculation, the
// variant calculation and the effective-height search, and the operations
// that declare them invalid whenever an input they depend on changes. The
// states of the two special modules (ceramic liner, free-standing flue) are
// owned by those modules and only cleared here. Clearing never fails and
// never sets a state valid. The flag that the calculation results are valid,
// ResultsValid, lives with the calculation record, whose run sets it.
#include "calc/record/calc_data.h"
#include "core/base/arr.h"
#include "pages/pages_service.h"

#include <cstdint>

namespace vx {
struct TResultState {
    Arr<std::int32_t, 1, 30> WerzResultFlags{}; // >0 passed, <0 failed, 0 not computed
    std::uint8_t SimultanState = 0;           // variant calculation; 0 = to be computed
    std::uint8_t HeightSearchState = 0;       // effective-height search; 0 = to be computed
};
inline TResultState gResultState;
inline void reset_result_state() { gResultState = TResultState{}; }
} // namespace vx

inline Arr<std::int32_t, 1, 30>& WerzResultFlags = vx::gResultState.WerzResultFlags;
inline std::uint8_t& SimultanState = vx::gResultState.SimultanState;
inline std::uint8_t& HeightSearchState = vx::gResultState.HeightSearchState;

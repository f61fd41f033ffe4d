#pragma once
// Interim: the column positions the result grid reads, until the print
// engine's result grid provides them under the same name.
#include "core/base/arr.h"

namespace vx {
struct TInterimResultGrid {
    Arr<double, 0, 30> ResultGridColumns{};
};
inline TInterimResultGrid gInterimResultGrid;
inline void reset_interim_result_grid() { gInterimResultGrid = TInterimResultGrid{}; }
} // namespace vx

inline Arr<double, 0, 30>& ResultGridColumns = vx::gInterimResultGrid.ResultGridColumns;

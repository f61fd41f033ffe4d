#pragma once
// Interim: the cell store of the draw grids that the result lists fill on
// result pages, until the result lists write the grid's own cells.
#include "core/base/arr.h"
#include "ui/builders/page_builders.h"

#include <cstdint>
#include <map>
#include <string>

class TvxForm;
class TDGrid;

namespace vx {
// The cells of a draw grid: 21 columns and 21 rows at most.
struct TInterimGridCells {
    Arr<Arr<std::string, 0, 20>, 0, 20> Cells{}; // [column][row]
    std::int32_t ColCount = 0, RowCount = 0;
    Arr<std::int32_t, 0, 20> ColWidths{};
    Arr<std::int32_t, 0, 20> RowHeights{};
};
struct TInterimResultWidgets {
    std::map<const TDGrid*, TInterimGridCells> Grids;
};
inline TInterimResultWidgets gInterimResultWidgets;
inline void reset_interim_result_widgets() { gInterimResultWidgets = TInterimResultWidgets{}; }
// The cells of the grid (made empty on first use).
TInterimGridCells& grid_cells(const TDGrid& grid);
} // namespace vx

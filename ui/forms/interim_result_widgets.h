#pragma once
// Interim: the label and separator builders and the cell store of the draw
// grids that the result lists need on result pages, until the page widgets
// and row builders provide them under these names. Columns count 12
// pixels; a column above 1000000 is the pixel position column - 1000000.
#include "core/base/arr.h"

#include <cstdint>
#include <map>
#include <string>

class TvxForm;
class TDGrid;

// A label at the column on row y, left-aligned (its left edge at the
// column) or right-aligned (its right edge at the column); y moves below it.
void P_LabelLeft(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, bool visible = true,
                 std::int32_t wrap = 0);
void P_LabelRight(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, bool visible = true,
                  std::int32_t wrap = 0);
// A line across the middle of row y from the column to the form's right
// edge; y moves one row down.
void P_SeparatorRow(TvxForm* form, std::int32_t& y, std::int32_t column, bool visible);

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

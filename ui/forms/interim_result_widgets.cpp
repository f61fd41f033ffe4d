/*
 * Keys each cell store by the grid's address, not its contents.
 */
#include "ui/forms/interim_result_widgets.h"

namespace vx {
TInterimGridCells& grid_cells(const TDGrid& grid) { return gInterimResultWidgets.Grids[&grid]; }
} // namespace vx

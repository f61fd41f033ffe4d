#pragma once
// Where a page sits and how large it is. Every page builder starts by giving
// its host form the page's place in layout units (12-pixel columns, rows of
// one line height); negative values ask for the form's default. The routine
// turns them into the form's target rectangle, keeps it on the screen,
// records it in the page table and sets the width of the page's left band.
#include "ui/ui_service.h"

#include <cstdint>

class TvxForm;

namespace vx {
struct TPageGeometryState {
    // How often the page table and what hangs on it were refreshed.
    int PageTableRebuilds = 0;
};
inline TPageGeometryState gPageGeometry;
inline void reset_page_geometry() { gPageGeometry = TPageGeometryState{}; }
} // namespace vx

// rows and band come back adjusted: rows at least 20, the band in columns
// (a shown band on the element-assignment form is always 14 columns).
void P_SetPageGeometry(TvxForm& form, std::int32_t col, std::int32_t row, std::int32_t cols, std::int32_t& rows,
                       std::int32_t& band, bool showBand);
// The form every page builder calls: rows by value.
void P_PageGeometry(TvxForm& form, std::int32_t col, std::int32_t row, std::int32_t cols, std::int32_t rows,
                    std::int32_t& band, bool showBand);

// Refreshes the page table, the captions of the main and graphics windows,
// the main menu (made anew when full) and the main window's button groups:
// after start-up, a language switch or a change of the project's shape:
// P_InitPagesAndMenus, and the first page of the input workflow, f_StartPage,
// are in ui/ui_service.h.

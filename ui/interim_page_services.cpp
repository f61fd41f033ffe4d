#include "ui/interim_page_services.h"

#include "ui/page_table.h"

using vx::gInterimPageServices;

// The page table is refilled; the workflow, the menus and the button groups
// follow with the main window.
void P_InitPagesAndMenus(bool withMainMenu)
{
    P_FillPageTable(withMainMenu);
    ++gInterimPageServices.PageTableRebuilds;
}
std::uint8_t f_StartPage() { return gInterimPageServices.StartPage; }

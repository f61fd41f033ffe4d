/*
 * Marks fixed pages in the page table with their host form and tests pages against it.
 */
#include "ui/interim_pages.h"

void vx::interim_fill_e2b_host_forms()
{
    for (int page : {49, 60, 84, 86, 94, 100, 102, 112}) Abla[page].HostForm = THostForm::E2BForm;
}

bool vx::interim_page_on_e2b_form(std::int32_t page)
{
    return page >= 0 && page <= 179 && Abla[page].HostForm == THostForm::E2BForm;
}

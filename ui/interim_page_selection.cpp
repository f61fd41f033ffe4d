/*
 * Finds host form records by form or by page; an index or page out of range gives nullptr.
 */
#include "ui/interim_page_selection.h"

vx::TInterimHostForm* vx::interim_host_form(THostForm f)
{
    const int i = static_cast<int>(f);
    if (i < 1 || i > 9) return nullptr;
    return &gInterimPageSelection.HostForms[i];
}

vx::TInterimHostForm* vx::interim_host_form_of_page(std::int32_t page)
{
    if (page < 0 || page > 179) return nullptr;
    return interim_host_form(Abla[page].HostForm);
}

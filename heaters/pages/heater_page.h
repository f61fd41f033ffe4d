#pragma once
// The heat-generator data page (page 61): the heat generator of the current
// data set chosen from the makers' catalogues or entered by hand, with the
// window rows that open its detail pages.
#include <cstdint>

class TvxForm;

// The builder registered for page 61.
void PA_Werz(TvxForm& form);
// The page body from the row position y on, with the page's label column.
void P_WerzPageBody(TvxForm& form, std::int32_t& y, std::int32_t column);
// Registers the builders of the heat-generator pages in the page table.
void P_RegisterHeaterPages();

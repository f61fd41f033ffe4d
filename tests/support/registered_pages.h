#pragma once
// The page builders of the program, registered with the page table as the
// start-up registers them. Every subsystem that builds pages adds its
// registration here, so that the tests that run all pages (the pool guard)
// reach its builders.
#include "exchange/web_pages.h"
#include "heaters/heater_page.h"
#include "pages/product_search_pages.h"
#include "shell/users_page.h"

namespace vx::test {
inline void register_program_pages()
{
    P_RegisterHeaterPages();
    P_RegisterWebPages();
    P_RegisterUserPages();
    P_RegisterSearchPages();
}
} // namespace vx::test

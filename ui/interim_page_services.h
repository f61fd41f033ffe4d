#pragma once
// Interim: the page-framework services that the file layer and the project
// reset call, until the forms and page framework provides them under the same
// names: the page table rebuild and the start page. Each records what was
// asked so that the callers can be followed in tests.
#include "ui/page_history.h" // page visits
#include "ui/page_switch.h"  // page switching and refresh
#include "ui/progress.h" // the progress run, for the callers of these services

#include <cstdint>
#include <memory>
#include <string>

namespace vx {
struct TInterimPageServices {
    int PageTableRebuilds = 0;
    std::uint8_t StartPage = 24;
};
inline TInterimPageServices gInterimPageServices;
inline void reset_interim_page_services()
{
    gInterimPageServices = TInterimPageServices{};
    reset_progress();
}
} // namespace vx

void P_InitPagesAndMenus(bool withMainMenu);
std::uint8_t f_StartPage();

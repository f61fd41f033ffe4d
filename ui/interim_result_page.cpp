/*
 * Records a page switch with its arguments, then passes only the page number to the one-argument
 * P_GotoPage.
 */
#include "ui/interim_result_page.h"

#include "ui/interim_page_services.h"

void P_GotoPage(std::int32_t page, std::int32_t a, bool direct, std::int32_t b, std::int32_t c, std::int32_t d,
                std::int32_t e, std::int32_t f)
{
    vx::gInterimResultPage.GotoCalls.push_back({page, {a, direct ? 1 : 0, b, c, d, e, f}});
    P_GotoPage(static_cast<std::uint8_t>(page));
}

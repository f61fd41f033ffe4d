#include "ui/interim_page_services.h"

using vx::gInterimPages;

void P_ResetPageVisits() { ++gInterimPages.PageVisitResets; }
void P_InitPagesAndMenus(bool) { ++gInterimPages.PageTableRebuilds; }
std::uint8_t f_StartPage() { return gInterimPages.StartPage; }
void P_GotoPage(std::uint8_t page) { gInterimPages.CurrentPage = page; }
void P_RefreshPage(int, int) { ++gInterimPages.PageRefreshes; }

std::int32_t f_ActiveAddressNo()
{
    const auto& e = gInterimPages.ActiveElement;
    if (!e.Present || e.AddressNo < 1 || e.AddressNo > 4) return -1;
    return e.AddressNo;
}

const TInterimActiveElement* f_FormActiveElement()
{
    return gInterimPages.ActiveElement.Present ? &gInterimPages.ActiveElement : nullptr;
}

bool f_ProgressStart(int, int maxSteps, int, int)
{
    if (gInterimPages.ProgressRunning) return false;
    gInterimPages.ProgressRunning = true;
    ++gInterimPages.ProgressRuns;
    gInterimPages.ProgressPosition = 0;
    gInterimPages.ProgressMax = maxSteps;
    return true;
}
void P_ProgressStep(int n, bool) { gInterimPages.ProgressPosition += n; }
void P_ProgressText(std::int64_t) {}
void P_ProgressEnd(bool, bool) { gInterimPages.ProgressRunning = false; }
bool f_ProgressActive() { return gInterimPages.ProgressRunning; }

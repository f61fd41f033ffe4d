#include "ui/interim_page_services.h"

using vx::gInterimPageServices;

void P_ResetPageVisits() { ++gInterimPageServices.PageVisitResets; }
void P_InitPagesAndMenus(bool) { ++gInterimPageServices.PageTableRebuilds; }
std::uint8_t f_StartPage() { return gInterimPageServices.StartPage; }
void P_GotoPage(std::uint8_t page) { gInterimPageServices.CurrentPage = page; }
void P_RefreshPage(int, int) { ++gInterimPageServices.PageRefreshes; }

std::int32_t f_ActiveAddressNo()
{
    const auto& e = gInterimPageServices.ActiveElement;
    if (!e.Present || e.AddressNo < 1 || e.AddressNo > 4) return -1;
    return e.AddressNo;
}

const TInterimActiveElement* f_FormActiveElement()
{
    return gInterimPageServices.ActiveElement.Present ? &gInterimPageServices.ActiveElement : nullptr;
}

bool f_ProgressStart(int, int maxSteps, int, int)
{
    if (gInterimPageServices.ProgressRunning) return false;
    gInterimPageServices.ProgressRunning = true;
    ++gInterimPageServices.ProgressRuns;
    gInterimPageServices.ProgressPosition = 0;
    gInterimPageServices.ProgressMax = maxSteps;
    return true;
}
void P_ProgressStep(int n, bool) { gInterimPageServices.ProgressPosition += n; }
void P_ProgressText(std::int64_t) {}
void P_ProgressEnd(bool, bool) { gInterimPageServices.ProgressRunning = false; }
bool f_ProgressActive() { return gInterimPageServices.ProgressRunning; }

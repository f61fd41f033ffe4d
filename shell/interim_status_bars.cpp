#include "shell/interim_status_bars.h"

vx::widgets::TPanel* f_StatusSubPanel(int bar, int n)
{
    if (bar < 1 || bar > 2 || n < 1 || n > 20) return nullptr;
    auto& p = vx::gInterimStatusBars.Panels[static_cast<std::size_t>((bar - 1) * 20 + n - 1)];
    if (!p) p = std::make_unique<vx::widgets::TPanel>(nullptr);
    return p.get();
}

void P_HideEmptyStatusPanels()
{
    for (auto& p : vx::gInterimStatusBars.Panels)
        if (p) p->SetVisible(!p->Caption().empty());
}

void P_RestoreFocus() {}

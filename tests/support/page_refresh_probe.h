#pragma once
// Test aid: a stand-in page form that is the current form and shows page 40
// with a builder that places nothing, so that rebuilds of the current page
// (P_RefreshPage) can be counted through the page's visits.
#include "core/ids/page_ids.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/page_table.h"
#include "shell/start/startup.h"

namespace vx::test {

class PageRefreshProbe {
public:
    static constexpr int kPage = page_id::AccessoryList;
    PageRefreshProbe()
    {
        form.P_CreateKomps(1, 1, 1, 1, 1, 1, 1, 0);
        form.FormKind = fkDat1;
        form.PageNo = kPage;
        FormTable[fkDat1] = &form;
        Abla[kPage].HostForm = vx::THostForm::Dat1Form;
        Abla[kPage].Available = true;
        Abla[kPage].Builder = [](TvxForm&) {};
        Abla[kPage].Parent = 0;
        CurrentForm = &form;
        UiVisible = true;
        form.Show(); // shown already, as a page form is while windows above it close
    }
    ~PageRefreshProbe()
    {
        if (FormTable[fkDat1] == &form) FormTable[fkDat1] = nullptr;
        if (CurrentForm == &form) CurrentForm = nullptr;
        if (LastActiveForm == &form) LastActiveForm = nullptr;
    }
    PageRefreshProbe(const PageRefreshProbe&) = delete;
    PageRefreshProbe& operator=(const PageRefreshProbe&) = delete;
    // How often the current page was rebuilt.
    int refreshes() const { return Abla[kPage].Visits; }
    TvxForm form;
};

} // namespace vx::test

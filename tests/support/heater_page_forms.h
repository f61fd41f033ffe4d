#pragma once
// The forms of the heat-generator page: the host forms on a recording
// backend, and the page registered in a filled page table with heat
// generator w as the current one.
#include "heaters/pages/heater_page.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/project/current_items.h"
#include "shell/start/startup.h"
#include "ui/forms/colours.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

namespace vx::test {

inline void recording_host_forms(vx::widgets::TRecordingBackend& backend)
{
    vx::widgets::reset_application_state();
    vx::widgets::set_backend(&backend);
    P_InitScreen();
    P_InitColours();
    P_CreateHostForms();
}

inline void heater_page_table(int w)
{
    P_RegisterHeaterPages();
    P_FillPageTable(true);
    UiVisible = true;
    CurrentWerz = w;
}

// Opens a page as the user does and returns its host form.
inline TvxForm& open_page(int page)
{
    P_GotoPage(static_cast<std::uint8_t>(page), false, true);
    return *f_PageHostForm(page);
}

// The row of the form bound to the record; nullptr when there is none.
inline TMV* page_row(TvxForm& f, TValueRec rec)
{
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
    return nullptr;
}

} // namespace vx::test

#pragma once
// A project fixture opened as the user opens it, with the program's host
// forms and the guide's window on a recording backend and every page
// builder of the program registered: what the page census, the
// reachability walk and the page-opening benchmark start from. The caller
// provides the program folder and the registry store.
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/state/reset_all_state.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "platform/system/system.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/project_reset.h"
#include "shell/start/start_pages.h"
#include "shell/start/startup.h"
#include "shell/help/topic_guide.h"
#include "shell/users/users.h"
#include "texts/messages/messages.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_table.h"

#include "support/fixtures_x99a.h"
#include "support/registered_pages.h"

#include <string>

namespace vx::test {

// False when the fixture did not open.
inline bool open_fixture_pages(const ProjectFixture& f, const std::string& folder,
                               vx::widgets::TRecordingBackend& backend)
{
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
    vx::reset_all_state();
    vx::install_synthetic_texts();
    // A click that shows a document or a web page records the viewer it
    // would start: a test starts no desktop program.
    vx::sys::gSystemPlatform.RecordLaunches = true;
    P_SetProgramFolder();
    ProgramVersion = kFixtureVersion;
    P_DefaultCommonData();
    P_DefaultProgramSettings();
    P_ResetProject();
    if (!open_project_fixture(f, folder)) return false;
    vx::widgets::set_backend(&backend);
    P_InitScreen();
    P_InitColours();
    P_CreateHostForms();
    if (!P_CreateWoFiForm()) return false; // the guide's window, as the start-up makes it
    register_program_pages();
    P_FillPageTable(true);
    UiVisible = true;
    // A project the ceramic-liner module applies to says so as it opens:
    // the notice shows before the first page.
    if (!vx::gTexts.MeldRec.pending && f_TessmarApplicable() && vx::gTexts.MeldRec.pending) f_ShowMeld(false, 0);
    // A user who is logged in, has seen the start page once (it took the
    // user's name over) and has confirmed the privacy note.
    UserName = "TESTER";
    UserChanged = false;
    vx::gStartPages.PrivacyConfirmed = true;
    return true;
}

// Back to the program's start.
inline void close_fixture_pages()
{
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
    UiVisible = false;
}

} // namespace vx::test

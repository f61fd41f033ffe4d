#pragma once
// The program's windows on the real Qt widgets over a project as the user
// works in them: the texts, lists and catalogues of the built program
// folder, the main window with its menu and bars, the page forms, the
// graphics, help and guide windows and every page builder of the program,
// over a project of the fixtures or one a test builds. Messages are not
// shown in a window of their own (no test waits on one). What the key and
// menu tests and the day's-work benchmark start from; the caller provides
// the registry store and the Qt application.
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/editions/default_program_settings.h"
#include "shell/graphics/graf_form.h"
#include "shell/help/help_form.h"
#include "shell/help/topic_guide.h"
#include "shell/project/project_reset.h"
#include "shell/start/start_pages.h"
#include "shell/start/startup.h"
#include "shell/users/users.h"
#include "shell/window/main_buttons.h"
#include "shell/window/main_menu.h"
#include "shell/window/main_window.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/page_table.h"

#include "support/fixtures_x99a.h"
#include "support/registered_pages.h"
#include "qt/qt_host_forms.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <string>

namespace vx::test {

// Every window gone and every global afresh.
inline void close_program_windows()
{
    // The guide's window holds pictures of the bitmap library: it goes first.
    vx::reset_guide_state();
    vx::reset_main_menu_state();
    vx::reset_main_form_state();
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
    vx::reset_all_state();
    UiVisible = false;
    QCoreApplication::processEvents();
}

// The project file of the fixtures; false when it did not load.
inline bool load_project_fixture(const std::string& file)
{
    for (const ProjectFixture& f : kProjectFixtures)
        if (file == f.file) return open_project_fixture(f, std::string(VX_FIXTURES_DIR) + "/projects");
    return false;
}

// The program's data in the language (1 German, 2 English), the project
// `load` makes or reads, the program's windows over it, the graphics window
// when asked for; false when something did not load.
inline bool open_program_windows(vx::qt::TQtBackend& backend, int language, const std::function<bool()>& load,
                                 bool graphics = true)
{
    close_program_windows();
    const auto program_data = [language] {
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        vx::gTexts.SyntheticMessages = false;
        UserCfg.Sprache.Code = language;
        if (!f_ReadTextkonstanten() || !vx::load_selection_lists() || !vx::load_message_catalogue()) return false;
        for (int row = 1; row <= 12; ++row) f_OpenDataFile(row);
        return true;
    };
    if (!program_data()) return false;
    P_DefaultCommonData();
    P_DefaultProgramSettings();
    P_ResetProject();
    // A project built in place starts every global afresh: the data again.
    if (!load() || !program_data()) return false;
    UserCfg.Farbsatz.Code = 1;
    make_host_forms_on(backend);
    UiVisible = true;
    if (!P_CreateWoFiForm()) return false;
    register_program_pages();
    P_FillPageTable(true);
    P_CreateMainForm();
    if (graphics) P_CreateGrafForm();
    P_CreateHilfeForm();
    P_CreateMainMenu();
    P_RefreshMainMenu();
    HauptForm()->Ausrichten();
    HauptForm()->Show();
    UserName = "TESTER";
    UserChanged = false;
    vx::gStartPages.PrivacyConfirmed = true;
    vx::widgets::process_messages();
    return true;
}

inline bool open_program_windows(vx::qt::TQtBackend& backend, int language, const char* fixture)
{
    return open_program_windows(backend, language, [fixture] { return load_project_fixture(fixture); });
}

} // namespace vx::test

// The main block of the program: the start-up sequence in every run mode.
// The run mode is known before any toolkit object exists; only the
// interactive modes on a display create the Qt application and its window
// backend. The unattended modes run on the window layer without a backend,
// and the interactive modes without a display run headless.
#include "app/program_main.h"
#include "app/headless_run.h"
#include "app/program_pages.h"
#include "app/qt_ui_loader.h"
#include "core/base/cp1252.h"
#include "core/state/reset_all_state.h"
#include "core/base/version.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/files/project_file_format.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "platform/system/system.h"
#include "printout/print_command.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/current_items.h"
#include "shell/project/project_reset.h"
#include "shell/run/run_mode.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "ui/forms/screen_metrics.h"
#include "shell/users/users.h"
#include "platform/printing/printer.h"
#include "platform/report/report_viewer.h"
#include "platform/sound/sound.h"
#include "platform/widgets/application.h"
#include "platform/widgets/tray.h"
#include "shell/start/startup.h"



#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window system is reachable: an X or Wayland display, or a Qt platform
// chosen explicitly (offscreen).
bool display_available()
{
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!vx::sys::get_env(var).empty()) return true;
    return false;
}

} // namespace

namespace vx {

int program_main(int argc, char** argv)
{
    // Every file and folder the program makes (settings, protocol, answers,
    // stored projects, printouts) is its user's alone, whatever umask it was
    // started with; a file it replaces keeps the permissions it had.
    ::umask(::umask(077) | 077);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    // Past a file-size limit a write fails and the run says so: the signal
    // would end it before it could keep the old file and name the reason.
    ::signal(SIGXFSZ, SIG_IGN);
    // Without a window the system boxes (system errors, diagnostics) go to
    // the standard error output.
    vx::sys::gSystemPlatform.BoxDisplay = [](const vx::sys::TSystemBox& box) {
        std::fprintf(stderr, "%s%s%s\n", vx::cp1252_to_utf8(box.Title).c_str(), box.Title.empty() ? "" : ": ",
                     vx::cp1252_to_utf8(box.Text).c_str());
    };
    // The page builders of the program's pages, for the start's own pages
    // and again after the start has set every subsystem to its beginning.
    vx::register_program_pages();
    if (!vx::start_program_begin(args)) return vx::gStartup.ExitCode;
    vx::register_program_pages();

    // The Qt module loads beside the start wherever Qt will be wanted.
    TQtUiLoader qt;
    const bool onDisplay = display_available();
    if (UiVisible || (ParameterAutomat > 0 && onDisplay)) qt.start();
    void* session = nullptr;
    const TQtUi* ui = nullptr;
    if (UiVisible) {
        if (onDisplay) {
            ui = qt.get();
            if (!ui) return kExitFatalStop;
            session = ui->open_windows(argc, argv);
        } else {
            vx::set_headless_mode();
            // A job handed over with "/I" is answered as the loop answers
            // its jobs; it stays in its folder until its answer is written.
            vx::gAutomation.KeepJobUntilAnswered = true;
            vx::set_headless_run([&qt] {
                vx::gAutomation.KeepJobUntilAnswered = false;
                if (StartFile.empty() && !JobFile.empty() && vx::gAutomation.JobLoaded)
                    return f_AnswerHandedOverJob(JobFile) ? kExitNormal : kExitAnswerNotWritten;
                return vx::headless_run(qt);
            });
        }
    } else if (ParameterAutomat > 0 && onDisplay) {
        // The unattended engine shows its icon where the desktop has a
        // notification area; it runs on without one.
        ui = qt.get();
        if (ui) session = ui->open_tray(argc, argv);
    }
    const int code = vx::start_program_finish();
    // A window system started by the caller (the program-run tests) counts
    // too: its views must be released, and the caller goes on afterwards.
    const TQtUi* present = qt.present();
    if (!session && !(present && present->application_exists())) {
        // No window system was started, so there are no views to release:
        // the process ends without taking its state apart, the system frees
        // it at once. Only what is buffered for the output is written out.
        std::fflush(nullptr);
        std::_Exit(code);
    }
    // The forms go while their views can still be released.
    vx::reset_all_state();
    vx::report::set_report_viewer(nullptr);
    vx::sound::set_sound_backend(nullptr);
    vx::printing::set_printer(nullptr);
    vx::widgets::set_backend(nullptr);
    vx::widgets::set_tray(nullptr);
    if (session) ui->close(session);
    return code;
}

} // namespace vx

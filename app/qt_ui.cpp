// The Qt side of the program (qt_ui.h): what program_main and the headless
// run need of Qt, behind the module's one entry point.
#include "app/qt_ui.h"

#include "platform/printing/printer.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_printing.h"
#include "platform/qt/qt_report.h"
#include "platform/qt/qt_tray.h"
#ifdef VX_QT_SOUND
#include "platform/qt/qt_sound.h"
#endif
#include "platform/report/report_viewer.h"
#include "platform/sound/sound.h"
#include "platform/widgets/application.h"
#include "platform/system/system.h"
#include "platform/system/files.h"
#include "printout/print_command.h"
#include "core/base/cp1252.h"
#include "core/environment/protocol.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"

#include <QApplication>
#include <QFileInfo>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What one run made; taken down in the reverse order of its members.
struct TSession {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<vx::qt::TQtBackend> backend;
    std::unique_ptr<vx::qt::TQtPrinter> printer;
    std::unique_ptr<vx::qt::TQtReportViewer> viewer;
    std::unique_ptr<vx::qt::TQtTray> tray;
#ifdef VX_QT_SOUND
    std::unique_ptr<vx::qt::TQtSoundLoader> sound;
#endif
};

// Reading the system's font configuration is a sixth of the printout's
// work; the toolkit reads it with its first font unless it is read already.
void prepare() { FcInit(); }

bool application_exists() { return QApplication::instance() != nullptr; }

void* open_windows(int& argc, char** argv)
{
    auto s = std::make_unique<TSession>();
    if (!QApplication::instance()) s->app = vx::qt::make_application(argc, argv);
    s->backend = std::make_unique<vx::qt::TQtBackend>();
    vx::widgets::set_backend(s->backend.get());
    s->printer = std::make_unique<vx::qt::TQtPrinter>();
    vx::printing::set_printer(s->printer.get());
    s->viewer = std::make_unique<vx::qt::TQtReportViewer>();
    vx::report::set_report_viewer(s->viewer.get());
#ifdef VX_QT_SOUND
    s->sound = std::make_unique<vx::qt::TQtSoundLoader>(vx::sys::module_file_path("vx_qt_sound.so"));
    vx::sound::set_sound_backend(s->sound.get());
#endif
    vx::sys::gSystemPlatform.BoxDisplay = [](const vx::sys::TSystemBox& box) {
        vx::widgets::message_box(box.Text, box.Title);
    };
    return s.release();
}

void* open_tray(int& argc, char** argv)
{
    auto s = std::make_unique<TSession>();
    if (!QApplication::instance()) s->app = vx::qt::make_application(argc, argv);
    if (vx::qt::f_TrayAvailable()) {
        s->tray = std::make_unique<vx::qt::TQtTray>();
        vx::widgets::set_tray(s->tray.get());
    }
    return s.release();
}

void close(void* session) { delete static_cast<TSession*>(session); }

// Of the toolkit's plugins the headless printout needs two: the offscreen
// platform and the JPEG writer of the PDF's pictures. A folder beside the
// module links just those; with it as the plugin path, the toolkit neither
// reads every platform plugin of the system to list them nor loads every
// picture format to find the JPEG writer. Without the folder, on another
// platform, with a plugin path of the user's or an application made
// already, it looks where it always does.
void use_print_plugins()
{
    if (QCoreApplication::instance() || std::getenv("QT_PLUGIN_PATH") || std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"))
        return;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) != "offscreen") return;
    const QString folder =
        QFileInfo(QString::fromStdString(vx::sys::module_file_path("qt-print-plugins/platforms/libqoffscreen.so")))
            .absolutePath()
            .section(QLatin1Char('/'), 0, -2);
    if (QFileInfo(folder + QStringLiteral("/platforms/libqoffscreen.so")).isFile() &&
        QFileInfo(folder + QStringLiteral("/imageformats/libqjpeg.so")).isFile())
        QCoreApplication::setLibraryPaths({folder});
}

// The message that a printout could not be written whole (catalogue id).
constexpr std::int32_t kMsgPrintoutNotWritten = 95627;

// The PDF file ends with its end-of-file mark and its bytes are on the disk.
bool whole_pdf_on_disk(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st{};
    char tail[16] = {};
    bool whole = ::fstat(fd, &st) == 0 && st.st_size > 16;
    whole = whole && ::pread(fd, tail, sizeof tail, st.st_size - static_cast<off_t>(sizeof tail)) ==
                         static_cast<ssize_t>(sizeof tail);
    whole = whole && std::string_view(tail, sizeof tail).find("%%EOF") != std::string_view::npos;
    whole = whole && ::fsync(fd) == 0;
    ::close(fd);
    return whole;
}

// The printer needs the toolkit's painting, which runs without a display on
// its offscreen platform.
bool print_pdf(const std::string& pdf)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "vorbex";
    static char* argv[] = {name, nullptr};
    use_print_plugins();
    const auto application = vx::qt::make_application(argc, argv);
    vx::qt::TQtPrinter printer;
    vx::printing::set_printer(&printer);
    // The schematic is drawn in memory before it is printed; without the
    // toolkit's fonts its badges would lose their numbers.
    vx::qt::install_raster_text();
    // The printout is made beside the target under a temporary name and
    // replaces the one before only when it is whole and on the disk: a full
    // disk leaves the old printout as it was, and says so.
    const std::string target = vx::sys::os_path(pdf);
    const std::filesystem::path where(target);
    std::string temp = (where.parent_path() / ("." + where.filename().string() + ".tmpXXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    bool done = fd >= 0;
    if (fd >= 0) ::close(fd);
    const std::size_t shownBefore = vx::gTexts.MeldLog.size();
    done = done && f_PrintProjectToPdf(vx::sys::from_os_name(temp)) && whole_pdf_on_disk(temp) &&
           ::rename(temp.c_str(), target.c_str()) == 0 && vx::sys::sync_folder(where.parent_path().string());
    // A printout the print command refused says its own reason (the caller
    // shows the messages it left); only one that was not written says so.
    const bool refused = vx::gTexts.MeldLog.size() > shownBefore;
    if (!done && refused) {
        if (fd >= 0) ::unlink(temp.c_str());
    } else if (!done) {
        if (fd >= 0) ::unlink(temp.c_str());
        const std::string why = f_MeldTextFilled(kMsgPrintoutNotWritten, {pdf});
        P_Log(why);
        std::fprintf(stderr, "%s\n", vx::cp1252_to_utf8(why).c_str());
    }
    vx::qt::remove_raster_text();
    vx::printing::set_printer(nullptr);
    return done;
}

constexpr vx::TQtUi kQtUi{prepare, application_exists, open_windows, open_tray, close, print_pdf};

} // namespace

extern "C" __attribute__((visibility("default"))) const vx::TQtUi* vx_qt_ui() { return &kQtUi; }

#pragma once
// The program's side in Qt: the application object, the window backend, the
// printer, the report viewer, the sound and the tray icon, and the headless
// printout. It is built as a module of its own (vx_qt_ui.so beside the
// program), so the program itself does not load Qt and its sixty libraries
// before main(): the start loads the module on a thread of its own while it
// reads its data files and the project (qt_ui_loader.h). A program that has
// this file's entry linked in (the Qt tests) uses it without the module.
#include <string>

namespace vx {

struct TQtUi {
    // Work that needs no application object and may run on the loading
    // thread while the start goes on: the font configuration is read.
    void (*prepare)();
    // A Qt application object exists (the program's or its caller's).
    bool (*application_exists)();
    // The interactive program on a display: the application (unless one
    // exists), the window backend, the printer, the report viewer and the
    // sound, each installed; the session to close.
    void* (*open_windows)(int& argc, char** argv);
    // The unattended engine on a display: the application and, where the
    // desktop has a notification area, the tray icon.
    void* (*open_tray)(int& argc, char** argv);
    // Takes down what open_windows or open_tray made (after the state is
    // reset and the layers' hooks are cleared).
    void (*close)(void* session);
    // The headless printout of the computed project as the PDF `pdf`, on
    // Qt's offscreen platform; true when it is written.
    bool (*print_pdf)(const std::string& pdf);
};

} // namespace vx

// The module's one entry point.
extern "C" const vx::TQtUi* vx_qt_ui();

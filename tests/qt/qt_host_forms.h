#pragma once
// The page forms on the real Qt widgets: the window layer on the Qt backend,
// the screen metrics, the colours of the user settings already made, the
// bitmap library of the built program folder and the three host forms.
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "shell/start/startup.h"
#include "ui/page_table.h"
#include "ui/workflow.h"
#include "texts/lists/selection_lists.h"
#include "qt_screen_shot.h"

#include "qt/qt_exposed.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <string>

namespace vx::test {

inline void make_host_forms_on(vx::qt::TQtBackend& backend)
{
    vx::widgets::reset_application_state();
    vx::widgets::set_backend(&backend);
    P_InitScreen();
    P_InitColours();
    BitmapList = std::make_unique<TvxBitmapList>(std::string(VX_PROG_DIR_BUILT) + "/vbx_PIC.bms", 1000);
    P_CreateHostForms();
}

// The selection lists and the data files 3 to 12 of the built program
// folder, and the user settings the page forms read; false when one is
// missing.
inline bool open_program_data()
{
    ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
    if (!vx::load_selection_lists()) return false;
    for (int file = 3; file <= 12; ++file)
        if (!f_OpenDataFile(file)) return false;
    UserCfg.Farbsatz.Code = 1;
    UserCfg.BSchriftgrad.Value = 9;
    return true;
}

// Fresh records, page table and workflow, the host forms on the backend and
// one page built by the given builder; and all of it given up again.
inline void open_page_forms(vx::qt::TQtBackend& backend, int page, void (*builder)(TvxForm&))
{
    vx::reset_forms_state();
    vx::reset_working_records();
    vx::reset_page_table();
    vx::reset_workflow();
    UserCfg.Farbsatz.Code = 1;
    UserCfg.BSchriftgrad.Value = 9;
    make_host_forms_on(backend);
    P_RegisterPageBuilder(page, builder);
    P_FillPageTable(true);
    UiVisible = true;
}
inline void close_page_forms()
{
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
    vx::reset_page_table();
    vx::reset_workflow();
    UiVisible = false;
    QCoreApplication::processEvents();
}

// The forms, the window layer and the data files given up after a test.
inline void close_host_forms()
{
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
    vx::reset_datafiles_state();
    QCoreApplication::processEvents();
}

// A key pressed and released on a widget, then the pending events handled;
// text is what the key types (" " for the space bar, "\r" for Return).
inline void press_key(QWidget* w, int qtKey, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(w, &release);
    vx::widgets::process_messages();
}

// Characters typed one key each (digits, letters, blank, comma, full stop).
inline void type_keys(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        const int k = c == ' '       ? Qt::Key_Space
                      : c == ','     ? Qt::Key_Comma
                      : c == '.'     ? Qt::Key_Period
                      : c.isDigit()  ? Qt::Key_0 + c.digitValue()
                                     : Qt::Key_A + (c.toUpper().unicode() - 'A');
        press_key(w, k, QString(c));
    }
}

// The screen saved as a PNG once it shows the form's window as the window
// paints itself (an open list of its may stand over it); false when the
// window never came up or the file could not be written.
inline bool save_screen_when_shown(QWidget* w, const QString& path)
{
    if (!w) return false;
    vx::test::wait_until_shown_as_painted(w, true);
    return w->windowHandle() && w->windowHandle()->isExposed() && save_whole_screen(path);
}

} // namespace vx::test

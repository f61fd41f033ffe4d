#pragma once
// The page forms on the real Qt widgets: the window layer on the Qt backend,
// the screen metrics, the colours of the user settings already made, the
// bitmap library of the built program folder and the three host forms.
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"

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

// A key pressed and released on a widget, then the pending events handled;
// text is what the key types (" " for the space bar, "\r" for Return).
inline void press_key(QWidget* w, int qtKey, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
    vx::widgets::process_messages();
}

// The screen saved as a PNG once the form's window is shown; false when the
// window never came up or the file could not be written.
inline bool save_screen_when_shown(QWidget* w, const QString& path)
{
    if (!w) return false;
    // Up to ten seconds: on a loaded machine the X server takes its time.
    for (int i = 0; i < 500 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i)
        vx::widgets::handle_message(20);
    for (int i = 0; i < 10; ++i) vx::widgets::handle_message(20);
    if (!w->windowHandle() || !w->windowHandle()->isExposed()) return false;
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(path, "PNG");
}

} // namespace vx::test

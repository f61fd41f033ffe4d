/*
 * Translates Qt key, mouse and wheel events into the window layer's own codes and passes them to
 * its deliver functions, and turns a form's properties into Qt window flags. Releases, double
 * clicks and wheel turns go through one switch on the event type, while typed characters take a
 * separate path that yields a single byte. Nothing is remembered between calls, so each result
 * depends on the event or form handed in.
 */
#include "platform/qt/qt_input_events.h"

#include "platform/qt/qt_convert.h"
#include "platform/widgets/application.h"
#include "platform/widgets/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace vx::qt {
using namespace vx::widgets;

std::uint8_t shift_state(Qt::KeyboardModifiers m)
{
    std::uint8_t s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    return s;
}

namespace {
// The window system's code of the keys the input controls use on key-up.
int up_code(const QKeyEvent& e)
{
    const int k = e.key();
    // Qt numbers these keys by their ASCII characters, so A is 65 whether or not Shift is held,
    // and the code passes through unchanged.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    switch (k) {
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; both become Tab, and the shift state tells them
    // apart.
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Escape: return kKeyEscape;
    // A check box toggles on the release of the space bar.
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    // 0 stands for a key without a code here; the caller then delivers no key-up.
    default: return 0;
    }
}
} // namespace

bool deliver_typed_character(TControl& control, const QKeyEvent& e)
{
    char ch = 0;
    switch (e.key()) {
    case Qt::Key_Backspace: ch = '\b'; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: ch = '\t'; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: ch = '\r'; break;
    case Qt::Key_Escape: ch = 27; break;
    default: {
        // Ctrl+A or Alt+A types nothing. The keys handled above skip this test, so Ctrl+Enter
        // still delivers '\r'.
        if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const QString text = e.text();
        if (text.isEmpty() || !text.at(0).isPrint()) return false;
        const std::string typed = vx::qt::cp(QString(text.at(0)));
        // The model takes one char, so a character that does not convert to exactly one byte of
        // the code page is not delivered.
        if (typed.size() != 1) return false;
        ch = typed[0];
    }
    }
    deliver_key_press(control, ch);
    return true;
}

bool deliver_input_event(TControl& control, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(event);
        // A held key may send repeated releases; only the final one counts as key-up.
        if (k->isAutoRepeat()) return false;
        const int code = up_code(*k);
        if (code == 0) return false;
        deliver_key_up(control, code, shift_state(k->modifiers()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        const TMouseButton b = m->button() == Qt::RightButton ? TMouseButton::Right
                               : m->button() == Qt::MiddleButton ? TMouseButton::Middle
                                                                 : TMouseButton::Left;
        deliver_mouse_up(control, b, shift_state(m->modifiers()), int(m->position().x()), int(m->position().y()));
        return false; // the view's own handling makes the click
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) deliver_double_click(control);
        return false; // the view's own handling makes the button-down
    case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(event);
        const int dy = w->angleDelta().y();
        // A purely sideways turn has no vertical part and would otherwise count as downward. Only
        // the sign is used: 240 gives one call, as 120 does.
        if (dy == 0) return false;
        const bool used = deliver_mouse_wheel(control, dy > 0, shift_state(w->modifiers()));
        if (used) event->accept();
        return used;
    }
    default: return false;
    }
}

Qt::WindowFlags extra_window_flags(const TForm& form)
{
    Qt::WindowFlags flags;
    // A tool window without a border is a bare pop-up; one with a border has
    // a title bar and the close button of its title-bar icons.
    if (form.ToolWindow) flags |= Qt::Tool;
    if (form.ToolWindow && form.BorderStyle == TBorderStyle::None) flags |= Qt::FramelessWindowHint;
    if (form.StayOnTop) flags |= Qt::WindowStaysOnTopHint;
    if (form.BorderStyle != TBorderStyle::None) {
        // CustomizeWindowHint switches off Qt's default title-bar set, so only the buttons added
        // below are asked for.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form.BorderIcons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form.BorderIcons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
        if (form.BorderIcons & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

} // namespace vx::qt

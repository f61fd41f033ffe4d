#pragma once
// The input events of the window layer's input controls and choice lists in
// Qt: typed characters, key-up, button-up, double clicks and wheel notches,
// and the window flags of the tool windows that carry drop-down lists and
// search windows (frameless windows of their own, not popups, so that they
// neither grab the mouse nor close on the first outside click).
#include <QWindow>
#include <Qt>

#include <cstdint>

class QEvent;
class QKeyEvent;

namespace vx::widgets {
class TControl;
class TForm;
} // namespace vx::widgets

namespace vx::qt {

// The model's shift state (ssShift, ssAlt, ssCtrl) of Qt's modifiers.
std::uint8_t shift_state(Qt::KeyboardModifiers modifiers);
// Delivers what the event means to the model before the view's own handling;
// true when the event is used up.
bool deliver_input_event(widgets::TControl& control, QEvent* event);
// Delivers the character a key press types (after its key-down); true when
// the press typed one.
bool deliver_typed_character(widgets::TControl& control, const QKeyEvent& event);
// The flags a form adds to its window.
Qt::WindowFlags extra_window_flags(const widgets::TForm& form);

} // namespace vx::qt

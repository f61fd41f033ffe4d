#pragma once
// A left click on a control's widget as the mouse gives it: the press and
// the release at one point, by default the middle of the widget.
#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <optional>

namespace vx::test {

// False when the control has no widget.
inline bool left_click(const vx::widgets::TControl& c, std::optional<QPointF> point = std::nullopt)
{
    QWidget* w = vx::qt::TQtBackend::view_of(c);
    if (!w) return false;
    const QPointF at = point ? *point : QPointF(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    return true;
}

} // namespace vx::test

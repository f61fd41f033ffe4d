#pragma once
// The mouse as a user gives it to the real widgets: a left click on a
// control (press and release at one point, by default the middle); and the
// widget of an input row that takes the keys.
#include "platform/qt/qt_backend.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"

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

// The row of a page's host form bound to the record; null when none.
inline TMV* row_on_page(int page, TValueRec rec)
{
    TvxForm* f = f_PageHostForm(page);
    if (f == nullptr) return nullptr;
    for (int i = 1; i <= f->Rows.Used; ++i)
        if (f->Rows[i].ValueRec == rec) return &f->Rows[i];
    return nullptr;
}

// The widget of the row that takes its keys: its edit part, else its caption.
inline QWidget* row_key_widget(TMV& row)
{
    QWidget* w = row.EditPart() ? vx::qt::TQtBackend::view_of(*row.EditPart()) : nullptr;
    if (!w && row.CaptionPart()) w = vx::qt::TQtBackend::view_of(*row.CaptionPart());
    return w;
}

} // namespace vx::test

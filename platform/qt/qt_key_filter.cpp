#include "platform/qt/qt_key_filter.h"

#include "platform/widgets/application.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace vx::qt {

TQtMessageFilter::TQtMessageFilter()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

TQtMessageFilter::~TQtMessageFilter()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool TQtMessageFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A key event reaches the window first and is then passed on to the
    // focus widget and its parents: only the first arrival is a message.
    if (!watched->isWindowType()) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (type == QEvent::KeyRelease && key->isAutoRepeat()) return false;
    widgets::TMessage m;
    m.Msg = type == QEvent::KeyPress ? widgets::WM_KEYDOWN : widgets::WM_KEYUP;
    m.WParam = key->key();
    return widgets::deliver_message(m);
}

} // namespace vx::qt

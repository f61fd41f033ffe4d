#include "platform/qt/qt_key_filter.h"

#include "platform/widgets/application.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

namespace vx::qt {

namespace {
// The event that works off the next held-back key event.
const QEvent::Type kWorkOffHeldKey = static_cast<QEvent::Type>(QEvent::User + 107);

bool is_key_up(const QKeyEvent& key) { return key.type() == QEvent::KeyRelease && !key.isAutoRepeat(); }
} // namespace

TQtMessageFilter::TQtMessageFilter()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

TQtMessageFilter::~TQtMessageFilter()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool TQtMessageFilter::deliver(const QKeyEvent& key)
{
    // The window system's release of a held key is no message.
    if (key.type() == QEvent::KeyRelease && key.isAutoRepeat()) return false;
    widgets::TMessage m;
    m.Msg = key.type() == QEvent::KeyPress ? widgets::WM_KEYDOWN : widgets::WM_KEYUP;
    m.WParam = key.key();
    return widgets::deliver_message(m);
}

void TQtMessageFilter::hold(QObject* window, const QKeyEvent& key)
{
    held_.push_back({QPointer<QObject>(window), std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(key.clone()))});
    schedule();
}

void TQtMessageFilter::schedule()
{
    if (scheduled_ || held_.empty()) return;
    scheduled_ = true;
    QCoreApplication::postEvent(this, new QEvent(kWorkOffHeldKey));
}

bool TQtMessageFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A key event reaches the window first and is then passed on to the
    // focus widget and its parents: only the first arrival is a message.
    if (event == handingOn_ || !watched->isWindowType()) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // A repeated key-down waits for what the window system sends behind it;
    // while anything waits, the later keys keep their order behind it.
    if (!held_.empty() || (type == QEvent::KeyPress && key->isAutoRepeat())) {
        hold(watched, *key);
        return true;
    }
    return deliver(*key);
}

void TQtMessageFilter::customEvent(QEvent* event)
{
    if (event->type() != kWorkOffHeldKey) return;
    scheduled_ = false;
    if (held_.empty()) return;
    THeldKey next = std::move(held_.front());
    held_.pop_front();
    keyUpQueued_ = std::any_of(held_.begin(), held_.end(), [](const THeldKey& k) { return is_key_up(*k.Event); });
    const bool dropped = deliver(*next.Event);
    keyUpQueued_ = false;
    if (!dropped && next.Window) {
        handingOn_ = next.Event.get();
        QCoreApplication::sendEvent(next.Window, next.Event.get());
        handingOn_ = nullptr;
    }
    schedule();
}

} // namespace vx::qt

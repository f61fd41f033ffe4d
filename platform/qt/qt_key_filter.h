#pragma once
// The application's message event under Qt: an event filter on the
// application that hands every key press and key release arriving at a
// window to the message event of the window layer before the widgets see
// it, and drops what the message event drops. The window system's own
// release-and-press pairs of a held key are one repeated key-down here.
//
// Qt does not let a program look into the window system's queue. So that the
// message event can still ask whether a key-up is already waiting behind a
// repeated key-down, a repeated key-down is held back in a queue of our own,
// and every key event after it joins that queue until it is empty again. The
// queue is worked off one event per turn of the event loop, so the key
// events that arrive while the program is busy with one of them are behind
// it in the queue when it is handled.
#include <QObject>
#include <QPointer>

#include <deque>
#include <memory>

class QKeyEvent;

namespace vx::qt {

class TQtMessageFilter : public QObject {
public:
    // Installs itself on the application.
    TQtMessageFilter();
    // Removes itself from the application before it goes.
    ~TQtMessageFilter() override;

    // While a held-back key-down is handed on: a key-up stands behind it.
    bool key_up_queued() const { return keyUpQueued_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    struct THeldKey {
        QPointer<QObject> Window;
        std::unique_ptr<QKeyEvent> Event;
    };
    // Hands a key event to the message event; true when it was dropped.
    bool deliver(const QKeyEvent& key);
    void hold(QObject* window, const QKeyEvent& key);
    void schedule();

    std::deque<THeldKey> held_;
    bool scheduled_ = false;
    const QEvent* handingOn_ = nullptr; // the held-back event being handed on
    bool keyUpQueued_ = false;
};

} // namespace vx::qt

#pragma once
// The application's message event under Qt: an event filter on the
// application that hands every key press and key release arriving at a
// window to the message event of the window layer before the widgets see
// it, and drops what the message event drops. The window system's own
// release-and-press pairs of a held key are one repeated key-down here.
#include <QObject>

namespace vx::qt {

class TQtMessageFilter : public QObject {
public:
    // Installs itself on the application.
    TQtMessageFilter();
    // Removes itself from the application before it goes.
    ~TQtMessageFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vx::qt

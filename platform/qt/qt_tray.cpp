/*
 * Carries tray settings over to a QSystemTrayIcon: hint, visibility and, if there is one, a
 * balloon message. The icon image is set once at construction, which needs a running QApplication
 * for its style.
 */
#include "platform/qt/qt_tray.h"

#include "platform/qt/qt_convert.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

namespace vx::qt {

bool f_TrayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

TQtTray::TQtTray() : icon_(std::make_unique<QSystemTrayIcon>())
{
    icon_->setIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
}

TQtTray::~TQtTray() = default;

void TQtTray::Apply(const widgets::TTraySettings& s)
{
    icon_->setToolTip(qstr(s.Hint));
    icon_->setVisible(s.Visible);
    // A balloon needs a visible icon and a title or a text. Nothing remembers the last one, so
    // applying the same settings twice asks for it twice.
    if (s.Visible && (!s.BalloonTitle.empty() || !s.BalloonText.empty())) {
        QSystemTrayIcon::MessageIcon kind = QSystemTrayIcon::NoIcon;
        switch (s.BalloonKind) {
        case widgets::TBalloonKind::Information: kind = QSystemTrayIcon::Information; break;
        case widgets::TBalloonKind::Warning: kind = QSystemTrayIcon::Warning; break;
        case widgets::TBalloonKind::Error: kind = QSystemTrayIcon::Critical; break;
        case widgets::TBalloonKind::None: break;
        }
        icon_->showMessage(qstr(s.BalloonTitle), qstr(s.BalloonText), kind);
    }
    QApplication::processEvents();
}

} // namespace vx::qt

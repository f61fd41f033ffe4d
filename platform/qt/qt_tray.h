#pragma once
// The notification-area icon on Qt (QSystemTrayIcon). Made only where the
// desktop has a notification area (f_TrayAvailable); the icon is the style's
// computer icon. The engine runs have no event loop of their own, so every
// change lets Qt handle its pending events once.
#include "platform/widgets/tray.h"

#include <memory>

class QSystemTrayIcon;

namespace vx::qt {

// The running application's desktop has a notification area.
bool f_TrayAvailable();

class TQtTray : public widgets::TTray {
public:
    TQtTray();
    ~TQtTray() override;
    void Apply(const widgets::TTraySettings& settings) override;
    QSystemTrayIcon& Icon() { return *icon_; }

private:
    std::unique_ptr<QSystemTrayIcon> icon_;
};

} // namespace vx::qt

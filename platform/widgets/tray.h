#pragma once
// The program's icon in the desktop's notification area: a hint, and a
// balloon message shown beside it. A backend with a notification area
// installs its tray; without one (no display, no such area) nothing is
// installed and the callers go on without the icon.
#include <string>
#include <vector>

namespace vx::widgets {

enum class TBalloonKind { None, Information, Warning, Error };

struct TTraySettings {
    std::string Hint;
    std::string BalloonTitle;
    std::string BalloonText;
    TBalloonKind BalloonKind = TBalloonKind::Information;
    bool Visible = false;
};

class TTray {
public:
    virtual ~TTray() = default;
    // Shows (or hides) the icon with the hint and shows the balloon.
    virtual void Apply(const TTraySettings& settings) = 0;
};

// Keeps every setting it was given (tests).
class TRecordingTray : public TTray {
public:
    void Apply(const TTraySettings& settings) override { Applied.push_back(settings); }
    std::vector<TTraySettings> Applied;
};

struct TTrayState {
    TTray* Installed = nullptr;
};
inline TTrayState gTray;
inline void reset_tray_state() { gTray = TTrayState{}; }

// Installs the tray of a backend; nullptr: none.
inline void set_tray(TTray* tray) { gTray.Installed = tray; }
// The installed tray; nullptr when there is none.
inline TTray* tray() { return gTray.Installed; }

} // namespace vx::widgets

#pragma once
// Interim: the main-window duties and the project folder index that the
// file layer calls, until the shell provides them under the same names.
#include <cstdint>
#include <string>

namespace vx {
struct TInterimRunMode {
    bool UserCfgLoaded = false;        // the user configuration file existed and was read
    std::string MainCaption;           // caption of the main window
    int ButtonGroupRefreshes = 0;      // refreshes of button group 1
    // The project folder indexes brought up to date, in call order.
    int ProjectIndexUpdates = 0;
    std::string LastIndexedFolder;
};
inline TInterimRunMode gInterimRunMode;
inline void reset_interim_run_mode() { gInterimRunMode = TInterimRunMode{}; }
} // namespace vx

inline bool& UserCfgLoaded = vx::gInterimRunMode.UserCfgLoaded;

void P_UpdateHauptButtons(int group);
void P_SetMainCaption(const std::string& caption);
// Brings the project folder index of the folder up to date (nothing in the
// automation run modes 8 and 9). Interim: records the request only.
void P_UpdateProjectIndex(const std::string& folder, bool showProgressTexts, void (*perFile)());
// The file name (without folder) is "@Projektinformation.axp", any case.
bool f_IsProjectIndexFile(const std::string& fileName);

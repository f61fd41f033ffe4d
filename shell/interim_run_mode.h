#pragma once
// Interim: the main-window duties that the file layer calls, until the main
// window provides them under the same names.
#include <cstdint>
#include <string>

namespace vx {
struct TInterimRunMode {
    int ButtonGroupRefreshes = 0;      // refreshes of button group 1
};
inline TInterimRunMode gInterimRunMode;
inline void reset_interim_run_mode() { gInterimRunMode = TInterimRunMode{}; }
} // namespace vx

void P_UpdateHauptButtons(int group);

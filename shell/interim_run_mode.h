#pragma once
// Interim: the main window's caption that the file layer sets, until the
// main window provides it under the same name.
#include <cstdint>
#include <string>

namespace vx {
struct TInterimRunMode {
    std::string MainCaption; // caption of the main window
};
inline TInterimRunMode gInterimRunMode;
inline void reset_interim_run_mode() { gInterimRunMode = TInterimRunMode{}; }
} // namespace vx

void P_SetMainCaption(const std::string& caption);

#pragma once
// Interim: the start-parameter values and main-window duties of the
// application shell that the file layer reads, until the shell provides them
// under the same names.
#include <cstdint>
#include <string>

namespace vx {
struct TInterimRunMode {
    std::int32_t ParameterAutomat = 0; // automation run mode (8 = started with a caller token)
    std::string ParameterJobFile;      // job file of "/I" or "/J"; empty when none
    std::string MainCaption;           // caption of the main window
    int ButtonGroupRefreshes = 0;      // refreshes of button group 1
};
inline TInterimRunMode gInterimRunMode;
inline void reset_interim_run_mode() { gInterimRunMode = TInterimRunMode{}; }
} // namespace vx

inline std::int32_t& ParameterAutomat = vx::gInterimRunMode.ParameterAutomat;
inline std::string& ParameterJobFile = vx::gInterimRunMode.ParameterJobFile;

void P_UpdateHauptButtons(int group);
void P_SetMainCaption(const std::string& caption);

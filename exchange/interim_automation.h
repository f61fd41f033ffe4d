#pragma once
// Interim: the automation flags that the engine reads.
#include <cstdint>

namespace vx {
struct TInterimAutomation {
    std::uint8_t AutomatRunning = 0; // the automation loop or the engine mode runs
    std::uint8_t JobEntwurf2013 = 0; // preliminary 2013 version asked for by the job file
};
inline TInterimAutomation gInterimAutomation;
inline void reset_interim_automation() { gInterimAutomation = TInterimAutomation{}; }
} // namespace vx

inline std::uint8_t& AutomatRunning = vx::gInterimAutomation.AutomatRunning;
inline std::uint8_t& JobEntwurf2013 = vx::gInterimAutomation.JobEntwurf2013;

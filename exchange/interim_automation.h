#pragma once
// Interim: the automation state that the engine, the notice lists and the
// edition files read, until the data-exchange module lands here. One state,
// one engine-mode predicate.
#include <cstdint>

namespace vx {
struct TInterimAutomation {
    std::int32_t AutomatRunMode = 0; // automation run mode of this start (7 = calculation engine)
    std::uint8_t AutomatRunning = 0; // the automation loop or the engine mode runs
    std::uint8_t JobEntwurf2013 = 0; // preliminary 2013 version asked for by the job file
    bool JobEngineMode = false;      // the current automation job holds the key "Engine"
};
inline TInterimAutomation gInterimAutomation;
inline void reset_interim_automation() { gInterimAutomation = TInterimAutomation{}; }
} // namespace vx

inline std::int32_t& AutomatRunMode = vx::gInterimAutomation.AutomatRunMode;
inline std::uint8_t& AutomatRunning = vx::gInterimAutomation.AutomatRunning;
inline std::uint8_t& JobEntwurf2013 = vx::gInterimAutomation.JobEntwurf2013;
inline bool& JobEngineMode = vx::gInterimAutomation.JobEngineMode;

// The program runs as the calculation engine (run mode 7). The core and the
// forms ask the same question as the engine-mode predicate; there is no
// second one.
inline bool f_AutomatNachSetupStarten() { return AutomatRunMode == 7; }

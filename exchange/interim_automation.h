#pragma once
// Interim: the running switch of the automation loop and the engine mode,
// until the data-exchange module lands here. While it is set, the letter-set
// normalisation runs for every list without asking the page table.
namespace vx {
struct TInterimAutomation {
    bool AutomatRunning = false;
};
inline TInterimAutomation gInterimAutomation;
inline void reset_interim_automation() { gInterimAutomation = TInterimAutomation{}; }
} // namespace vx

inline bool& AutomatRunning = vx::gInterimAutomation.AutomatRunning;

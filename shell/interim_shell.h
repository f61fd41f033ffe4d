#pragma once
// Interim: the few application-shell values the texts need, until the
// application shell provides them.
#include <cstdint>
#include <string>

// Program title of the running edition; flag 0: without the registered sign.
std::string f_ProgramTitle(int flag);

namespace vx {
struct TInterimShellState {
    // Raised when a general notice is added with its flag set; the buttons of
    // the approval documents read and reset it.
    std::uint8_t HinweisSignal = 0;
};
inline TInterimShellState gInterimShell;
inline void reset_interim_shell() { gInterimShell = TInterimShellState{}; }
} // namespace vx

inline std::uint8_t& HinweisSignal = vx::gInterimShell.HinweisSignal;

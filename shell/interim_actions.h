#pragma once
// Interim: the action dispatch of the application shell, until the shell
// runs actions by their codes. Each call is recorded so that the callers can
// be followed in tests.
#include <cstdint>
#include <vector>

namespace vx {
struct TInterimAction {
    std::int32_t Code = 0;
    bool Commit = false; // the active input was to be committed first
};
struct TInterimActions {
    std::vector<TInterimAction> Calls;
};
inline TInterimActions gInterimActions;
inline void reset_interim_actions() { gInterimActions = TInterimActions{}; }
} // namespace vx

// Runs the action of the code; with commit the active input is committed
// first.
void P_AktiviereAktion(std::int32_t code, bool commit);

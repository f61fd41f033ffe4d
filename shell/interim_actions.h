#pragma once
// Interim: the command dispatcher's entry that the windows call to run an
// action by its code, until the dispatcher lands here under the same name.
// It records the codes asked for, and whether the active input was to be
// committed first, so that callers can be followed in tests. While a series
// of calculation runs works on the project (variants, height search), every
// action is refused: it could change the project under the series.
#include <cstdint>
#include <vector>

namespace vx {
struct TInterimActions {
    std::vector<std::int32_t> Requested;
    std::vector<bool> Commits;          // per entry of Requested
    std::vector<std::int32_t> Refused;  // asked for while a series ran
};
inline TInterimActions gInterimActions;
inline void reset_interim_actions() { gInterimActions = TInterimActions{}; }
} // namespace vx

// Runs the action of the code; with commit the active input is committed
// first.
void P_AktiviereAktion(std::int32_t action, bool commit = false);

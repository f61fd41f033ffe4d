#pragma once
// Interim: the command dispatcher's entry that the windows call to run an
// action by its code, until the dispatcher lands here under the same name.
// It records the codes asked for, so that callers can be followed in tests.
#include <cstdint>
#include <vector>

namespace vx {
struct TInterimActions {
    std::vector<std::int32_t> Requested;
};
inline TInterimActions gInterimActions;
inline void reset_interim_actions() { gInterimActions = TInterimActions{}; }
} // namespace vx

void P_AktiviereAktion(std::int32_t action);

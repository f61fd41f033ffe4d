#pragma once
// Interim: the logged-in user's number that the installation layer reads,
// until the user accounts of the application shell provide it.
#include <cstdint>

namespace vx {
struct TInterimStartupState {
    std::int32_t UserNo = -1; // logged-in user; -1 while none
};
inline TInterimStartupState gInterimStartup;
inline void reset_interim_startup() { gInterimStartup = TInterimStartupState{}; }
} // namespace vx

inline std::int32_t& UserNo = vx::gInterimStartup.UserNo;

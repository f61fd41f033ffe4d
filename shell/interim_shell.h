#pragma once
// Interim: the few application-shell values the texts need, until the
// application shell provides them.
#include <string>

// Program title of the running edition; flag 0: without the registered sign.
std::string f_ProgramTitle(int flag);

namespace vx {
struct TInterimShellState {
    int TestFlags = 0; // value of the "/T" switch; bit 1: debug mode
};
inline TInterimShellState gInterimShell;
} // namespace vx

inline int& TestFlags = vx::gInterimShell.TestFlags;

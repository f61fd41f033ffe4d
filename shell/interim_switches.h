#pragma once
// Interim: the program switches the engine reads, until the application
// shell parses them from the command line. Bytes, off unless the program was
// started with them.
#include <cstdint>

namespace vx {
struct TInterimSwitches {
    std::uint8_t AirFlueAirSide = 0; // compute the air side of air-flue systems inside the iteration
};
inline TInterimSwitches gInterimSwitches;
inline void reset_interim_switches() { gInterimSwitches = {}; }
} // namespace vx

inline std::uint8_t& AirFlueAirSide = vx::gInterimSwitches.AirFlueAirSide;

#pragma once
// Interim: the states and entries of the special calculation modules that
// the file layer, the project reset and the result invalidation use, until
// the modules provide them under the same names.
#include <array>
#include <cstdint>

namespace vx {
struct TInterimModuleStates {
    std::array<std::uint8_t, 12> IvsState{}; // free-standing flue: first integer holds the result sign
    bool TrolGOAOffered = false;            // module A of the masonry heaters is offered
    bool TrolGOASwitchedOn = false;         // ... and switched on in the project
};
inline TInterimModuleStates gInterimModuleStates;
inline void reset_interim_module_states() { gInterimModuleStates = TInterimModuleStates{}; }
} // namespace vx

inline std::array<std::uint8_t, 12>& IvsState = vx::gInterimModuleStates.IvsState;

// Module A of the masonry heaters is offered and switched on in the project.
bool f_TrolGOAActive();
// The values and codes (not units or states) of the free-standing flue's
// soot-fire data EDaten.RuBE, then its results cleared.
void P_IvsDefaults();

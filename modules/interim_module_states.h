#pragma once
// Interim: the states and entries of the special calculation modules that
// the file layer, the project reset and the result invalidation use, until
// the modules provide them under the same names.
#include <array>
#include <cstdint>

namespace vx {
struct TInterimModuleStates {
    bool TrolGOAOffered = false;            // module A of the masonry heaters is offered
    bool TrolGOASwitchedOn = false;         // ... and switched on in the project
};
inline TInterimModuleStates gInterimModuleStates;
inline void reset_interim_module_states() { gInterimModuleStates = TInterimModuleStates{}; }
} // namespace vx


// Module A of the masonry heaters is offered and switched on in the project.
bool f_TrolGOAActive();

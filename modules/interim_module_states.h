#pragma once
// Interim: the file layer, the project reset and the result invalidation
// include this header for f_TrolGOAActive, which the masonry-heater module
// now provides; it forwards to the module until they include
// modules/masonry/masonry_state.h themselves.
#include "modules/masonry/masonry_state.h"

namespace vx {
// Fresh module states for the tests of those callers.
inline void reset_interim_module_states() { reset_masonry_heater_state(); }
} // namespace vx

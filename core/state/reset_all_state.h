#pragma once
// The one reset of the whole program state. Every subsystem keeps its
// globals in state structs and offers one routine that sets them all back to
// their start values; reset_all_state() calls those routines and is the only
// list of subsystems. It is defined with the shell (shell/run/), above every
// subsystem it resets: the engine (core, platform, texts, calc and the
// domains' engine parts) links without the window side, and a program that
// links the engine alone resets those subsystems itself. Tests call it so
// that every test, and every second project computed in one process, starts
// from the state of a fresh start. The routines it calls are declared in
// subsystem_resets.h.
#include "core/state/subsystem_resets.h"

namespace vx {

// Every global of every subsystem back to its value at program start.
void reset_all_state();

} // namespace vx

#pragma once
// Connects the engine's context (calc/context/engine_context.h) and core's
// (core/context/core_context.h) to the program's own routines: the progress
// window, the edition, the run options, the automation job, the input checks
// and the commands; the window's refresh after a project load, the result
// flags, the other file kinds, the current items and the user. Called at the
// start and by the shell's reset, after the core and calc resets have put the
// stand-ins in place.

namespace vx {
void connect_engine_context();
}

#pragma once
// Connects the engine's context (calc/context/engine_context.h) to the program's
// own routines: the progress window, the edition, the run options, the
// automation job, the input checks and the commands. Called by the shell's
// reset, after the calc reset has put the stand-ins in place.

namespace vx {
void connect_engine_context();
}

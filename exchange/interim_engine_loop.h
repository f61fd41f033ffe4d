#pragma once
// Interim: the batch loop over the job folder that the command dispatcher
// starts, until the unattended runs land here under the same name. It
// records the request; no job is read.
namespace vx {
struct TInterimEngineLoop {
    int Loops = 0;
};
inline TInterimEngineLoop gInterimEngineLoop;
inline void reset_interim_engine_loop() { gInterimEngineLoop = TInterimEngineLoop{}; }
} // namespace vx

// Runs the batch loop over the job folder to its end.
void P_AutomatLoop();

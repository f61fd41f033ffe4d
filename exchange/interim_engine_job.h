#pragma once
// Interim: the flag of the calculation-engine job mode (the program runs as
// a calculation service for a job file), until the exchange subsystem sets
// it. Tests set it.
#include <cstdint>

namespace vx {
struct TInterimEngineJob {
    std::uint8_t EngineJob = 0;
};
inline TInterimEngineJob gInterimEngineJob;
inline void reset_interim_engine_job() { gInterimEngineJob = TInterimEngineJob{}; }
} // namespace vx

inline std::uint8_t& EngineJob = vx::gInterimEngineJob.EngineJob;

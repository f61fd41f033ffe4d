#pragma once
// Iteration of one calculation case to convergence: every step traverses
// the flue network from the inlets to the outlet, propagates the air flows,
// computes the air-side and the flue-side pressures and sums the available
// and the required draught; the loop ends when every flue section balances
// within 0.05 Pa, when the secondary air through the draught stabiliser
// stalls, or after 101 steps. Afterwards the fan operating points are checked
// against the fan curves and the draught balance of the case is stored.
#include "core/base/arr.h"

#include <cstdint>

struct TIterHistoryEntry {
    double mNLIter = 0; // kg/s secondary-air mass flow of the step
    double dPZ = 0;     // Pa   PZ - PZe of the case after the step
};

namespace vx {
struct TIterationState {
    std::int32_t IterStep = 0; // current step of the case being computed, 1-based
    Arr<TIterHistoryEntry, 1, 101> IterHistory{};
};
inline TIterationState gIteration;
inline void reset_iteration_state() { gIteration = TIterationState{}; }
} // namespace vx

inline std::int32_t& IterStep = vx::gIteration.IterStep;
inline Arr<TIterHistoryEntry, 1, 101>& IterHistory = vx::gIteration.IterHistory;

void P_IterateCase(int c);
bool f_CaseConverged(int c);
// Pa: largest |PZ - PZe| over the chimney and connecting-piece sections.
double f_MaxSectionChange(int c);
// Pa: largest difference of the supply-air requirement within the heat
// generators of one installation room.
double f_MaxStrandDifference(int c);
bool f_IterationStalled(int c, int step);
void P_StoreDraughtBalance(int c, double& PZe, double& PZ);

#pragma once
// The pressure half of one iteration step: the pressure terms of every flue
// section after DIN EN 13384 (theoretical draught, friction and single
// resistances, pressure changes by velocity change, junction, transition,
// outlet, nozzle, fan and diverter terms, each with its coefficient of
// safety), the supply-air requirement of every heat generator and the sums
// of the available (PZ) and the required draught (PZe) along the section
// chains. Pressures in Pa, densities kg/m3, velocities m/s, areas m2.
#include "core/base/arr.h"

#include <cstdint>

// 1 when the pressure change by velocity change P_G is negative (a gain is
// never increased by the safety coefficient), else S_E.
double f_SafetyCoeffEG(double SE, double PG);

void P_ComputeCaseNetwork(int c);
// Supply-air requirement (ZuluftBedarf) of heat generator b in case c.
void P_SetAirSideFlows(int c, int b);
// The flow-noise results of case c, when that result type is shown.
void P_ComputeExtraResult(int c);

namespace vx {
// Summed marks of the balance sums, one per flue section, cleared at the
// start of every iteration step. The air side keeps its own marks (it uses
// the same section numbers, so one array would let the air pass mark flue
// sections as summed).
struct TBalanceState {
    Arr<std::uint8_t, 0, 950> FlueSummed{};
    Arr<std::uint8_t, 0, 950> AirSummed{};
    std::int32_t OutletSection = -1; // the outlet section of the last computed case
};
inline TBalanceState gBalance;
inline void reset_balance_state() { gBalance = TBalanceState{}; }
inline void clear_summed_marks()
{
    gBalance.FlueSummed = {};
    gBalance.AirSummed = {};
}
// Number of sections on the air chain of heat generator w up to the first
// empty slot.
int air_chain_length(int w);
} // namespace vx

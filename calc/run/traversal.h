#pragma once
// Carrying the flue gas through the network in one iteration step: the
// chain of every heat generator is walked from its last section back to its
// inlet, so that a section is computed only after the sections that feed it.
// The first section takes the heat generator's flue gas, a following section
// the exit state of the one before it, a junction section mixes in the
// chains that join there, and the section at the draught stabiliser mixes in
// secondary air. The multi-inlet calculation iterates each heat generator's
// mass flow by a secant method on its draught balance.
//
// c is the case, h and i heat-generator letter numbers, p a chain position
// (1..1360). Units: kg/s, K, Pa, J/(kg K).
#include <cstdint>
#include <string>
#include <string_view>

// Number of sections in the flue chain of heat generator h.
std::int32_t f_PathLength(std::int32_t h);
void P_TraversePath(std::int32_t c, std::int32_t h, std::int32_t p);
void P_TakeOverHeaterValues(std::int32_t c, std::int32_t h, std::int32_t s, std::string_view step);
void P_TakeOverFromPrevious(std::int32_t c, std::int32_t from, std::int32_t to, std::string_view step);
void P_MixFollowingFlow(std::int32_t c, std::int32_t joining, std::int32_t junction, std::string_view step);
void P_MixSecondaryAir(std::int32_t c, std::int32_t from, std::int32_t to, std::string_view step);
// kg/s: the mass flow of heat generator h for the current iteration step.
double f_InletStartValue(std::int32_t c, std::int32_t h, int load, bool fires);
// Mixing coefficient of the stabiliser junction from the secondary-air flow
// and the total flow (any unit, the same for both).
double f_JunctionCoefficient(double mNL, double mTotal);
// Pa: sum of the net pressures along heat generator 1's chain up to and
// including the secondary-air inlet.
double f_SumUpToSecondaryAirInlet(std::int32_t c);
// Combustion-air mass flows along the air chain of h from position p.
void P_SetPathStartFlow(std::int32_t c, std::int32_t h, std::int32_t p);
void P_SetPathFlows(std::int32_t c, std::int32_t h, std::int32_t p);

namespace vx {
// Air-side section s has its start flow in this step.
bool air_flow_set(std::int32_t s);
// The deepest recursion the traversal allows: every level goes one section
// upstream, and no chain is longer than its 1360 slots.
inline constexpr int kMaxTraversalDepth = 1360;
} // namespace vx

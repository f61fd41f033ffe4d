#pragma once
// Thermal computation of one flue section in one iteration step (DIN EN
// 13384-1): from the entry state of the gas (mass flow, composition, entry
// temperatures TE of both temperature variants) the mean and exit
// temperatures, densities, velocities, the specific heat, the Reynolds,
// Prandtl and Nusselt numbers, the inner heat-transfer coefficient, the heat
// transmission coefficient k and the cooling number K of the section.
//
// Variant v = 0 cools towards the case's ambient temperature TuD through
// the wall resistance with S_H, variant 1 towards the section's own Tu
// without S_H. The gas properties (lambda, eta, Pr, Re, psi, Nu, alpha_i)
// are those of variant 0's mean temperature.
//
// Units: K, Pa, m, m2, kg/s, kg/m3, m/s, J/(kg K), W/(m2 K).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// c the case, b the heat-generator letter number whose chain reaches the
// section, s the flue section. False when a temperature, a specific heat, a
// density or the free area is not positive; the section then keeps what it
// had. A missing length or hydraulic diameter, or an inner heat-transfer
// coefficient that is not positive, leaves the coefficients undefined and
// sets BDaten.Fehler. Takes the section's kept result when every input is
// the same to the bit (TSectionThermalKey, calc/record/run_caches.h).
bool f_ComputeSection(std::int32_t c, std::int32_t b, std::int32_t s);
// Once per iteration step: computes s unless it is marked computed; marks it
// on success, reports the step text on failure.
void P_ComputeSectionOnce(std::int32_t c, std::int32_t b, std::int32_t s, std::string_view step);
// After the iteration: heat transmission, flue-gas and inner-wall
// temperature at the upper end of every chimney and connecting-piece item,
// and the water dew point there.
void P_ComputeHeatTransmission(std::int32_t c);

namespace vx {
// The per-step section flags (cleared by the iteration at every step).
bool section_computed(std::int32_t s);
void set_section_computed(std::int32_t s, bool on);
bool section_mixed(std::int32_t s);
void set_section_mixed(std::int32_t s, bool on);
std::int32_t section_source(std::int32_t s);
void set_section_source(std::int32_t s, std::int32_t from);
// Clears computed, mixed, source, summed and the air-side start-flow flags.
void clear_section_step_flags();
} // namespace vx

namespace vx {
// A flue section's computation is a pure function of what it reads: the
// section's entry state, its item, the surroundings and the norm series.
// Many steps (the other heat generators' pieces while the multi-inlet flow
// solver varies one flow, the steps after a case has settled) ask again with
// every input the same to the bit; the result kept per slot then stands for
// the computation, which would give the same bits.
// The key of a slot's result: every number the computation reads, compared
// bit for bit (vx::same_key). Not in it, for none changes while the memo
// lives (it is forgotten when a run starts): the slot's item and whether
// the item is present (the section table is built once per run), the norm
// series and the single- or multi-inlet method.
struct TSectionThermalKey {
    double L = 0;                   // m  the section's length
    double A = 0, U = 0, Dh = 0;    // m2, m, m  the item's free area, perimeter, hydraulic diameter
    double r = 0;                   // m  the item's roughness
    std::array<double, 2> TE{};     // K  entry temperatures of both variants
    double m = 0;                   // kg/s  mass flow
    double CO2 = 0;                 // volume share of CO2
    double R = 0;                   // J/(kg K)  gas constant of the flue gas
    std::array<double, 4> Koeff{};  // the flue gas's specific-heat coefficients
    std::array<double, 2> RWand{};  // m2 K/W  wall resistance with S_H and without
    std::array<double, 2> pL{};     // Pa  the case's outside air pressure of both variants
    std::array<double, 2> Tu{};     // K  the surroundings of both variants
    // The case: a slot's result serves the steps of the case that made it.
    // Another case with the same numbers would get the same bits; the next
    // case starts from other surroundings in nearly every slot, and a memo
    // of one case's steps is what the comparison with the caches off proves.
    std::int64_t Case = -1;
};
static_assert(sizeof(TSectionThermalKey) == 20 * sizeof(double) + sizeof(std::int64_t));
struct TSectionThermalMemo {
    bool Held = false;                   // Key and Out belong together
    TSectionThermalKey Key{};
    std::array<double, 30> Out{};
    bool Fault = false;                  // the computation set BDaten.Fehler
    // The entry term 1 + (Dh / L)^(2/3) of the Nusselt formula and the
    // friction term of the fully rough pipe, each for the values it was
    // taken for.
    bool TermHeld = false;
    double TermDh = 0, TermL = 0, Term = 0;
    bool RoughHeld = false;
    double RoughR = 0, RoughDh = 0, Rough = 0;
    // The friction factors of the last Reynolds number asked (a slow flow
    // asks for the lower bound 2300 in pass after pass).
    bool FrictionHeld = false;
    double FrictionRe = 0, FrictionR = 0, FrictionDh = 0, Psi = 0, PsiSmooth = 0;
};
struct TSectionThermalState {
    std::vector<TSectionThermalMemo> Memo; // per flue slot 0..950, made on first use
    std::int32_t MemoTop = 950;            // no slot above holds anything
    // Stands in for the slot with the caches off (calc/record/run_caches.h):
    // every section is computed then.
    TSectionThermalMemo Scratch;
    // The highest slot whose per-step flags were set since they were last
    // cleared: a step clears only up to there.
    std::int32_t FlagsTop = 950;
};
inline TSectionThermalState gSectionThermal;
inline void reset_section_thermal_state() { gSectionThermal = TSectionThermalState{}; }
// Drops every kept result: at the start of each compute-all run.
void forget_section_results();
// Marks the combustion-air start flow of air section s as set in this step.
void set_air_flow_set(std::int32_t s);
} // namespace vx

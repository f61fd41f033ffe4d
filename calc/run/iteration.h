#pragma once
// Iteration of one calculation case to convergence: every step traverses
// the flue network from the inlets to the outlet, propagates the air flows,
// computes the air-side and the flue-side pressures and sums the available
// and the required draught; the loop ends when every flue section balances
// within 0.05 Pa, when the secondary air through the draught stabiliser
// stalls, or after 101 steps. Afterwards the fan operating points are checked
// against the fan curves and the draught balance of the case is stored.
#include "calc/physics/flue_gas_properties.h"
#include "calc/record/calc_data.h"
#include "core/base/arr.h"

#include <array>
#include <cstdint>
#include <vector>

// One entry of the iteration history of a secondary-air case; the secant of
// the secondary-air flow reads the last two.
struct TIterHistoryEntry {
    double mNL = 0; // kg/s secondary-air mass flow of the step (mNLIter)
    double dP = 0;  // Pa   PZ - PZe of the case after the step
};

namespace vx {
// What a heat generator's outlet values are worked out from at its flow in
// a step (P_TakeOverHeaterValues). Not in the key, for none changes while a
// case iterates: its part-load curves (preset per case before it iterates),
// the flue-gas settings and the condensing operation (held in TCaseFacts).
// Only the flow changes from step to step. The other fields are fixed while
// a case iterates too; they stay because the entry is kept per heat
// generator, not per case, while the caller hands in the inlet record it
// reads them from: a question with another inlet gets its own values.
struct THeaterOutletKey {
    double m = 0;             // kg/s  the flow of the step
    double mW = 0;            // kg/s  the nominal flow of the load: the share of it and a fan's bound
    double RelFeu = 0;        // the inlet's air humidity, read by the condensate split
    double KondensGrad = 0;   // the inlet's condensate share, read by the condensate split
    double KondensGradWT = 0; // the heat exchanger's condensate share, read by the condensate split
    std::int32_t Load = 0;    // 1 nominal, 2 minimal: which of the inlet's values and curves
    std::int32_t Fires = 0;   // the heat generator fires in the case: its curves give CO2, temperature and draught
    std::int32_t Fuel = 0;    // the fuel: the condensate split and the CO2 bound with a fan
    std::int32_t Fan = 0;     // a fan is chosen: the flow, CO2 and temperature are bounded
};
static_assert(sizeof(THeaterOutletKey) == 5 * sizeof(double) + 4 * sizeof(std::int32_t));
// The outlet values of that flow: the flow (bounded with a fan), its share
// of the nominal flow, CO2, temperature, draught requirement, gas constant,
// water-vapour ratio and the mass flow after the condensate.
struct THeaterOutlet {
    bool Held = false;
    THeaterOutletKey Key;
    double M = 0, X = 0, CO2 = 0, T = 0, PW = 0, R = 0, Ratio = 0, MSection = 0;
};

// Facts of the project that no iteration step changes, asked millions of
// times in a run: held while a case iterates (Held), the flue-gas settings
// (the norm series among them) taken when the case starts, the per-letter
// facts at their first question.
struct TCaseFacts {
    bool Held = false;
    flue_gas_settings Settings;
    bool Condensing = false;
    Arr<std::int8_t, 1, 30> ConstMassFlow{}; // f_WerzConstMassFlowOfLetter: 0 not asked, 1 no, 2 yes
    Arr<std::int16_t, 0, 127> KnoSet{};      // f_KnoSetOfLetter + 2: 0 not asked
    // The case's flue sections (slot numbers in ascending order, and a flag
    // per slot) and the lengths of the flue chains, taken at the first
    // question: a case's sections and chains stay as its set-up made them.
    std::int32_t FlueCase = -1;
    std::vector<std::int32_t> FlueSlots;
    std::vector<std::uint8_t> FlueFlag;
    Arr<std::int32_t, 1, 30> PathLength{}; // f_PathLength + 1: 0 not asked
    // Per heat generator the outlet values of its last flow with their key:
    // a difference quotient of the Newton stage moves one flow per step, and
    // the others take their values from here.
    Arr<THeaterOutlet, 1, 30> Outlet{};
};

// What the Newton stage of the multi-inlet iteration keeps from the last
// balanced case of a run for the next one: each heat generator's flow as a
// share of its nominal flow (at rest, firing; 0 none), and the Jacobian over
// the heat generators it iterated (row-major, 30 x 30).
struct TKeptFlows {
    std::int32_t N = 0;
    std::array<std::int32_t, 30> Letters{};
    Arr<std::array<double, 2>, 1, 30> Share{};
    std::array<double, 900> Jacobian{};
};

struct TIterationState {
    Arr<TIterHistoryEntry, 1, 101> IterHistory{};
    // The highest history entry the iteration wrote since it last cleared
    // the history (entries above it are clear).
    std::int32_t HistoryTop = 0;
    // A stage of the multi-inlet iteration (flow_solver.h) runs and sets the
    // flows of the marked heat generators (kg/s).
    std::uint8_t SecondStage = 0;
    Arr<std::uint8_t, 1, 30> FlowSet{};
    Arr<double, 1, 30> Flow{};
    TKeptFlows Kept;            // cleared at the start of every run
    TKeptFlows KeptAtCaseStart; // Kept as the case iterated last found it
    // Per case, the heat generators the first stage left resting at zero
    // flow (bit h - 1), set anew when the case iterates.
    Arr<std::uint32_t, 0, 123> Resting{};
    std::int32_t CaseSteps = 0; // the steps of the case computed last, all stages
    // Per case, how its balance ended by the balance condition
    // (flow_solver.h): the largest breach (Pa) and its heat generator.
    Arr<double, 0, 123> BalanceLeft{};
    Arr<std::int32_t, 0, 123> BalanceHeater{};
    TCaseFacts Facts;
    // The project's flue-gas settings and condensing operation as the first
    // iterated case of the run FactsRun took them: no case changes them.
    std::uint32_t FactsRun = 0;
    flue_gas_settings RunSettings;
    bool RunCondensing = false;
    // case_flue_slots and case_flue_flags while no case iterates
    std::vector<std::int32_t> FlueSlotsOutsideACase;
    std::vector<std::uint8_t> FlueFlagsOutsideACase;
};
inline TIterationState gIteration;
inline void reset_iteration_state()
{
    gIteration = TIterationState{};
    IterationPass = 0;
}
} // namespace vx

// The current step of the case being computed, 1-based: the calculation
// unit's IterationPass.
inline std::int32_t& IterStep = IterationPass;
inline Arr<TIterHistoryEntry, 1, 101>& IterHistory = vx::gIteration.IterHistory;

namespace vx {
// One iteration step of case c: traversal, air flows, air side and pressure
// balance, with the per-step flags cleared first.
void iteration_step(int c);
// The facts above, from the case's held ones while it iterates (the caches of
// calc/record/run_caches.h; asked afresh with the caches off).
bool case_norm_series2();
bool case_const_mass_flow(int letter);
std::int32_t case_kno_set(int letter);
std::int32_t case_path_length(int letter);
// Whether slot s of case c is a flue section (f_ItemIsFlue of its item),
// and the flue slots of case c in ascending order up to last_flue_slot(c).
bool case_flue_slot(int c, int s);
const std::vector<std::int32_t>& case_flue_slots(int c);
// The flags of slots 0..950 of case c, 1 for a flue section.
const std::vector<std::uint8_t>& case_flue_flags(int c);
} // namespace vx

void P_IterateCase(int c);
bool f_CaseConverged(int c);
// Pa: largest |PZ - PZe| over the chimney and connecting-piece sections.
double f_MaxSectionChange(int c);
// Pa: largest difference of the supply-air requirement within the heat
// generators of one installation room.
double f_MaxStrandDifference(int c);
bool f_IterationStalled(int c, int step);
void P_StoreDraughtBalance(int c, double& PZe, double& PZ);

#include "calc/run/iteration.h"

#include "calc/context/engine_context.h"
#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/run_caches.h"
#include "calc/record/load_cases.h"
#include "calc/run/air_side.h"
#include "calc/run/compute_all.h"
#include "calc/run/flow_solver.h"
#include "calc/run/pressure_balance.h"
#include "calc/run/section_thermal.h"
#include "calc/run/traversal.h"
#include "chimney/chimney_service.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/numeric.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>


namespace {

constexpr double kTolerance = 0.5e-1; // Pa: the balance closes within 0.05 Pa

bool air_flue_system()
{
    const int l = EDaten.KonzepE.Luftfuehrung.Code;
    return l == 21 || l == 22 || l == 26;
}

void set_air_start_flows(int c)
{
    const int l = EDaten.KonzepE.Luftfuehrung.Code;
    if (f_IsEFBCalc()) {
        if (l == 12 || (l >= 21 && l <= 26)) P_SetPathFlows(c, 1, 1);
        return;
    }
    if (l == 22) {
        for (int s = 1; s <= f_StrandCount(); ++s) {
            const int w = f_WerzNumber(s, 99);
            if (w >= 1) P_SetPathFlows(c, w, 1);
        }
    } else if (l == 23 || l == 25) {
    } else if (l == 24) {
        if (f_StrandCount() == 1) P_SetPathFlows(c, 1, 1);
    } else {
        P_SetPathFlows(c, 1, 1);
    }
}

std::string whole_text(double x) { return f_RealToStr(f_RoundDecimals(0, x)); }

// Fan operating point against the volume-flow range of its curve at the set
// speed: state 1 below, 2 above; the main case also keeps the two values.
template <class CurveFn>
void check_fan(int c, const TSKV& fan, double V, CurveFn curve, std::int32_t& status, std::string& wert,
               std::string& grenze)
{
    const double n = fan.Drehzahl.Value;
    const double g = curve(fan.Vmin0.Value, n);
    const double l = curve(fan.Vmax0.Value, n);
    const bool main = c == f_NLCaseMode();
    if (f_RealLT(V, g)) {
        status = 1;
        if (main) {
            wert = whole_text(V);
            grenze = whole_text(g);
        }
    } else if (f_RealGT(V, l)) {
        status = 2;
        if (main) {
            wert = whole_text(V);
            grenze = whole_text(l);
        }
    }
}

// Holds the case facts while a case iterates; the held facts end with it.
// Clears the facts; the slot lists keep their storage for the next case.
void clear_case_facts(vx::TCaseFacts& f)
{
    std::vector<std::int32_t> slots = std::move(f.FlueSlots);
    std::vector<std::uint8_t> flags = std::move(f.FlueFlag);
    f = vx::TCaseFacts{};
    slots.clear();
    flags.clear();
    f.FlueSlots = std::move(slots);
    f.FlueFlag = std::move(flags);
}

struct HoldCaseFacts {
    HoldCaseFacts()
    {
        vx::TCaseFacts& f = vx::gIteration.Facts;
        clear_case_facts(f);
        auto& g = vx::gIteration;
        const std::uint32_t run = vx::kept_setup_run();
        if (run == 0 || g.FactsRun != run) {
            g.RunSettings = vx::project_flue_gas_settings();
            g.RunCondensing = vx::project_condensing_operation();
            g.FactsRun = run;
        }
        f.Settings = g.RunSettings;
        f.Condensing = g.RunCondensing;
        f.Held = vx::run_caches_on();
    }
    ~HoldCaseFacts() { clear_case_facts(vx::gIteration.Facts); }
    HoldCaseFacts(const HoldCaseFacts&) = delete;
    HoldCaseFacts& operator=(const HoldCaseFacts&) = delete;
};

} // namespace

bool vx::case_norm_series2()
{
    const TCaseFacts& f = gIteration.Facts;
    return f.Held ? f.Settings.norm_series2 : f_NormSeries2();
}

bool vx::case_const_mass_flow(int letter)
{
    TCaseFacts& f = gIteration.Facts;
    if (!f.Held || letter < 1 || letter > 30) return f_WerzConstMassFlowOfLetter(letter);
    std::int8_t& k = f.ConstMassFlow[letter];
    if (k == 0) k = f_WerzConstMassFlowOfLetter(letter) ? 2 : 1;
    return k == 2;
}

std::int32_t vx::case_kno_set(int letter)
{
    TCaseFacts& f = gIteration.Facts;
    if (!f.Held || letter < 0 || letter > 127) return f_KnoSetOfLetter(letter);
    std::int16_t& k = f.KnoSet[letter];
    if (k == 0) k = static_cast<std::int16_t>(f_KnoSetOfLetter(letter) + 2);
    return k - 2;
}

std::int32_t vx::case_path_length(int letter)
{
    TCaseFacts& f = gIteration.Facts;
    if (!f.Held || letter < 1 || letter > 30) return f_PathLength(letter);
    std::int32_t& n = f.PathLength[letter];
    if (n == 0) n = f_PathLength(letter) + 1;
    return n - 1;
}

namespace {
// The flue slots of case c as the record holds them now.
void gather_flue_slots(int c, std::vector<std::int32_t>& slots)
{
    slots.clear();
    const TBer& B = BDaten.Ber[c]; // const: asking never allocates storage
    for (std::int32_t s = 0, last = vx::last_flue_slot(c); s <= last; ++s)
        if (f_ItemIsFlue(B.Abschnitt[s].Item)) slots.push_back(s);
}

void flag_flue_slots(const std::vector<std::int32_t>& slots, std::vector<std::uint8_t>& flags)
{
    flags.assign(951, 0);
    for (const std::int32_t s : slots) flags[static_cast<std::size_t>(s)] = 1;
}

// The held flue slots of case c, taken at the first question of the case.
const vx::TCaseFacts* held_flue_facts(int c)
{
    vx::TCaseFacts& f = vx::gIteration.Facts;
    if (!f.Held) return nullptr;
    if (f.FlueCase != c) {
        gather_flue_slots(c, f.FlueSlots);
        flag_flue_slots(f.FlueSlots, f.FlueFlag);
        f.FlueCase = c;
    }
    return &f;
}
} // namespace

bool vx::case_flue_slot(int c, int s)
{
    const TCaseFacts* f = held_flue_facts(c);
    if (f && s >= 0 && s <= 950) return f->FlueFlag[static_cast<std::size_t>(s)] != 0;
    const TBDaten& b = BDaten;
    return f_ItemIsFlue(b.Ber[c].Abschnitt[s].Item);
}

const std::vector<std::uint8_t>& vx::case_flue_flags(int c)
{
    if (const TCaseFacts* f = held_flue_facts(c)) return f->FlueFlag;
    gather_flue_slots(c, gIteration.FlueSlotsOutsideACase);
    flag_flue_slots(gIteration.FlueSlotsOutsideACase, gIteration.FlueFlagsOutsideACase);
    return gIteration.FlueFlagsOutsideACase;
}

const std::vector<std::int32_t>& vx::case_flue_slots(int c)
{
    if (const TCaseFacts* f = held_flue_facts(c)) return f->FlueSlots;
    gather_flue_slots(c, gIteration.FlueSlotsOutsideACase);
    return gIteration.FlueSlotsOutsideACase;
}

void vx::iteration_step(int c)
{
    vx::clear_section_step_flags();
    vx::clear_summed_marks();
    ++IterStep;
    P_TraversePath(c, 1, f_PathLength(1));
    set_air_start_flows(c);
    if (air_flue_system() && vx::gEngineContext.airFlueAirSide()) {
        P_CalcAnnularAirSide(c);
        P_SectionResistancesAirFlue(c);
    } else {
        P_SectionResistances(c);
    }
    P_ComputeCaseNetwork(c);
}

namespace {
// A stepwise iteration that is to hand over does so after handOver steps,
// or early when, looked at every few steps, its smallest imbalance has not
// at least halved since the last look while still far from closing: where the chains share
// sections the flows pull on each other and the secants stall.
constexpr int kEarlyHandOverStep = 8;
constexpr int kProgressSteps = 4;
constexpr double kEarlyHandOverImbalance = 1.0; // Pa
bool hand_over_now(const TBer& B, int step, int handOver, double& earlier)
{
    if (step >= handOver) return true;
    if (step < kEarlyHandOverStep - kProgressSteps || step % kProgressSteps != 0) return false;
    const bool stalls = step >= kEarlyHandOverStep && f_RealGT(B.MinAenderung, kEarlyHandOverImbalance) &&
                        f_RealGT(B.MinAenderung, 0.5 * earlier);
    earlier = B.MinAenderung;
    return stalls;
}

// The stepwise iteration: every heat generator's flow by its own secant,
// until the balance closes, the secondary air stalls or 101 steps; a
// multi-inlet case that ends at the step limit continues with the second
// stage. With handOver > 0 the iteration stops unfinished after that many
// steps (false) unless it has ended by then.
bool iterate_stepwise(int c, int handOver)
{
    TBer& B = BDaten.Ber[c];
    IterStep = 0;
    B.MinAenderung = -1;
    B.MinStrangDiff = -1;
    auto& g = vx::gIteration;
    std::fill(IterHistory.data.begin(), IterHistory.data.begin() + (vx::run_caches_on() ? std::clamp(g.HistoryTop, 0, 101) : 101),
              TIterHistoryEntry{});
    g.HistoryTop = 0;
    bool prev = false, done = false;
    const bool efb = f_IsEFBCalc();
    double earlier = 0;
    B.Stall = 0;
    do {
        vx::iteration_step(c);
        if (B.MitNL) {
            if (IterStep >= 1 && IterStep <= 101) {
                IterHistory[IterStep] = {B.NL.mNLIter, B.PZ - B.PZe};
                g.HistoryTop = std::max(g.HistoryTop, IterStep);
            }
            B.Stall = f_IterationStalled(c, IterStep) ? 1 : 0;
            if (B.Stall) StalledCases += f_DigitChar(c);
        }
        if (efb) {
            done = f_CaseConverged(c);
            // An air-flue system always runs a second step: the first one
            // starts from air temperatures that the flue gas has not yet set.
            if (air_flue_system() && IterStep == 1) {
                prev = done;
                done = false;
            }
        } else {
            // One step more after the step that converged, so that the flows
            // of that step are carried through the network once more.
            done = prev;
            prev = f_CaseConverged(c);
        }
        if (!done && !B.Stall && handOver > 0 && hand_over_now(B, IterStep, handOver, earlier)) return false;
    } while (!(done || IterStep > 100 || B.Stall));
    B.Konvergiert = IterStep <= 100 ? 1 : 0;
    if (!B.Konvergiert && c >= 0 && c <= 123) vx::gRun.StepLimit[c] = 1;
    // A multi-inlet case that ends at the step limit while a balanced state
    // exists continues with the second stage.
    if (!efb && !B.Konvergiert && vx::solve_flows_second_stage(c))
        B.Konvergiert = (EDaten.KonzepE.Luftversorgung.Code != 1 || f_RealLE(f_MaxStrandDifference(c), kTolerance)) ? 1 : 0;
    return true;
}

// Every multi-inlet case without secondary air ends in a balance that meets
// the balance condition, whichever stage produced it, or unconverged. A case whose
// stages left it unbalanced, breaking the condition, or with a firing heat
// generator standing still is solved once more from the nominal flows; a
// standstill is kept only where no flowing balance is found.
void settle_balance(int c)
{
    TBer& B = BDaten.Ber[c];
    auto& g = vx::gIteration;
    // A case with secondary air through the draught stabiliser balances by
    // the stabiliser's own iteration (its air flow, not the heat generators'
    // flows, closes the balance): the condition is that of its steps.
    if (B.MitNL) return;
    vx::TBalanceCheck k = vx::check_case_balance(c);
    const bool standstill = B.Konvergiert && k.Holds && vx::case_at_standstill(c);
    // Where no balance lets every firing heat generator flow, one in which
    // a firing heat generator rests at zero flow (it cannot discharge its
    // flue gas, and its notice names it) is taken before one in which it
    // trickles, named nowhere.
    const bool again = !B.Konvergiert || !k.Holds || standstill;
    const auto balanced = [&] {
        B.Konvergiert = 1;
        B.MinAenderung = f_MaxSectionChange(c);
        B.MinStrangDiff = EDaten.KonzepE.Luftversorgung.Code == 1 ? f_MaxStrandDifference(c) : 0.0;
        k = vx::check_case_balance(c);
    };
    if (again && vx::solve_flows_again(c, true, k.Drawn)) balanced();
    // A balance with heat generators at rest is not taken while one in which
    // they flow exists: further starts, one rule to choose. A cold heat
    // generator flowing just above its fold is decided there too, where no
    // heat generator rests.
    if (B.Konvergiert && k.Holds && vx::seek_flowing_balance(c, again, k.NearFold)) balanced();
    // Heat generators at rest that the chimney still draws balance at a
    // small flow of their own.
    if (!k.Holds && k.Drawn != 0 && vx::close_drawn_rests(c, k.Drawn)) balanced();
    // Where every other way fell short, all flows from half their nominal.
    if (!k.Holds && vx::solve_flows_from_half_nominal(c)) balanced();
    if (!k.Holds) B.Konvergiert = 0;
    if (c >= 0 && c <= 123) {
        g.BalanceLeft[c] = k.Left;
        g.BalanceHeater[c] = k.Heater;
    }
}

// A multi-inlet case without secondary air whose stepwise iteration has not
// ended after this many steps hands over to the Newton stage; after the
// second number when the last balanced case of the run iterated the same
// heat generators, whose flows and Jacobian then start the solve.
constexpr int kNewtonAfterSteps = 20;
constexpr int kWarmNewtonAfterSteps = 2;
} // namespace

void P_IterateCase(int c)
{
    const HoldCaseFacts facts;
    TBer& B = BDaten.Ber[c];
    auto& k = EDaten.KonzepE;
    const bool efb = f_IsEFBCalc();
    std::int32_t spent = 0;
    if (c >= 0 && c <= 123) vx::gIteration.Resting[c] = 0;
    if (!efb) vx::gIteration.KeptAtCaseStart = vx::gIteration.Kept;
    // A multi-inlet case without secondary air that the stepwise iteration
    // does not settle within a few steps solves all flows together; the
    // stepwise iteration runs in full where that finds no balance.
    const bool handOver = !efb && !B.MitNL;
    const auto balanced_by_newton = [&] {
        B.Konvergiert = 1;
        B.MinAenderung = f_MaxSectionChange(c);
        B.MinStrangDiff = EDaten.KonzepE.Luftversorgung.Code == 1 ? f_MaxStrandDifference(c) : 0.0;
    };
    const int steps = !handOver ? 0 : vx::kept_balance_fits(c) ? kWarmNewtonAfterSteps : kNewtonAfterSteps;
    if (!iterate_stepwise(c, steps)) {
        if (vx::solve_flows_first_stage(c)) {
            balanced_by_newton();
        } else {
            spent = IterStep;
            iterate_stepwise(c, 0);
        }
    }
    // A case the stepwise iteration balanced section by section gets its
    // heat generators' own balances closed as well.
    if (handOver && B.Konvergiert && f_RealGT(vx::case_flow_imbalance(c), kTolerance) && vx::polish_flows(c))
        balanced_by_newton();
    if (!efb) settle_balance(c);
    vx::gIteration.CaseSteps = spent + IterStep;

    if (k.SKVVorh.Code == 2 && k.SKV.Hersteller.Code > 0 && k.SKV.Typ.Code > 0)
        check_fan(c, k.SKV, B.SKV.V, f_SKVCurveValue, BDaten.SKVStatus, BDaten.SKVWert, BDaten.SKVGrenze);
    if (k.VEVVorh.Code == 2 && k.VEV.Hersteller.Code > 0 && k.VEV.Typ.Code > 0)
        check_fan(c, k.VEV, B.VEV.V, f_VEVCurveValue, BDaten.VEVStatus, BDaten.VEVWert, BDaten.VEVGrenze);
    P_ComputeHeatTransmission(c);
    P_ComputeExtraResult(c);
    P_StoreDraughtBalance(c, B.PZe, B.PZ);
}

bool f_CaseConverged(int c)
{
    TBer& B = BDaten.Ber[c];
    double e = 0, f = 0;
    if (f_IsEFBCalc()) {
        if (B.MitNL) {
            e = std::fabs(B.PZ - B.PZe);
            if (f_RealLE(e, kTolerance)) {
                B.PZ = B.PZe;
                e = 0;
            }
        }
    } else {
        e = f_MaxSectionChange(c);
        f = EDaten.KonzepE.Luftversorgung.Code == 1 ? f_MaxStrandDifference(c) : 0.0;
    }
    if (f_RealLT(B.MinAenderung, 0.0) || f_RealGT(B.MinAenderung, e)) B.MinAenderung = e;
    if (f_RealLT(B.MinStrangDiff, 0.0) || f_RealGT(B.MinStrangDiff, f)) B.MinStrangDiff = f;
    return f_RealLE(e, kTolerance) && f_RealLE(f, kTolerance);
}

double f_MaxSectionChange(int c)
{
    const TBer& B = BDaten.Ber[c];
    double mx = 0;
    for (const std::int32_t s : vx::case_flue_slots(c)) {
        const double d = std::fabs(B.A[s].PZ - B.A[s].PZe);
        // An undefined change makes the case unconverged.
        if (f_IsUndefined(d) || std::isnan(d)) return Undefiniert;
        if (f_RealGT(d, mx)) mx = d;
    }
    return mx;
}

double f_MaxStrandDifference(int c)
{
    // The strand value is the supply-air requirement (ZuluftBedarf) of the
    // heat generators that share one installation room: they draw their air
    // through the same room, so their requirements must agree.
    const TBer& B = BDaten.Ber[c];
    double mx = 0;
    const int rooms = f_WARaumCount();
    for (int r = 1; r <= rooms && r <= 30; ++r) {
        const std::string& set = EDaten.E2B.WARaumES[r].Text;
        if (set.size() < 2) continue;
        const int first = f_DigitValue(set[0]);
        if (first < 1 || first > 30) continue;
        const double ref = B.WerzErg[first].ZuluftBedarf;
        for (std::size_t i = 1; i < set.size(); ++i) {
            const int w = f_DigitValue(set[i]);
            if (w < 1 || w > 30) continue;
            const double d = std::fabs(B.WerzErg[w].ZuluftBedarf - ref);
            if (f_IsUndefined(d) || std::isnan(d)) return Undefiniert;
            if (f_RealGT(d, mx)) mx = d;
        }
    }
    return mx;
}

bool f_IterationStalled(int c, int step)
{
    const TBer& B = BDaten.Ber[c];
    return B.MitNL && step > 10 && f_RealLE(B.NL.mNLIter, 0.0);
}

void P_StoreDraughtBalance(int c, double& PZe, double& PZ)
{
    TBer& B = BDaten.Ber[c];
    TWerzErgB& w1 = B.WerzErg[1];
    // The reserve of heat generator 1 is its draught requirement at the
    // operating point: negative for a heat generator that delivers positive
    // pressure, which it spends only as far as the flue needs it.
    const double r = f_RoundDecimals(1, w1.PW);
    const double d = PZ - PZe + r;
    const double e = std::fmin(0.0, std::fmax(r, d));
    const int set = f_WerzSetOfLetter(1);
    bool posBoth = set >= 1 && set <= 30;
    for (int l = 1; l <= 2 && posBoth; ++l) posBoth = f_RealLT(f_WerzDraughtRequirement(set, l), 0.0);
    if (posBoth && f_WerzActualValuesPos() && !f_CaseVorhSVariant(c) && !B.MitNL) PZe = PZe + e - r;
    w1.ZugBilanz = f_RoundDecimals(1, e);
    w1.ZugBilanzRoh = f_RoundDecimals(1, d);
}

#include "calc/run/compute_all.h"

#include "calc/cases/case_setup.h"
#include "calc/context/engine_context.h"
#include "core/context/core_context.h"
#include "calc/detail/detail_protocol.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/physics/ambient_air.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/record/run_caches.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_tables_multi.h"
#include "calc/results/result_tables_single.h"
#include "calc/run/evaluation.h"
#include "calc/run/flow_solver.h"
#include "calc/run/iteration.h"
#include "calc/run/run_reasons.h"
#include "calc/run/section_thermal.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/protocol.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"
#include "core/units/units.h"
#include "core/values/value_ranges.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace {

// The note after a run whose check afterwards found warnings, and its title.
namespace run_note {
constexpr std::int32_t AttentionKind = 1;
constexpr std::int64_t CheckFoundWarnings = 21086; // The check found warnings, but the result has been computed
constexpr int InstallationRoom = 283;              // Installation room
} // namespace run_note

// The counts of a run and the cases it found without a result, as a run
// begins them.
void clear_run_findings()
{
    auto& r = vx::gRun;
    r.NotFinite = {};
    r.Unbalanced = {};
    r.Imbalance = {};
    r.InvalidCase = -1;
    r.InvalidWhat.clear();
    r.Iterations = 0;
    r.CasesComputed = 0;
    r.CaseSteps = {};
    r.StepLimit = {};
}

// The single-inlet method's cases are 0..15 (bits: minimal load, secondary
// air, existing shaft, temperature variant).
constexpr int kLastSingleInletCase = 15;

bool has_case(const std::string& list, int c) { return list.find(f_DigitChar(c)) != std::string::npos; }

bool any_heater_with_min_load()
{
    const int n = std::min<int>(EDaten.E2B.WerzEN, 30);
    for (int w = 1; w <= n; ++w)
        if (f_HeaterHasMinLoad(w)) return true;
    return false;
}

// The notice that case t shows the results of its twin.
void twin_notice(std::int64_t base, int t, bool firstKind)
{
    if (t & 8) return; // temperature variants are not shown
    if (firstKind && UserCfg.DruErgAuchOhneNL.Code != 2) return;
    if ((t & 1) && !(any_heater_with_min_load() && CommonData3.BerAuchMinLast.Code == 2)) return;
    if ((t & 4) && !(f_AllSchoProductsShaftCat5() && CommonData3.BerAuchVorhS.Code == 2 &&
                     UserCfg.DruErgAuchVorhS.Code == 2))
        return;
    const std::int64_t number = base + 2 * f_CaseVorhSIndex(t) + f_CaseLoadIndex(t, 1);
    P_AddHinweis(number, {f_ResultTypeOfCase(t)}, {""}, true, 0);
    vx::gRun.NoticeFlags[1] = 1;
}

bool is_number(double x) { return !f_IsUndefined(x) && std::isfinite(x); }

// The symbol of a case value that is not a number ("P_R"), or that lies
// beyond what a flue-gas state can be at all, with its value in its unit
// ("P_R = -1,88797851E304 Pa", "P_Ze = 1006312,3 Pa"): a case holding it
// has no result. Empty
// when the value is a number within that range, or 0: the value of a
// section the case has not come to (a twin case left to its copy).
std::string beyond_physical_range(const char* name, double x, vx::TRange range)
{
    if (!is_number(x)) return name;
    if (x == 0.0 || vx::in_range(range, x)) return {};
    // Written with the decimals the results show of the quantity (pressures
    // and temperatures 1, velocities 2, densities and wall resistances 3),
    // not with every digit the failed iteration left.
    int decimals = 1;
    switch (range) {
    case vx::TRange::CaseVelocity:
    case vx::TRange::CaseHeatTransfer: decimals = 2; break;
    case vx::TRange::CaseDensity:
    case vx::TRange::CaseWallResistance: decimals = 3; break;
    default: break;
    }
    const std::uint8_t q = vx::value_range(range).Quantity;
    const double shown = f_RoundDecimals(decimals, f_ToDisplayUnit(q, 1, x));
    return std::string(name) + " = " + f_FmtValueUnit(q, 1, f_FromDisplayUnit(q, 1, shown));
}

// A case shown on the result page, or the source of a shown twin.
bool case_shown(int c)
{
    return f_CaseActive(c) || (f_IsEFBCalc() && (c & 2) == 0 && f_CaseActive(c | 2));
}

// A case without a result is neither converged nor graded, and a run that
// shows it has no valid results. Its values stay as computed ("?" where
// undefined) for the detail protocol.
void drop_grades(int c)
{
    TBer& B = BDaten.Ber[c];
    B.Konvergiert = 0;
    for (auto& grades : B.ItemNote) grades.clear(); // storage kept for the next run
    B.MWerzNote = {};
    B.EvalSNote = 0;
    B.EvalWAbNote = 0;
}

// A case whose sections hold a value that is not a number has no result. A
// case that is neither shown nor the source of a shown twin (such as an
// existing-shaft case of a project without shaft products) is guarded the
// same way but is no fault of the run.
bool guard_non_finite(int c)
{
    const std::string what = vx::case_first_non_finite(c);
    if (what.empty()) return true;
    drop_grades(c);
    if (!case_shown(c)) return false;
    vx::gRun.NotFinite[c] = 1;
    P_Log("Case " + std::to_string(c) + " not computed, " + what + " is not a number");
    return false;
}

// A shown case whose iteration ended without closing its pressure balance
// has no result either: its numbers would stand for a state the
// installation never reaches.
bool guard_unbalanced(int c)
{
    if (!case_shown(c) || BDaten.Ber[c].Konvergiert) return true;
    const TBer& B = BDaten.Ber[c];
    const double left = f_IsEFBCalc() ? std::fabs(B.PZ - B.PZe)
                        : B.MitNL     ? vx::case_flow_imbalance(c)
                                      : vx::gIteration.BalanceLeft[c];
    drop_grades(c);
    vx::gRun.Unbalanced[c] = 1;
    vx::gRun.Imbalance[c] = left;
    P_Log("Case " + std::to_string(c) + " not computed, the pressure balance did not close");
    return false;
}

// The set-up of case c left the wall of one of its flue sections without a
// thermal resistance. Nothing after the set-up writes that value, so the
// case can only end as one whose sections hold a value that is not a number.
bool wall_without_resistance(int c)
{
    const TBer& B = BDaten.Ber[c];
    for (int j = 0, last = vx::last_flue_slot(c); j <= last; ++j)
        if (f_CaseSectionItemIsFlue(c, j) && !is_number(B.A[j].RLambda)) return true;
    return false;
}

// A case that is neither shown nor the source of a shown twin and whose
// outcome is certain after its set-up (it has no result: see
// wall_without_resistance) ends there with that outcome, unless its detail
// protocol is asked for or the main case is computed twice. The guard
// would drop its grades and leave the run as it is; its iteration and
// evaluation would change nothing anyone reads.
bool outcome_settled_by_setup(int c)
{
    if (case_shown(c) || f_DetailValuesOn()) return false;
    if (vx::gEngineContext.recalcMainCase() && c == f_NLCaseMode()) return false;
    return wall_without_resistance(c);
}

bool compute_case(int c)
{
    P_SetCaseFlags(c);
    P_SetCaseEnvironment(c);
    P_SetupHeaterInlets(c);
    P_PresetAllKennlinien(f_CaseIsMBVariant(c), true);
    P_SetCaseConditions(c);
    P_SetupCaseSections(c);
    if (outcome_settled_by_setup(c)) {
        drop_grades(c);
        return false;
    }
    P_IterateCase(c);
    vx::gRun.CaseSteps[c] = vx::gIteration.CaseSteps;
    if (vx::gEngineContext.recalcMainCase() && c == f_NLCaseMode()) {
        P_RefreshItemsForRecalc();
        P_SetupCaseSections(c);
        P_IterateCase(c);
        vx::gRun.CaseSteps[c] += vx::gIteration.CaseSteps;
    }
    vx::gRun.Iterations += vx::gRun.CaseSteps[c];
    ++vx::gRun.CasesComputed;
    P_EvaluateCaseVelocityLimits(c);
    P_EvaluateCasePressures(c);
    P_EvaluateCaseConditions(c);
    P_WriteDetailProtocol(c);
    return guard_non_finite(c) && guard_unbalanced(c);
}

// Both runs answer whether they started a progress run; the caller ends it.
bool single_inlet_run()
{
    const int n = f_ActiveCaseCount();
    if (!vx::gEngineContext.progressStart(6, n + 3, 0, true)) return false;
    FullRun = 1;
    StallCases.clear();
    NoStabCases.clear();
    const bool nlv = f_NLVActive();
    if (!vx::gEngineContext.progressCancelled()) {
        vx::gEngineContext.progressStep(1, true);
        P_ResetCalcRun();
    }
    // Every case without secondary air is computed even when inactive: it
    // is the source of its secondary-air twin.
    for (int c = 0; c <= 123; ++c) {
        if (c > kLastSingleInletCase) {
            // No such case in this method: its step of the progress only.
            if (!vx::gEngineContext.progressCancelled() && (c & 2) == 0) vx::gEngineContext.progressStep(1, true);
            continue;
        }
        if (!vx::gEngineContext.progressCancelled() && (f_CaseActive(c) || (c & 2) == 0)) {
            vx::gEngineContext.progressStep(1, true);
            // A case that neither is shown nor feeds a shown twin (such as
            // the existing-shaft cases of a project without shaft products,
            // whose wall the existing shaft leaves undefined) keeps an
            // input it lacks as its own undefined values: it is no fault of
            // the run.
            const std::uint8_t faultBefore = BDaten.Fehler;
            P_ComputeCaseSingle(c);
            if (!f_CaseActive(c) && !f_CaseActive(c | 2)) BDaten.Fehler = faultBefore;
        }
    }
    if (!vx::gEngineContext.progressCancelled()) {
        vx::gEngineContext.progressStep(1, true);
        std::string copied;
        if (nlv) {
            for (int c = 0; c <= 15; ++c) {
                if (!BDaten.Ber[c].Berechnet || !has_case(NoStabCases, c)) continue;
                const int t = c | 2;
                BDaten.Ber[t] = BDaten.Ber[c];
                copied += f_DigitChar(t);
                twin_notice(92377, t, true);
            }
        }
        for (int c = 0; c <= 15; ++c) {
            if (!BDaten.Ber[c].Berechnet || !has_case(StallCases, c) || has_case(copied, c)) continue;
            BDaten.Ber[c] = BDaten.Ber[c & ~2];
            twin_notice(92367, c, false);
        }
    }
    if (!vx::gEngineContext.progressCancelled()) {
        vx::gEngineContext.progressStep(1, true);
        P_WriteResultTablesSingle();
    }
    FullRun = 0;
    return true;
}

// Every heat generator that fires in a computed case and passes no flue gas
// is named, with the case and its residual, in one notice under each result
// type that shows such a case (those of its cases) and in the list the job
// answer exports (all of them): "1: C (-2.3 Pa), 0: F (-1.2 Pa)". The
// overview's verdict is then not met (vx::settle_overview_grade).
void blocked_heater_notices()
{
    Arr<std::string, 0, 40> named{};
    for (const vx::TBlockedHeater& b : vx::blocked_firing_heaters()) {
        const std::string entry = std::to_string(b.Case) + ": " + std::string(1, f_DigitChar(b.Heater)) + " (" +
                                  f_FmtValueUnit(vx::qPressure, 1, f_RoundDecimals(1, b.Residual)) + ")";
        std::vector<int> lists = vx::result_types_of_case(b.Case);
        lists.insert(lists.begin(), 0);
        for (int t : lists) {
            if (t < named.lo || t > named.hi) continue;
            if (!named[t].empty()) named[t] += ", ";
            named[t] += entry;
        }
    }
    for (int t = named.lo; t <= named.hi; ++t)
        if (!named[t].empty()) P_AddHinweis(vx::kBlockedHeaterNotice, {t}, {named[t]}, true, 0);
}

bool multi_inlet_run(const std::string&)
{
    const int n = f_ActiveCaseCount();
    if (!vx::gEngineContext.progressStart(6, n + 2, 0, true)) return false;
    FullRun = 1;
    StallCases.clear();
    if (!vx::gEngineContext.progressCancelled()) {
        vx::gEngineContext.progressStep(1, true);
        P_ResetCalcRunMulti();
    }
    for (int c = 1; c <= 123; ++c) {
        if (!vx::gEngineContext.progressCancelled() && f_CaseActive(c)) {
            vx::gEngineContext.progressStep(1, true);
            P_ComputeCaseMulti(c);
        }
    }
    // Case 0 (all at minimal load in temperature variant 1) comes last.
    if (!vx::gEngineContext.progressCancelled()) {
        vx::gEngineContext.progressStep(1, true);
        P_ComputeCaseMulti(0);
    }
    if (!vx::gEngineContext.progressCancelled()) {
        P_EvaluateInletConditions();
        vx::gEngineContext.progressStep(1, true);
        P_WriteResultTablesMulti();
        blocked_heater_notices();
    }
    FullRun = 0;
    return true;
}

// The values of the notice on a case whose pressure balance did not close:
// the case, its firing heat generators and the difference left.
std::vector<std::string> unbalanced_case_values(int c)
{
    return {std::to_string(c), vx::firing_heater_list(c),
            f_FmtValueUnit(vx::qPressure, 1, f_RoundDecimals(1, vx::gRun.Imbalance[c]))};
}

// The active cases whose graded conditions are not numbers. Such a run has
// no results to show: it goes the error route (BDaten.Fehler and message
// 10200, "the results are not valid") and leaves ResultsValid clear.
bool run_has_undefined_conditions()
{
    bool any = false;
    // The single-inlet method has no case above 15.
    const int last = f_IsEFBCalc() ? kLastSingleInletCase : 123;
    for (int c = 0; c <= last; ++c) {
        if (!f_CaseActive(c)) continue;
        const bool notFinite = vx::gRun.NotFinite[c] != 0;
        const bool unbalanced = vx::gRun.Unbalanced[c] != 0;
        if (!notFinite && !unbalanced && !(BDaten.Ber[c].Berechnet && vx::case_has_undefined_condition(c)))
            continue;
        if (!any) {
            vx::gRun.InvalidCase = c;
            vx::gRun.InvalidWhat = notFinite    ? vx::case_first_non_finite(c)
                                   : unbalanced ? std::string()
                                                : vx::case_undefined_condition_text(c);
        }
        any = true;
    }
    vx::note_unbalanced_cases();
    if (any) BDaten.Fehler = 1;
    return any;
}

} // namespace

std::string vx::firing_heater_list(int c)
{
    std::string list;
    for (int h = 1, n = std::min(f_WerzCount(), 30); h <= n; ++h) {
        if (!f_WerzActiveInCase(c, h)) continue;
        if (!list.empty()) list += ", ";
        list += std::to_string(h);
    }
    return list;
}

vx::TNotANumber vx::case_not_a_number(int c)
{
    if (c < 0 || c > 123) return {};
    const TBer& B = BDaten.Ber[c];
    const int v = f_CaseIsMBVariant(c);
    for (int j = 0, last = vx::last_flue_slot(c); j <= last; ++j) {
        if (!f_CaseSectionItemIsFlue(c, j)) continue;
        const TBA& a = B.A[j];
        // In the order the computation forms them: the wall first, so that
        // the name points at the cause rather than at what follows from it.
        using vx::TRange;
        const struct {
            const char* name;
            double x;
            TRange range;
        } values[] = {{"1/Lambda", a.RLambda, TRange::CaseWallResistance},
                      {"k", a.k[v], TRange::CaseHeatTransfer},
                      {"T_e", a.TE[v], TRange::CaseTemperature},
                      {"T_m", a.TM[v], TRange::CaseTemperature},
                      {"T_o", a.TA[v], TRange::CaseTemperature},
                      {"rho_m", a.rhoM[v], TRange::CaseDensity},
                      {"w_m", a.wM[v], TRange::CaseVelocity},
                      {"P_H", a.PH, TRange::CasePressure},
                      {"P_R", a.PR, TRange::CasePressure},
                      {"P_Z", a.PZ, TRange::CasePressure},
                      {"P_Ze", a.PZe, TRange::CasePressure}};
        for (const auto& [name, x, range] : values)
            if (std::string what = beyond_physical_range(name, x, range); !what.empty())
                return {j, name, std::move(what)};
    }
    for (const auto& [name, x] : {std::pair{"P_Z", B.PZ}, std::pair{"P_Ze", B.PZe}})
        if (std::string what = beyond_physical_range(name, x, vx::TRange::CasePressure); !what.empty())
            return {-1, name, std::move(what)};
    return {};
}

std::string vx::case_first_non_finite(int c)
{
    const TNotANumber n = case_not_a_number(c);
    if (n.Symbol.empty()) return {};
    return n.Section < 0 ? n.What : "section " + std::to_string(n.Section) + ": " + n.What;
}

void vx::note_unbalanced_cases()
{
    // One notice names every such case, a line each: the notice lists keep
    // one notice of a number, and the printout writes it once.
    std::string lines;
    std::vector<int> lists;
    for (int c = 0; c <= 123; ++c) {
        if (!gRun.Unbalanced[c]) continue;
        lines += "\r\n" + unbalanced_case_text(c);
        for (const int t : result_types_of_case(c))
            if (std::find(lists.begin(), lists.end(), t) == lists.end()) lists.push_back(t);
    }
    if (!lines.empty()) P_AddHinweis(kUnbalancedCasesNotice, lists, {lines}, true, 0);
}

std::string vx::unbalanced_case_text(int c)
{
    if (c < 0 || c > 123 || !gRun.Unbalanced[c]) return {};
    return f_MeldTextFilled(vx::kUnbalancedCaseNotice, unbalanced_case_values(c));
}

std::string vx::invalid_run_reason()
{
    if (gRun.InvalidCase < 0) return {};
    if (gRun.Unbalanced[gRun.InvalidCase]) return unbalanced_case_text(gRun.InvalidCase);
    return "case " + std::to_string(gRun.InvalidCase) + ", " + gRun.InvalidWhat;
}

void vx::note_invalid_run()
{
    // The result page is the answer: it words each case's reason and
    // leads to its input. The message names the cases only, so that it
    // stays short and leaves the page's reason lines in sight.
    const std::string cases = invalid_run_summary();
    if (cases.empty()) {
        P_SetMeldById(mkError, "", 10200);
        return;
    }
    P_SetMeldById(mkError, "", kMsgResultsNotValidBecause, {cases});
}

void vx::forget_last_run(bool keepLinks)
{
    const bool links = keepLinks && (gCalc.Caches.LinksInRecord || gCalc.Caches.LinksDeferred);
    clear_calc_record(BDaten);
    BDaten.SummaryValues = TSummaryValues{};
    BDaten.LvbB = decltype(BDaten.LvbB){};
    vx::clear_result_tables();
    clear_run_findings();
    if (links) build_topology(TLinksInto::Record);
}

void P_ResetCalcData()
{
    vx::clear_calc_record(BDaten);
    vx::gCoreContext.clearResultFlags(0);
    // The stabiliser must be able to open between 10 and 20 Pa at least.
    auto& nlv = EDaten.KonzepE.NLV;
    if (nlv.PNLmin.Value > 10) nlv.PNLmin.Value = 10;
    if (nlv.PNLmax.Value < 20) nlv.PNLmax.Value = 20;
}

void P_ResetCalcRun()
{
    P_ResetCalcData();
    vx::start_setup_run();
    vx::build_topology();
    P_ResetCalcAirDefaults(std::span<double, 10>(BDaten.Kopf.begin(), 10), EDaten.NL.T.Value);
    EDaten.KonzepE.MuendungE.PL.Value = f_MuendungPL();
    P_ClearDetailLists();
}

void P_ResetCalcRunMulti() { P_ResetCalcRun(); }

void P_ComputeCaseSingle(int c)
{
    if (c < 0 || c > kLastSingleInletCase || BDaten.Ber[c].Berechnet) return;
    if (!compute_case(c)) return;
    // Without secondary air and with the pressure condition at chimney
    // section 1 not met the stabiliser stays closed: its twin shows this case.
    if ((c & 2) == 0 && BDaten.Ber[c].ItemNote[grade_index::PressureCondition][1] < 1) NoStabCases += f_DigitChar(c);
    BDaten.Ber[c].Berechnet = 1;
}

void P_ComputeCaseMulti(int c)
{
    if (c < 0 || c > 123 || BDaten.Ber[c].Berechnet) return;
    if (!compute_case(c)) return;
    BDaten.Ber[c].Berechnet = 1;
}

bool f_ComputeAll(bool showMessages, const std::string& progressText, TInputCheck check)
{
    // The strands do not change during the run: the heat-generator count,
    // the single- or multi-inlet mode, the domestic or industrial norm list
    // and each heat generator's set are taken once and given back to the
    // project when the run ends.
    struct HoldRunFacts {
        std::int32_t count = vx::gCalc.Caches.RunWerzCount;
        std::uint8_t held = vx::gCalc.Caches.RunFactsHeld;
        std::uint8_t singleInlet = vx::gCalc.Caches.RunSingleInlet;
        std::uint8_t industrial = vx::gCalc.Caches.RunIndustrial;
        vx::Arr<std::int32_t, 1, 30> sets = vx::gCalc.Caches.RunWerzSet;
        HoldRunFacts()
        {
            auto& g = vx::gCalc.Caches;
            g.RunWerzCount = -1;
            g.RunFactsHeld = 0;
            g.RunTopologyBuilt = false;
            g.SetupRun = 0; // until the run's reset starts its set-up run
            if (!vx::run_caches_on()) return;
            g.RunWerzCount = f_WerzCount();
            g.RunSingleInlet = f_IsEFBCalc() ? 1 : 0;
            g.RunIndustrial = f_IsIndustrial() ? 1 : 0;
            for (int w = 1; w <= 30; ++w) g.RunWerzSet[w] = f_WerzSetOfLetter(w);
            g.RunFactsHeld = 1;
        }
        ~HoldRunFacts()
        {
            vx::write_deferred_links();
            auto& g = vx::gCalc.Caches;
            g.RunWerzCount = count;
            g.RunFactsHeld = held;
            g.RunSingleInlet = singleInlet;
            g.RunIndustrial = industrial;
            g.RunWerzSet = sets;
            g.RunTopologyBuilt = false;
            g.SetupRun = 0;
        }
    } holdRunFacts;
    bool result = true;
    vx::gRun.NoticeFlags = {};
    // The result page marks only the notices of this run as fresh.
    vx::gEngineContext.clearPendingNotices();
    if (!ResultsValid) {
        // Without a heat generator there is nothing to compute, and nothing
        // may be graded: the run is refused like an input error.
        const bool noHeater = f_WerzCount() < 1;
        if (noHeater) P_SetMeldById(mkError, "", 10200);
        // Without a heat generator the check is not asked; a refusing check
        // has forgotten the run before itself.
        if (noHeater) vx::forget_last_run();
        if (noHeater || (check == TInputCheck::Run && vx::gEngineContext.checkInput(true, true) > 0)) {
            vx::gRun.WorkflowState[1] = 2;
            vx::gRun.WorkflowState[2] = 1;
            result = false;
        } else {
            vx::gRun.WorkflowState[1] = 1;
            vx::gRun.WorkflowState[2] = 2;
            vx::gRun.WorkflowState[3] = 2;
            BDaten.Fehler = 0;
            clear_run_findings();
            // Each run solves its cases afresh: nothing is kept from another.
            vx::gIteration.Kept = {};
            vx::gIteration.BalanceLeft = {};
            vx::gIteration.BalanceHeater = {};
            // Results kept from an earlier run would match only by their
            // inputs; a run starts without them all the same.
            vx::forget_section_results();
            const bool opened = f_IsEFBCalc() ? single_inlet_run() : multi_inlet_run(progressText);
            if (opened && !vx::gEngineContext.progressCancelled()) {
                const bool undefinedConditions = run_has_undefined_conditions();
                if (undefinedConditions) vx::note_invalid_run();
                vx::gEngineContext.progressEnd(!vx::gRun.VariantRunning, true);
                if (!undefinedConditions) ResultsValid = 1;
            } else if (opened) {
                vx::gEngineContext.progressEnd(false, true);
            }
            if (ResultSelectionKept >= 0) {
                ResultSelection = ResultSelectionKept;
                ResultSelectionKept = -1;
            } else {
                ResultSelection = 1000 + f_FirstActiveResultType();
            }
        }
    }
    if (result && vx::gEngineContext.checkAfterCalculation(true) > 0 && showMessages && ResultsValid &&
        !vx::gEngineContext.overpressureCheckCase() && !vx::gRun.AutomatLoopRunning && !vx::gRun.VariantRunning)
        P_SetMeldById(run_note::AttentionKind, f_Text1(st[run_note::InstallationRoom]), run_note::CheckFoundWarnings);
    return result;
}

bool vx::results_complete()
{
    for (int c = 0; c <= 15; ++c) {
        if (!f_CaseActive(c)) continue;
        const TBer& b = BDaten.Ber[c];
        for (int k : {0, 1, 7, 9, 10, 11}) {
            const double x = b.ItemErg[k][1];
            if (!(x == x) || f_IsUndefined(x)) return false;
        }
        if (!b.Berechnet || !b.Konvergiert) return false;
    }
    return true;
}

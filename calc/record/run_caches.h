#pragma once
// Every value the engine keeps to save work, listed in one place. A compute-
// all run asks the same questions of the project in every case and every
// iteration step; the answers that cannot change are worked out once and
// kept. Each entry below says what it keeps, what makes it stale and where
// it is forgotten. Nothing here is stored in a file, and every entry lives
// in a state struct that vx::reset_all_state() rebuilds.
//
// The rule that makes them safe: a kept value answers only for the inputs it
// was worked out from. Either it is stamped with the set-up run it belongs
// to (TCalcState::SetupRun, started at the run's reset and again when a run
// changes the layers' conductivities), or it carries its inputs and is
// compared with them bit for bit, or it lives no longer than the case or the
// run that made it. What a run writes to the project itself (the wet
// operation, the zone split, the layers' conductivities) is listed in
// calc/cases/README.md with the way the entries below see it.
//
// One switch turns them all off: the environment variable VX_NO_RUN_CACHES
// (any value but empty or "0"), read when the calculation state is built,
// or vx::set_run_caches_on(false). With the caches off every question is
// answered from the project as it is at that moment; the results must be
// the same to the bit (tests/calc/cases/run_caches_test.cpp computes the
// reference projects both ways).
//
// ---- the shape of the project, held for one compute-all run ----------------
// TCalcState::RunWerzCount, RunSingleInlet, RunIndustrial, RunWerzSet,
//   RunFactsHeld (calc/record/calc_data.h): the heat-generator count, the
//   single- or multi-inlet method, the domestic or industrial norm list and
//   each heat-generator letter's data set; f_WerzCount, f_IsEFBCalc,
//   f_IsIndustrial and f_WerzSetOfLetter answer from them while held. Stale
//   when strands, heat generators, their letters, the method switch or the
//   kind of installation change, which no run does. Taken when f_ComputeAll
//   starts, given back when it ends.
// TCalcState::RunTopologyBuilt: the paths, calculation sections and chains
//   built by the run's first vx::build_topology serve its later steps. Stale
//   when items, strands or letters change (never within a run). Cleared
//   when f_ComputeAll starts and ends.
// TCalcState::FlueLinks, AirLinks, LinksInRecord, LinksDeferred: the link
//   fields of every section from the last chain build, written into the
//   cases from there. Stale at the next chain build, which refills them;
//   clear_calc_record marks the record as without them.
// TCalcState::FlueJunctions, FlueJunctionsBuilt: the chain slots that start
//   at a junction, ordered by node, for the traversal. Remade by every chain
//   build; with the caches off the traversal scans the chains.
// TCalcState::PathEntriesUsed, FlueChainSlotsUsed, AirChainSlotsUsed: how
//   far the last build wrote the paths and chains, so that the next build
//   empties only that far. Written by the builds themselves; with the caches
//   off every build empties the whole tables.
//
// ---- the case set-up, stamped with the set-up run --------------------------
// The entries below hold for the set-up run whose number they carry
// (vx::kept_setup_run(): 0 outside a compute-all run's case loop and with
// the caches off, when nothing is kept). A new set-up run starts at the
// run's reset (P_ResetCalcRun) and in P_RefreshItemsForRecalc.
// TCalcState::SetupItems, SetupSectionItems, SetupItemsRun: the items every
//   case sets up with their product and geometry sets. Stale when items or
//   sets change (never within a run).
// TCalcState::ItemSectionsKept: an item's flue and air cross-sections per
//   existing-shaft variant, keyed on the product set. Stale when the
//   product's dimensions change (never within a run).
// TCalcState::WallDataKept, OuterDiameterKept: a product's wall resistance
//   and diameters per outer wall and existing-shaft variant. Stale when the
//   layers' conductivities change: P_RefreshItemsForRecalc starts a new
//   set-up run.
// TCalcState::SchoSumsKept, HueSKept: the chimney's summed heights and
//   lengths and whether its extra top height applies (f_SchoTotalHeight,
//   f_SchoTotalLength, f_HueS). Stale when the chimney's geometry, products
//   or the fuels change (never within a run).
// TCalcState::ActiveCasesKept: which cases the run computes (f_CaseActive).
//   Stale when heat generators, products or the case settings change.
// TCalcState::ItemFactsKept, FlueItemsInUse, FlueItemsRun: each flue item's
//   room and product, and the flue items in use, for the evaluation.
// TCalcState::HeaterCurvesKept: what a heat generator's part-load curves
//   are preset from, but the outside temperature.
// TCalcState::InletsKept, InletAreas, InletLetters: the heat-generator
//   inlets of the last case set up, keyed on the areas of their first flue
//   and air sections (compared bit for bit).
// TCalcState::AirPressureKept: the outside air's pressure per temperature
//   variant, keyed on altitude, temperature and norm series (bit for bit).
// TCalcState::SectionSetupKept: the ambient, wall and heat-transfer values
//   of a flue item's sections per existing-shaft variant, keyed on product,
//   geometry set, system type, wet operation and every case input they read
//   (zone shares, ambient temperatures, extra top height, the chimney's zone
//   shares and lengths; bit for bit).
// TCalcState::ZoneSplitKept: the last split of the chimney's (1) or the
//   extension's (2) length into the three zones, keyed on the length and
//   everything the split reads (bit for bit); a hit writes to the project
//   what the split wrote.
//
// ---- the iteration (calc/run/iteration.h, section_thermal.h) ---------------
// TIterationState::Facts (TCaseFacts): the flue-gas settings, the condensing
//   operation and per-letter facts of the case being iterated, taken at the
//   first question. Lives from the start of the case's iteration to its end.
// TIterationState::FactsRun, RunSettings, RunCondensing: the flue-gas
//   settings and condensing operation for the whole set-up run.
// TSectionThermalState::Memo: per flue slot the result of its last thermal
//   computation with every input it read (compared bit for bit), and the
//   friction and entry terms of the last values asked. Forgotten when a run
//   starts (vx::forget_section_results); with the caches off every section
//   is computed.
// TIterationState::HistoryTop, TSectionThermalState::MemoTop and FlagsTop:
//   how far the history, the memo and the step flags were written, so that
//   a clear stops there; with the caches off the clears take everything.
//
// ---- texts ------------------------------------------------------------------
// TFormulaSymbolsState::Memo (calc/symbols/formula_symbols.h): each formula
//   symbol as last formed, keyed on its caption and the norm series. Stale
//   when the language changes: the caption is compared.
//
// Kept between cases but no cache (the switch leaves it): the Newton stage's
// flows and Jacobian of the last balanced case (TIterationState::Kept), the
// starting point of the next case's solve, cleared when a run starts; and
// the storage of the calculation record (LazyArr), reused, never its values.
#include "calc/record/calc_data.h"

#include <cstdint>

namespace vx {

// Whether the entries above may answer (the switch).
inline bool run_caches_on() { return !gCalc.RunCachesOff; }
void set_run_caches_on(bool on);

// Faults a test plants in the keys of the set-up entries to prove that the
// comparison of caches on and off catches them. Never set by the program.
enum class TCacheFault : std::uint8_t {
    None = 0,
    SectionKeyWithoutWetOperation,
    SectionKeyWithoutSystemType,
    SectionKeyWithoutTopHeight,
    ZoneSplitKeyWithoutLength,
    ZoneSplitHitWritesNothing,
    RefreshKeepsSetupRun,
};
inline bool cache_fault(TCacheFault f) { return gCalc.PlantedCacheFault == static_cast<std::uint8_t>(f); }
void plant_cache_fault(TCacheFault f);

} // namespace vx

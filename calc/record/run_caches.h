#pragma once
// Every value the engine keeps to save work, and the contract they keep. A
// compute-all run asks the same questions of the project in every case and
// every iteration step; the answers that cannot change are worked out once
// and kept. Nothing here is stored in a file, and every entry lives in a
// state struct that vx::reset_all_state() rebuilds.
//
// ---- the contract ----------------------------------------------------------
// A kept value answers only for the inputs it was worked out from. Either
// - it is stamped with the set-up run it belongs to (TRunCaches::SetupRun,
//   vx::kept_setup_run(), vx::once_per_run): a set-up run starts at the
//   run's reset (P_ResetCalcRun) and again in P_RefreshItemsForRecalc, which
//   changes the layers' conductivities; outside a compute-all run's case
//   loop and with the caches off the run number is 0 and nothing is kept;
// - or it carries a key, a struct of named fields compared bit for bit
//   (vx::same_key): every field says why it is there. What cannot change
//   within the entry's life is left out of the key and named beside it; a
//   field that cannot change but stays says why;
// - or it lives no longer than the case or the run that made it.
// A new set-up value that depends on the case (its flags, its ambient or its
// heights) goes into the key of the value kept, or is not kept.
//
// What a run writes to the project itself, and how the keys see it. A
// compute-all run does not change what the user entered, but it writes
// values the project derives and marks as automatic, some of them between
// cases:
// - the operating modes: f_WetOperation(c) writes KonzepE.BetriebsweiseW
//   and f_PositivePressureOperation KonzepE.Betriebsweise while their state
//   is automatic; an existing-shaft case of the run is dry, so the code
//   written changes between cases. The section set-up key carries the wet
//   operation and the system type the case's flags took.
// - the zone split (P_SplitSchoLenFKW, every case's environment) writes the
//   shares and lengths SAntFKW, SLenFKW (or the extension's AntFKW, LenFKW),
//   the building contact SHausKontakt, SObfHausKontakt and clears the state
//   of SObfGanzFrei, SVObfGanzFrei. A split that finds the inputs of the
//   last one writes what that one wrote, so the project reads the same as
//   after a split; the section set-up key carries the shares and lengths.
// - the case conditions (P_PresetCaseConditions) write the automatic
//   ambient values of UmgE (the outside and zone temperatures from the wet
//   operation, the system type and the chimney's cold length; S_E; TuV with
//   the same default in every case) and the secondary air's values; the
//   section set-up key carries those that differ between cases.
// - the part-load preset (P_PresetAllKennlinien) writes the automatic curve
//   coefficients of the heat generators from the outside temperature of the
//   case; only its other inputs are kept.
// - the run's reset writes the outlet pressure KonzepE.MuendungE.PL.
// - P_RefreshItemsForRecalc, when the main case is computed twice, writes
//   the wall layers' conductivities from the case's temperatures: it starts
//   a new set-up run, so that no wall value kept from before is taken.
// Everything else a kept value depends on (the heat generators, products,
// geometry sets, letters, strands, the course of the chimney, norm and
// program settings, S_H) is not written by a run.
//
// ---- the switch --------------------------------------------------------------
// One switch turns every entry off: the environment variable
// VX_NO_RUN_CACHES (any value but empty or "0"), read when the calculation
// state is built, or vx::set_run_caches_on(false). With the caches off every
// question is answered from the project as it is at that moment; the
// results must be the same to the bit. tests/calc/cases/run_caches_test.cpp
// computes the reference projects both ways, and plants faults in the kept
// values from outside (a stale key made to match) to show that the
// comparison catches them.
//
// ---- the registry --------------------------------------------------------------
// TRunCaches below (vx::gCalc.Caches): the project's shape held for a run,
// the topology's reuse between steps, and the case set-up's kept values;
// each member says what it keeps, what makes it stale and where it is
// forgotten. Kept elsewhere, under the same switch:
// - TIterationState::Facts (TCaseFacts, calc/run/iteration.h): the flue-gas
//   settings, the condensing operation and per-letter facts of the case
//   being iterated, taken at the first question, and each heat generator's
//   outlet values at the flow of its last step with their key
//   (THeaterOutletKey); lives from the start of the case's iteration to its
//   end. FactsRun, RunSettings, RunCondensing: the
//   same for the whole set-up run. HistoryTop: how far the history was
//   written, so that a clear stops there.
// - TSectionThermalState::Memo (calc/run/section_thermal.h): per flue slot
//   the result of its last thermal computation with its key
//   (TSectionThermalKey), and the friction and entry terms of the last
//   values asked; forgotten when a run starts (vx::forget_section_results).
//   MemoTop and FlagsTop: how far the memo and the step flags were written.
// - TFormulaSymbolsState::Memo (calc/symbols/formula_symbols.h): each formula
//   symbol as last formed, keyed on its caption and the norm series; stale
//   when the language changes: the caption is compared.
// - TSootFireState's designation (modules/soot_fire/soot_fire_state.h): the
//   designation texts of the free-standing flue, worked out at the first
//   question after a module input changed (its pages clear it); with the
//   caches off it is worked out anew at every question.
// Kept between cases but no cache (the switch leaves it): the Newton stage's
// flows and Jacobian of the last balanced case (TIterationState::Kept), the
// starting point of the next case's solve, cleared when a run starts; and
// the storage of the calculation record (LazyArr), reused, never its values.
#include "calc/record/calc_record.h"
#include "core/base/arr.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

// The link fields of one section as the section chains leave them: the same
// in every case of a run, so they are built once and copied into each case.
struct TSectionLink {
    std::int32_t Item = 0, Vorher = 0, Nachher = 0, AnfRef = 0, EndRef = 0, LuftWeg = 0, SpaltArt = 0;
    char AnfArt = 0, EndArt = 0;
};

namespace vx {

// Two keys are the same when every field holds the same bits: an undefined
// value matches only itself, and -0 is not 0. A key is a plain struct whose
// fields fill it without padding (each key checks its size), so that the
// comparison sees the fields alone.
template <typename Key>
bool same_key(const Key& a, const Key& b)
{
    static_assert(std::is_trivially_copyable_v<Key>);
    return std::memcmp(&a, &b, sizeof(Key)) == 0;
}

// Whether the entries may answer (the switch).
bool run_caches_on();
void set_run_caches_on(bool on);

// Whether the environment asks for a run without kept values.
bool run_caches_off_by_environment();

struct TRunCaches {
    // ---- the shape of the project, held for one compute-all run -------------
    // The heat-generator count (asked millions of times per run), -1 outside
    // a run; the single- or multi-inlet method, the domestic or industrial
    // norm list and each heat-generator letter's data set, valid while
    // RunFactsHeld is set (f_WerzCount, f_IsEFBCalc, f_IsIndustrial,
    // f_WerzSetOfLetter answer from them). Stale when strands, heat
    // generators, their letters, the method switch or the kind of
    // installation change, which no run does. Taken when f_ComputeAll
    // starts, given back when it ends.
    std::int32_t RunWerzCount = -1;
    std::uint8_t RunFactsHeld = 0;
    std::uint8_t RunSingleInlet = 0;
    std::uint8_t RunIndustrial = 0;
    Arr<std::int32_t, 1, 30> RunWerzSet{};

    // ---- the topology, reused between the steps of a run -------------------
    // The paths, calculation sections and chains built by the run's first
    // vx::build_topology serve its later steps. Stale when items, strands or
    // letters change (never within a run). Cleared when f_ComputeAll starts
    // and ends.
    bool RunTopologyBuilt = false;
    // The link fields of sections 0..950 from the last chain build, flue and
    // air side (only 0..SectionCount are read), written into the cases from
    // here. Stale at the next chain build, which refills them. LinksInRecord
    // tells whether the record's cases still hold them (clear_calc_record
    // empties it); LinksDeferred that the run's first build held them back
    // from the record (see build_topology) and they are still to be written.
    Arr<TSectionLink, 0, 950> FlueLinks{};
    Arr<TSectionLink, 0, 950> AirLinks{};
    bool LinksInRecord = false;
    bool LinksDeferred = false;
    // The flue-chain slots from 2 on that start at a junction ("D", "T"), up
    // to the first empty slot of each chain, ordered by node, then heat
    // generator, then slot: the traversal finds the flows that join at a
    // node without scanning every chain. Remade by every chain build, valid
    // while FlueJunctionsBuilt is set; with the caches off the traversal
    // scans the chains.
    struct TFlueJunction {
        std::int32_t Node = 0, Werz = 0, Slot = 0;
    };
    std::vector<TFlueJunction> FlueJunctions;
    // Where the entries of each node start: those of node k are
    // FlueJunctions[FlueJunctionStart[k]] up to FlueJunctionStart[k + 1]
    // (nodes 0 up to the highest one of an entry; made with FlueJunctions).
    std::vector<std::uint32_t> FlueJunctionStart;
    bool FlueJunctionsBuilt = false;
    // How far the last build wrote the paths (entries 1..n of the longer
    // half) and the chains (slots 1..n, the chains take 1.2 MB), per heat
    // generator, so that the next build empties only that far. Written by
    // the builds themselves; with the caches off every build empties the
    // whole tables.
    Arr<std::int32_t, 1, 30> PathEntriesUsed{};
    Arr<std::int32_t, 1, 30> FlueChainSlotsUsed{};
    Arr<std::int32_t, 1, 30> AirChainSlotsUsed{};

    // ---- the case set-up, stamped with the set-up run ---------------------------
    // The run whose set-up values are kept, and the number of the last one
    // started (vx::start_setup_run).
    std::uint32_t SetupRun = 0;
    std::uint32_t SetupRunsStarted = 0;
    // The items 1..185 of kind "S", "V" or "L" in order, with their kind and
    // (flue items) product and geometry sets: the items every case sets up;
    // and the items whose sections every case sets up, in order: connecting
    // pieces, then chimney sections (for the run SetupItemsRun). Stale when
    // items or sets change (never within a run).
    struct TSetupItem {
        std::int32_t Item = 0;
        char Kind = ' ';
        std::int32_t Product = -1, Geometry = -1;
    };
    std::vector<TSetupItem> SetupItems;
    std::vector<TSetupItem> SetupSectionItems;
    std::uint32_t SetupItemsRun = 0;
    // An item's flue and air cross-sections, per item 0..95 and
    // existing-shaft variant (2 i + variant). Stale when the product's
    // dimensions change (never within a run). Keyed on the product set the
    // caller names, which is the item's own for the whole run (SetupItems):
    // it stays so that a caller naming another set is not given this one's.
    struct TSectionGeometry {
        std::int32_t QForm = 0;
        double A = 0, U = 0, Dh = 0, FormFaktor = 0, r = 0;
    };
    struct TItemSectionsKept {
        std::uint32_t Run = 0;
        std::int32_t Product = -1;
        TSectionGeometry Flue{}, Air{};
    };
    Arr<TItemSectionsKept, 0, 191> ItemSectionsKept{};
    // A product's wall resistance and diameters, per product 0..95, outer
    // wall and existing-shaft variant (4 p + 2 outer + variant); the outer
    // side's hydraulic diameter per product. Stale when the layers'
    // conductivities change: P_RefreshItemsForRecalc starts a new set-up run.
    struct TWallDataKept {
        std::uint32_t Run = 0;
        double R = 0, Dh = 0, Dh1 = 0, Dh2 = 0;
    };
    Arr<TWallDataKept, 0, 383> WallDataKept{};
    struct TDiameterKept {
        std::uint32_t Run = 0;
        double Dh = 0;
    };
    Arr<TDiameterKept, 0, 95> OuterDiameterKept{};
    // The chimney's geometry sets' heights and lengths summed (times their
    // use), and whether its extra top height applies (f_SchoTotalHeight,
    // f_SchoTotalLength, f_HueS). Stale when the chimney's geometry,
    // products or the fuels change (never within a run).
    struct TSchoSumsKept {
        std::uint32_t Run = 0;
        double H = 0, L = 0;
    };
    TSchoSumsKept SchoSumsKept{};
    struct THueSKept {
        std::uint32_t Run = 0;
        bool Applies = false;
    };
    THueSKept HueSKept{};
    // Which cases the run computes (f_CaseActive): neither the heat
    // generators, the products nor the settings it asks change in a run.
    struct TActiveCasesKept {
        std::uint32_t Run = 0;
        Arr<std::uint8_t, 0, 123> Active{};
    };
    TActiveCasesKept ActiveCasesKept{};
    // Per flue item 0..95 its installation room and product set, and the flue
    // items 1..95 that carry calculation sections, in order (for the run
    // FlueItemsRun): the evaluation asks for them in every case.
    struct TItemFactsKept {
        std::uint32_t Run = 0;
        std::int32_t Room = 0, Product = -1;
    };
    Arr<TItemFactsKept, 0, 95> ItemFactsKept{};
    std::vector<std::int32_t> FlueItemsInUse;
    std::uint32_t FlueItemsRun = 0;
    // What a heat generator's part-load curves are preset from but the
    // outside temperature (per heat generator 1..30, for the run Run).
    struct THeaterCurveInputs {
        bool ConstMassFlow = false;
        std::int32_t Kind = 0;
        Arr<double, 1, 2> R{}, TWo{}, PWG{};
    };
    struct THeaterCurvesKept {
        std::uint32_t Run = 0;
        THeaterCurveInputs Inputs{};
    };
    Arr<THeaterCurvesKept, 1, 30> HeaterCurvesKept{};

    // ---- the case set-up, keyed on its inputs (and stamped) -------------------
    // The heat-generator inlets as the set-up of a case left them (Inlets,
    // by letter), keyed on the first flue and air sections of every letter
    // in the order of the heat generators' letters. The areas are what of the
    // case reaches the inlets: an existing-shaft case gives the chimney other
    // sections. The heat generators' data, their letters and the letters'
    // order do not change within a run (a case's inlets start from their
    // cleared state, and only this set-up writes them).
    struct TInletKey {
        double FlueArea = 0; // m2  free area of the letter's first flue section
        double AirArea = 0;  // m2  free area of the letter's first air section
    };
    static_assert(sizeof(TInletKey) == 2 * sizeof(double));
    struct TInletsKept {
        std::uint32_t Run = 0;
        std::vector<TInletKey> Key;
        Arr<TInletB, 1, 30> Inlets{};
    };
    TInletsKept InletsKept{};
    // The key of the case being set up, and its letters in the same order
    // (storage kept between the cases).
    std::vector<TInletKey> InletKey;
    std::vector<std::int32_t> InletLetters;

    // The outside air's pressure of the two temperature variants. The site
    // altitude and the norm series it is also worked out from do not change
    // within a run, so the key is the air temperature alone.
    struct TAirPressureKey {
        double T = 0; // K  the case's air temperature of the variant
    };
    struct TAirPressureKept {
        std::uint32_t Run = 0;
        TAirPressureKey Key{};
        double p = 0; // Pa
    };
    Arr<TAirPressureKept, 0, 1> AirPressureKept{};

    // The ambient temperatures, wall resistances and heat-transfer values
    // the set-up of a flue item's sections worked out, per item 0..95 and
    // existing-shaft variant (2 i + variant), keyed on what of the case they
    // were worked out from.
    // Not in the key, for no run changes them: the products, layers and norm
    // settings, the section table, S_H (the user's), the ambient temperatures
    // TuV of both variants (the case conditions write the same default in
    // every case) and the course of the chimney.
    struct TSectionSetupKey {
        // m  the extra top height above the item (f_HueSAtTop): the top
        // section's length and its outer heat transfer take it in.
        double TopHeight = 0;
        // The item's shares of its length in the three zones (weights of the
        // ambient temperature, the outer heat transfer). A chimney item's
        // follow the top height and the chimney's zone shares below, but also
        // the case's whole chimney length and the building contact the zone
        // split writes; a connecting piece's its geometry set.
        std::array<double, 3> ItemZoneShares{};
        // K  the case's temperatures of the three zones: the case conditions
        // preset them from the wet operation, the system type and the
        // chimney's cold length, and an existing-shaft case takes the
        // standard ones; the user's stay as given.
        std::array<double, 3> ZoneTemps{};
        // K  the outside temperature at the chimney's outlet, preset with the
        // zone temperatures.
        double OutletTemp = 0;
        // The chimney's zone shares and lengths as the case's zone split left
        // them (the cold length decides the ambient temperature of a short
        // annular gap).
        std::array<double, 3> ChimneyZoneShares{};
        std::array<double, 3> ChimneyZoneLengths{};
        // The product and geometry sets P_SetupSection is given: the item's
        // own for the whole run; they stay so that a caller naming other sets
        // is not given this item's values.
        std::int32_t Product = -1, Geometry = -1;
        // The case's system type and wet operation (f_WetOperation): an
        // existing-shaft case of the run is dry and of its own system type.
        std::int32_t SystemType = 0;
        std::int32_t Wet = 0;
    };
    static_assert(sizeof(TSectionSetupKey) == 14 * sizeof(double) + 4 * sizeof(std::int32_t));
    struct TSectionSetupKept {
        std::uint32_t Run = 0;
        TSectionSetupKey Key{};
        double Tu = 0, Tuo = 0, R = 0, alphaMix = 0, RAussen = 0, RWand0 = 0, Rtot = 0;
        double Dha = 0, RZus = 0, RLambdaGes = 0, alphaClass = 0, DhaW = 0;
    };
    Arr<TSectionSetupKept, 0, 191> SectionSetupKept{};

    // The last split of the chimney's (1) or its extension's (2) length into
    // the three zones: its key and what it wrote. Not in the key, for no run
    // changes them: the switch between shares and lengths given, whether the
    // chimney or the extension stands wholly in the open, and the course of
    // the chimney.
    struct TZoneSplitKey {
        double Length = 0; // m  the length split
        // The shares and lengths before the split: with the shares given the
        // split works out the lengths, with the lengths the shares, and
        // another writer between two cases changes them.
        std::array<double, 3> Shares{};
        std::array<double, 3> Lengths{};
        // The building contact: the split writes it from the course, and
        // reads what an earlier split left.
        std::int64_t Contact = 0;
    };
    static_assert(sizeof(TZoneSplitKey) == 7 * sizeof(double) + sizeof(std::int64_t));
    struct TZoneSplitKept {
        std::uint32_t Run = 0;
        TZoneSplitKey Key{};
        std::array<double, 3> SharesAfter{}, LengthsAfter{};
        std::int32_t ContactAfter = 0;
        double ContactFraction = 0;
    };
    Arr<TZoneSplitKept, 1, 2> ZoneSplitKept{};

    // The switch of every entry (above and elsewhere): read from the
    // environment when the state is built.
    bool Off = run_caches_off_by_environment();
};

} // namespace vx

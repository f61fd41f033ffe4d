#pragma once
// The working memory of the flue-gas calculation and of the pages that show
// its results: the calculation record BDaten, the path and section tables of
// the installation, and the small state of the result pages, the page
// sequences and the automation interface. None of it is stored; the
// calculation fills it from the working project on every run.
#include "calc/record/calc_record.h"
#include "core/base/arr.h"
#include "core/values/value_records.h"

#include <cstdint>
#include <string>
#include <array>
#include <vector>

// One half of a path (flue gas or combustion air): entries 1..136, each an
// item with its kind ("V", "S", "L") and the links at its two ends. An entry
// with item 0 and kind 0 is empty.
struct TWerzPathHalf {
    Arr<std::int32_t, 1, 136> Items{};
    Arr<char, 1, 136> Arten{};
    Arr<std::int32_t, 1, 136> AnfRef{};
    Arr<char, 1, 136> AnfArt{};
    Arr<std::int32_t, 1, 136> EndRef{};
    Arr<char, 1, 136> EndArt{};
};
struct TWerzPath {
    std::int32_t Strang = 0;
    TWerzPathHalf Abgas{};
    TWerzPathHalf Luft{};
};

// The calculation sections of one item.
struct TAKItemSection {
    char Art = ' ';            // "S" chimney, "V" connecting piece, "L" air duct, blank unused
    std::uint8_t MitNLV = 0;   // the draught stabiliser sits in the item
    std::int32_t Anzahl = 0;   // 0..10 sections
    std::int32_t VorNLV = 0;   // sections before the stabiliser
    std::int32_t NachNLV = 0;  // sections after the stabiliser
    Arr<std::int32_t, 1, 10> Nr{}; // running section numbers
    std::int32_t LuftWeg = 0;  // 1 annular gap, 2 separate air shaft, -1 none
    std::int32_t SpaltArt = 0; // -1 none, 1 gap material 520, 2 gap material 530
    std::int32_t Kategorie = 0; // product category code
};

// One half of a section chain: slots 1..1360; a chain ends at its first slot
// with section 0.
struct TSectionChainHalf {
    Arr<std::int32_t, 1, 1360> Abschnitte{};
    Arr<char, 1, 1360> Arten{};
    Arr<std::int32_t, 1, 1360> AnfRef{};
    Arr<char, 1, 1360> AnfArt{};
    Arr<std::int32_t, 1, 1360> EndRef{};
    Arr<char, 1, 1360> EndArt{};
};
struct TWerzSectionChain {
    std::int32_t Strang = 0;
    TSectionChainHalf Abgas{};
    TSectionChainHalf Luft{};
};

struct TSectionState {
    std::uint8_t Flag1 = 0;
    std::uint8_t Flag2 = 0;
    std::int32_t Wert = 0;
};

// The wall-layer table of one item as the result pages and the printout show
// it: the case, the temperatures on both sides, the heat-transfer
// coefficients, one row per wall layer (rows 1..13) and the temperatures of
// the faces 0..14 (face 0 the inner surface, face Anzahl + 1 the outer).
struct TSchichtT {
    std::int32_t Fall = 0;     // case
    std::int32_t Variante = 0; // temperature variant 0 or 1
    std::int32_t Anzahl = 0;   // rows used
    double TGas = 0;           // K  gas temperature (whole kelvins)
    double TUmg = 0;           // K  ambient temperature (the cleared table holds SchichtTUmg - 273)
    double alphaI = 0;         // W/(m2 K) inner heat-transfer coefficient
    double alphaA = 0;         // W/(m2 K) outer heat-transfer coefficient
    Arr<std::string, 1, 13> Name{};
    Arr<double, 1, 13> Dicke{}; // m, 4 decimals
    Arr<std::int32_t, 1, 13> Art{}; // 1 conductivity given, 2 resistance given
    Arr<double, 1, 13> Wert{};  // W/(m K), 2 decimals, or m2 K/W, 3 decimals
    Arr<double, 0, 14> T{};     // K  face temperatures, whole degrees
};

// The link fields of one section as the section chains leave them: the same
// in every case of a run, so they are built once and copied into each case.
struct TSectionLink {
    std::int32_t Item = 0, Vorher = 0, Nachher = 0, AnfRef = 0, EndRef = 0, LuftWeg = 0, SpaltArt = 0;
    char AnfArt = 0, EndArt = 0;
};

namespace vx {

// Whether the environment asks for a run without kept values
// (VX_NO_RUN_CACHES, calc/record/run_caches.h).
bool run_caches_off_by_environment();

// Default member values are the start values of a program start and of a
// reset. The members that
// keep values to save work (the Run..., ...Used, ...Kept and ...Run members)
// are listed with what makes them stale in calc/record/run_caches.h.
struct TCalcState {
    Arr<TWerzPath, 1, 30> WerzPaths{};
    // Path entries 1..n that the last build wrote, per heat generator (the
    // longer half): the next build clears only those.
    Arr<std::int32_t, 1, 30> PathEntriesUsed{};
    Arr<std::int32_t, 1, 30> LvbDuctBase{};
    Arr<TWerzSectionChain, 1, 30> WerzSectionChains{};
    // Chain slots 1..n that the last build wrote, per heat generator: the
    // next build clears only those (the chains take 1.2 MB).
    Arr<std::int32_t, 1, 30> FlueChainSlotsUsed{};
    Arr<std::int32_t, 1, 30> AirChainSlotsUsed{};
    // The flue-chain slots from 2 on that start at a junction ("D", "T"),
    // up to the first empty slot of each chain, ordered by node, then heat
    // generator, then slot: the traversal finds the flows that join at a
    // node without scanning every chain. Valid while FlueJunctionsBuilt is
    // set: the chain build sets it, and only the build writes the chains.
    struct TFlueJunction {
        std::int32_t Node = 0, Werz = 0, Slot = 0;
    };
    std::vector<TFlueJunction> FlueJunctions;
    bool FlueJunctionsBuilt = false;
    // The link fields of sections 0..950 from the last chain build, flue and
    // air side; only 0..SectionCount are read. LinksInRecord tells whether
    // the record's cases still hold them (a clear of the record empties it).
    Arr<TSectionLink, 0, 950> FlueLinks{};
    Arr<TSectionLink, 0, 950> AirLinks{};
    bool LinksInRecord = false;
    // The run's first build held the links back from the record (see
    // build_topology): they are still to be written.
    bool LinksDeferred = false;
    // Within a compute-all run (RunFactsHeld): paths, calculation sections
    // and chains were built for this run and are reused by every later step.
    bool RunTopologyBuilt = false;
    Arr<std::int32_t, 1, 30> LvbSectionBase{};
    Arr<TAKItemSection, 0, 185> AKItemSections{};
    std::int32_t SectionCount = 0;
    std::int32_t IterationPass = 0;
    Arr<TSectionState, 1, 950> SectionState{};
    Arr2<std::uint8_t, 1, 950, 1, 2> SectionOnceFlags{};
    std::int32_t AddressPageStep = 0;
    std::int32_t SettingsPageStep = 0;
    std::int32_t TrolPageStep = 0;
    TAuswahl LvbResultChoice{'A', 0, 99, {}};
    Arr<std::int32_t, 0, 19> LvbResultCodes{};
    TAuswahl ResultChoice{'A', 0, 1000, {}};
    Arr<std::int32_t, 0, 40> ResultCodes{};
    std::int32_t ResultLabelWidth = 0;
    TAuswahl ResultLoadChoice{'A', 0, 2, {}};
    Arr<TAuswahl, 1, 3> LvbDuctChoice{{{{'A', 0, 1, "1"}, {'A', 0, 1, "1"}, {'A', 0, 1, "1"}}}};
    TAuswahl ResultPageSelect{'A', 0, 1, {}};
    TBDaten BDaten{};
    TSchichtT WallLayerTable{};
    std::string StalledCases;
    std::string TwinCopyCases;
    Arr<std::string, 0, 95> JobValues{};
    std::int32_t JobShellIndex = 0;
    // Run-wide flags of the compute-all run.
    std::uint8_t ResultsValid = 0; // the results belong to the current project state
    std::uint8_t FullRun = 0;      // set while the compute-all run runs its case loop
    // The heat-generator count while a compute-all run holds the project's
    // strands fixed (asked millions of times per run), -1 outside a run.
    std::int32_t RunWerzCount = -1;
    // Further facts of the project's shape that the run holds fixed with
    // the count: valid while RunFactsHeld is set.
    std::uint8_t RunFactsHeld = 0;
    std::uint8_t RunSingleInlet = 0; // f_IsEFBCalc
    std::uint8_t RunIndustrial = 0;  // f_IsIndustrial
    Arr<std::int32_t, 1, 30> RunWerzSet{}; // f_WerzSetOfLetter per letter
    // The products do not change within a run: what the set-up of a case
    // works out from a product alone (an item's cross-sections, a wall's
    // resistance and diameters) is the same in every case of the run with
    // the same existing-shaft variant, and is taken from here after the first
    // case. An entry holds for the run whose number it carries; a run number
    // of 0 keeps nothing (outside a compute-all run).
    std::uint32_t SetupRun = 0;
    std::uint32_t SetupRunsStarted = 0;
    struct TSectionGeometry {
        std::int32_t QForm = 0;
        double A = 0, U = 0, Dh = 0, FormFaktor = 0, r = 0;
    };
    struct TItemSectionsKept {
        std::uint32_t Run = 0;
        std::int32_t Product = -1;
        TSectionGeometry Flue{}, Air{};
    };
    // Per item 0..95 and existing-shaft variant (2 i + variant).
    Arr<TItemSectionsKept, 0, 191> ItemSectionsKept{};
    struct TWallDataKept {
        std::uint32_t Run = 0;
        double R = 0, Dh = 0, Dh1 = 0, Dh2 = 0;
    };
    // Per product 0..95, outer wall and existing-shaft variant (4 p + 2 outer + variant).
    Arr<TWallDataKept, 0, 383> WallDataKept{};
    struct TDiameterKept {
        std::uint32_t Run = 0;
        double Dh = 0;
    };
    // The outer side's hydraulic diameter per product 0..95.
    Arr<TDiameterKept, 0, 95> OuterDiameterKept{};
    // The items 1..185 of kind "S", "V" or "L" in order, with their kind and
    // (flue items) product and geometry sets: the items every case sets up
    // (for the run SetupItemsRun).
    struct TSetupItem {
        std::int32_t Item = 0;
        char Kind = ' ';
        std::int32_t Product = -1, Geometry = -1;
    };
    std::vector<TSetupItem> SetupItems;
    // The items whose sections every case sets up, in order: connecting
    // pieces, then chimney sections (for the same run).
    std::vector<TSetupItem> SetupSectionItems;
    std::uint32_t SetupItemsRun = 0;
    // Per flue item 0..95: its installation room and its product set (the
    // evaluation asks for them in every case).
    struct TItemFactsKept {
        std::uint32_t Run = 0;
        std::int32_t Room = 0, Product = -1;
    };
    Arr<TItemFactsKept, 0, 95> ItemFactsKept{};
    // The flue items 1..95 that carry calculation sections, in order (for
    // the run FlueItemsRun): the evaluation visits them in every case.
    std::vector<std::int32_t> FlueItemsInUse;
    std::uint32_t FlueItemsRun = 0;
    // The heat-generator inlets as the set-up of a case left them, with the
    // areas of their first flue and air sections, two per letter in the
    // order of the heat generators' letters (InletAreas: the same for the
    // case being set up).
    struct TInletsKept {
        std::uint32_t Run = 0;
        std::vector<double> Areas;
        Arr<TInletB, 1, 30> Inlets{};
    };
    TInletsKept InletsKept{};
    std::vector<double> InletAreas;
    std::vector<std::int32_t> InletLetters; // the letters of the case being set up, in that order
    // The chimney's geometry sets' heights and lengths summed (times their use).
    struct TSchoSumsKept {
        std::uint32_t Run = 0;
        double H = 0, L = 0;
    };
    TSchoSumsKept SchoSumsKept{};
    // Whether the chimney's extra top height applies (f_HueSApplies).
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
    // The outside air's pressure of the two temperature variants, by the
    // site altitude, the air temperature and the norm series it was worked
    // out for (compared bit for bit).
    struct TAirPressureKept {
        std::uint32_t Run = 0;
        double Altitude = 0, T = 0;
        bool Series2 = false;
        double p = 0;
    };
    Arr<TAirPressureKept, 0, 1> AirPressureKept{};
    // The ambient temperatures, wall resistances and heat-transfer values
    // the set-up of a flue item's sections worked out, with everything of
    // the case they were worked out from that may differ between cases
    // (compared bit for bit); per item 0..95 and existing-shaft variant
    // (2 i + variant).
    struct TSectionSetupKept {
        std::uint32_t Run = 0;
        std::int32_t Product = -1, Geometry = -1, SystemTyp = 0;
        std::uint8_t Wet = 0;
        std::array<double, 17> Case{};
        double Tu = 0, Tuo = 0, R = 0, alphaMix = 0, RAussen = 0, RWand0 = 0, Rtot = 0;
        double Dha = 0, RZus = 0, RLambdaGes = 0, alphaClass = 0, DhaW = 0;
    };
    Arr<TSectionSetupKept, 0, 191> SectionSetupKept{};
    // The last split of the chimney's (1) or its extension's (2) length into
    // the three zones: everything it read (compared bit for bit) and what it
    // wrote.
    struct TZoneSplitKept {
        std::uint32_t Run = 0;
        double Length = 0;
        std::array<double, 6> Before{}, After{}; // shares 1..3, lengths 1..3
        std::int32_t Switch = 0, Open = 0, Course = 0, Contact = 0, ChimneyOpen = 0;
        std::int32_t ContactAfter = 0;
        double ContactFraction = 0;
    };
    Arr<TZoneSplitKept, 1, 2> ZoneSplitKept{};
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

    // The switch of every kept value above and in the iteration (see
    // calc/record/run_caches.h): read from the environment when the state is
    // built.
    bool RunCachesOff = run_caches_off_by_environment();
    // A fault a test plants in a key (TCacheFault), 0 none.
    std::uint8_t PlantedCacheFault = 0;

    // Built in the .cpp: the start values are a large constructor that no
    // includer should compile again.
    TCalcState();
};

// The tables take a few megabytes: the one instance is defined in the .cpp,
// built at start-up in zero-filled storage; the names below bind to its
// members by address alone.
extern TCalcState gCalc;

// Back to the state after program start.
void reset_calc_state();

// Clears the calculation record before a run: the error flag, the
// secondary-air header, all 124 cases, the moisture and icing flags, the
// inlet checks of the multi-inlet evaluation, the fan states with their
// strings and the two trailing integers. The combustion-air network results
// and the summary values are left to their writers.
void clear_calc_record(TBDaten& b) noexcept;

// Bytes held by the record, fixed part and lazily allocated storage.
std::size_t calc_record_bytes(const TBDaten& b) noexcept;

} // namespace vx


inline Arr<TWerzPath, 1, 30>& WerzPaths = vx::gCalc.WerzPaths;
inline Arr<std::int32_t, 1, 30>& LvbDuctBase = vx::gCalc.LvbDuctBase;
inline Arr<TWerzSectionChain, 1, 30>& WerzSectionChains = vx::gCalc.WerzSectionChains;
inline Arr<std::int32_t, 1, 30>& LvbSectionBase = vx::gCalc.LvbSectionBase;
inline Arr<TAKItemSection, 0, 185>& AKItemSections = vx::gCalc.AKItemSections;
inline std::int32_t& SectionCount = vx::gCalc.SectionCount;
inline std::int32_t& IterationPass = vx::gCalc.IterationPass;
inline Arr<TSectionState, 1, 950>& SectionState = vx::gCalc.SectionState;
inline Arr2<std::uint8_t, 1, 950, 1, 2>& SectionOnceFlags = vx::gCalc.SectionOnceFlags;
inline std::int32_t& AddressPageStep = vx::gCalc.AddressPageStep;
inline std::int32_t& SettingsPageStep = vx::gCalc.SettingsPageStep;
inline std::int32_t& TrolPageStep = vx::gCalc.TrolPageStep;
inline TAuswahl& LvbResultChoice = vx::gCalc.LvbResultChoice;
inline Arr<std::int32_t, 0, 19>& LvbResultCodes = vx::gCalc.LvbResultCodes;
inline TAuswahl& ResultChoice = vx::gCalc.ResultChoice;
inline Arr<std::int32_t, 0, 40>& ResultCodes = vx::gCalc.ResultCodes;
inline std::int32_t& ResultLabelWidth = vx::gCalc.ResultLabelWidth;
inline TAuswahl& ResultLoadChoice = vx::gCalc.ResultLoadChoice;
inline Arr<TAuswahl, 1, 3>& LvbDuctChoice = vx::gCalc.LvbDuctChoice;
inline TAuswahl& ResultPageSelect = vx::gCalc.ResultPageSelect;
inline TBDaten& BDaten = vx::gCalc.BDaten;
inline TSchichtT& WallLayerTable = vx::gCalc.WallLayerTable;
inline std::string& StalledCases = vx::gCalc.StalledCases;
inline std::string& TwinCopyCases = vx::gCalc.TwinCopyCases;
inline Arr<std::string, 0, 95>& JobValues = vx::gCalc.JobValues;
inline std::int32_t& JobShellIndex = vx::gCalc.JobShellIndex;
inline std::uint8_t& ResultsValid = vx::gCalc.ResultsValid;
inline std::uint8_t& FullRun = vx::gCalc.FullRun;

namespace vx {
// The run whose set-up values are kept (TCalcState::SetupRun); 0 outside
// a compute-all run's case loop and with the caches off, where nothing is
// kept. Every kept value is listed in calc/record/run_caches.h.
inline std::uint32_t kept_setup_run() { return gCalc.FullRun ? gCalc.SetupRun : 0; }

// Work whose result stays the same within a compute-all run: work(value)
// fills value once per run (keptRun holds the run it was filled for);
// outside a run it fills it on every call.
template <typename T, typename Work>
const T& once_per_run(std::uint32_t& keptRun, T& value, Work&& work)
{
    const std::uint32_t run = kept_setup_run();
    if (run == 0 || keptRun != run) {
        work(value);
        keptRun = run;
    }
    return value;
}
} // namespace vx

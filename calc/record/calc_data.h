#pragma once
// The working memory of the flue-gas calculation and of the pages that show
// its results: the calculation record BDaten, the path and section tables of
// the installation, the small state of the result pages and the values the
// run keeps to save work. None of it is stored; the calculation fills it
// from the working project on every run.
#include "calc/record/calc_record.h"
#include "calc/record/run_caches.h"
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

namespace vx {

// The page state the calculation holds: the load the result summary shows
// (code 1 nominal, 2 lowest heat output, as the result page's load row
// lists them), chosen on that row and read by the printout for the same
// values; every run sets it back to the nominal load
// (calc/results/heater_actual_values.h). The result page keeps its chosen
// row in its own state, the masonry heater's pages their step in the page
// navigation (ui/navigation.h).
struct TCalcPageChoices {
    TAuswahl ResultLoadChoice{'A', 0, 1, {}};
};

// The state of the calculation. Default member values are the start values
// of a program start and of a reset. Three parts stand apart:
// - the run's own state (the members below): the installation's paths,
//   items and sections, the calculation record BDaten and the run's flags,
//   written by every run from the working project;
// - Pages: what the result pages chose (TCalcPageChoices);
// - Caches: every value kept to save work, with its contract
//   (calc/record/run_caches.h).
struct TCalcState {
    Arr<TWerzPath, 1, 30> WerzPaths{};
    Arr<std::int32_t, 1, 30> LvbDuctBase{};
    Arr<TWerzSectionChain, 1, 30> WerzSectionChains{};
    Arr<std::int32_t, 1, 30> LvbSectionBase{};
    Arr<TAKItemSection, 0, 185> AKItemSections{};
    std::int32_t SectionCount = 0;
    std::int32_t IterationPass = 0;
    Arr<TSectionState, 1, 950> SectionState{};
    Arr2<std::uint8_t, 1, 950, 1, 2> SectionOnceFlags{};
    TBDaten BDaten{};
    TSchichtT WallLayerTable{};
    std::string StalledCases;
    std::string TwinCopyCases;
    // Run-wide flags of the compute-all run.
    std::uint8_t ResultsValid = 0; // the results belong to the current project state
    std::uint8_t FullRun = 0;      // set while the compute-all run runs its case loop

    TCalcPageChoices Pages{};
    TRunCaches Caches{};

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
inline TAuswahl& ResultLoadChoice = vx::gCalc.Pages.ResultLoadChoice;
inline TBDaten& BDaten = vx::gCalc.BDaten;
inline TSchichtT& WallLayerTable = vx::gCalc.WallLayerTable;
inline std::string& StalledCases = vx::gCalc.StalledCases;
inline std::string& TwinCopyCases = vx::gCalc.TwinCopyCases;
inline std::uint8_t& ResultsValid = vx::gCalc.ResultsValid;
inline std::uint8_t& FullRun = vx::gCalc.FullRun;

namespace vx {
// The run whose set-up values are kept (TRunCaches::SetupRun); 0 outside
// a compute-all run's case loop and with the caches off, where nothing is
// kept. Every kept value is listed in calc/record/run_caches.h.
inline std::uint32_t kept_setup_run() { return gCalc.FullRun ? gCalc.Caches.SetupRun : 0; }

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

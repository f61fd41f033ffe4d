#pragma once
// State of the free-standing flue module (EN 13084): the layer table built
// from the project's wall layers, the cells of the transient soot-fire
// model, the verdicts, the steady model of the admissible flue-gas
// temperature, the designation texts after EN 13084-7 and the result lists.
// Temperatures in K; the conversion to degC uses 273, as the standard does.
#include "core/base/arr.h"
#include "core/values/value_records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One row of a layer table: a wall layer, a calculation cell, or one of the
// two boundary nodes (flue gas, ambient air).
struct TRubLayer {
    std::string Verlauf;   // course: "time min;temperature degC;" pairs
    std::string MatName;
    std::int32_t Mat = 0;  // -1 for the boundary nodes
    std::int32_t MatGruppe = 0;
    double Dicke = 0;      // m
    double rIn = 0;        // m
    double fIn = 0;        // inner radius over mean radius
    double fAus = 0;       // outer radius over mean radius
    double Rho = 0;        // kg/m3   at T
    double Lam = 0;        // W/(m K) at T
    double Cp = 0;         // J/(kg K) at T
    double RKontakt = 0;   // m2 K/W  to the next row
    double K = 0;          // W/(m2 K) centre of this row to centre of the next
    double T = 0;          // K
    double TStart = 0;     // K
    double TMax = 0;       // K
    double tTMax = 0;      // s
    double tUeber = 0;     // s
    double tUnter = 0;     // s
    std::array<double, 2> xRho{}; // at 373 K and 1273 K
    std::array<double, 2> xLam{};
    std::array<double, 2> xCp{};
    double xTmax1 = 0;     // K admissible inner-face temperature
    double xTmax2 = 0;     // K admissible outer-face temperature
    double RSumme = 0;     // m2 K/W from the flue gas up to this row
    double dT = 0;         // K change of the current step
};

struct TIvsParams {
    double TUmg = 0, TAbg1 = 0, TAbg2 = 0, TRub = 0, TKrit = 0; // K
    double Anstieg = 0, Dauer = 0, Abfall = 0;                  // min
    double AlfaI = 0, AlfaA = 0;                                // W/(m2 K)
    double Durchmesser = 0;                                     // m
};

// Steady model of the cylindrical wall for the admissible temperature.
struct TModell {
    std::int32_t QForm = 0;
    double QX = 0, QY = 0, Dh = 0;  // m
    double TGas = 0, TUmg = 0;      // K
    double AlfaI = 0, AlfaA = 0;    // W/(m2 K)
    bool MitKontakt = false;
    std::int32_t N = 0;
    Arr<std::int32_t, 1, 13> Mat{};
    Arr<std::string, 1, 13> MatName{};
    Arr<double, 1, 13> Dicke{};
    Arr<double, 1, 13> Lam{};
    Arr<double, 0, 13> T{};         // 0 gas, i inner face of layer i, N+1 outer surface, N+2 ambient
    Arr<double, 1, 13> TMax1{};
    Arr<double, 1, 13> TMax2{};
    Arr<double, 1, 13> Reserve1{};
    Arr<double, 1, 13> Reserve2{};
};

inline constexpr int kIvsMaxCells = 119; // row 120 is the ambient air

namespace vx {
struct TSootFireState {
    Arr<TRubLayer, 0, 6> IvsLayers{};
    std::int32_t IvsLayerCount = 0;
    Arr<TRubLayer, 0, 120> IvsCells{};
    std::int32_t IvsCellCount = 0;
    // Verdicts of the calculation kinds 1 (user's data), 2 and 3 (standard
    // data): 0 none, 1 passed, -1 failed; slot 3 also marks the designation
    // texts below as kept (one of the run caches, calc/record/run_caches.h).
    Arr<std::int32_t, 1, 3> IvsState{};
    bool IvsInputError = false;
    std::int32_t IvsStepCount = 0;
    bool IvsStepsOk = true;
    std::int32_t IvsHalvings = 0; // step halvings of the last course
    double IvsAdmissibleTemp = 0; // K  result of the last search for the designation
    TAuswahl IvsCourseRowSel{'A', 0, 1, ""};
    TAuswahl IvsTableSel{'A', 0, 10, ""};
    TIvsParams IvsParams{};
    TModell Modell{};
    std::string IvsClassText, IvsPressureText, IvsLinerText, IvsChemText, IvsMaterialText, IvsSootText;
    std::string IvsDesignation;
    std::array<std::vector<std::string>, 2> IvsResultLists{};
    std::int32_t IvsDiagRow = 0;
};
// Defined in the module (121 cells with their course texts).
extern TSootFireState gSootFire;
void reset_soot_fire_state();
} // namespace vx

inline Arr<TRubLayer, 0, 6>& IvsLayers = vx::gSootFire.IvsLayers;
inline std::int32_t& IvsLayerCount = vx::gSootFire.IvsLayerCount;
inline Arr<TRubLayer, 0, 120>& IvsCells = vx::gSootFire.IvsCells;
inline std::int32_t& IvsCellCount = vx::gSootFire.IvsCellCount;
inline Arr<std::int32_t, 1, 3>& IvsState = vx::gSootFire.IvsState;
inline bool& IvsInputError = vx::gSootFire.IvsInputError;
inline std::int32_t& IvsStepCount = vx::gSootFire.IvsStepCount;
inline bool& IvsStepsOk = vx::gSootFire.IvsStepsOk;
inline TIvsParams& IvsParams = vx::gSootFire.IvsParams;
inline TModell& Modell = vx::gSootFire.Modell;
inline std::string& IvsClassText = vx::gSootFire.IvsClassText;
inline std::string& IvsPressureText = vx::gSootFire.IvsPressureText;
inline std::string& IvsLinerText = vx::gSootFire.IvsLinerText;
inline std::string& IvsChemText = vx::gSootFire.IvsChemText;
inline std::string& IvsMaterialText = vx::gSootFire.IvsMaterialText;
inline std::string& IvsSootText = vx::gSootFire.IvsSootText;
inline std::string& IvsDesignation = vx::gSootFire.IvsDesignation;
inline std::array<std::vector<std::string>, 2>& IvsResultLists = vx::gSootFire.IvsResultLists;
inline std::int32_t& IvsDiagRow = vx::gSootFire.IvsDiagRow;

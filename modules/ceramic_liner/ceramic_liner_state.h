#pragma once
// State of the ceramic-liner module: the module object with the inputs and
// results of the last computation, the module state shared with the
// check-and-calculate command and the result page, the go-to target of the
// last error, the result lines and the loaded tables.
#include "modules/ceramic_liner/tessmar_tables.h"
#include "modules/modules_service.h"

#include <cstdint>
#include <string>
#include <vector>

struct TTessmar {
    std::int32_t StrandCount = 0;
    std::int32_t FuelGroup = 0;   // 4 wood or pellets, 2 oil, 1 gas, 0 other
    char ModeLetter = 0;          // 'W' wet, 'D' dry
    std::int32_t PWMin = 0;       // Pa
    std::int32_t PWNom = 0;       // Pa
    std::int32_t TWMin = 0;       // degC
    std::int32_t TWNom = 0;       // degC
    std::int32_t EffHeight = 0;   // mm
    std::int32_t ConnDim1 = 0;    // mm
    std::int32_t ConnDim2 = 0;    // mm
    std::int32_t GapArea = 0;     // mm2
    std::int32_t LinerShape = 0;  // 1 round, 2 square, 0 other
    std::int32_t LinerDim = 0;    // mm
    double GivenRatio = 0;        // air/flue-gas cross-section ratio of the product
    double MassFlowMinLimit = 0;  // g/s
    double MassFlowMinLoad = 0;   // g/s
    double MassFlowNom = 0;       // g/s
    double MassFlowMaxLimit = 0;  // g/s
    double ReserveNom = 0;        // g/s
    double ReserveMin = 0;        // g/s
    bool NomOK = false;
    bool MinOK = false;
    bool Applicable = false;      // last answer of f_TessmarApplicable
    std::int32_t ResultCode = 0;  // 0 not computed, 1 computed, negative: error
};

// The input an error points at, kept as a handle and resolved when the go-to
// button is pressed, so that it stays valid when the records move.
enum class TessmarField : std::uint8_t {
    None = 0,
    StrandCount,     // EDaten.KonzepE.xAnzE
    ProductDim1,     // EDaten.AKManE[Index].QS[1].QX
    ProductDim2,     // EDaten.AKManE[Index].QS[2].QX
    ProductShape,    // EDaten.AKManE[Index].QS[1].QForm
    HeaterTW,        // EDaten.WerzE[Index].TW[2]
    HeaterPWX,       // EDaten.WerzE[Index].PWX[2]
    HeaterFuel,      // EDaten.WerzE[Index].Brennstoff
    GeometryHX,      // EDaten.AKGeoE[Index].HX
};
struct TTessmarFieldHandle {
    TessmarField Field = TessmarField::None;
    std::int32_t Index = -1;
};

namespace vx {
struct TCeramicLinerState {
    TTessmar TessmarObject{};
    // 0 to be computed, 1 the user asked for the computation, 2 done with or
    // skipped: the ordinary calculation may run.
    std::uint8_t TessmarState = 0;
    std::string TessmarErrorText;
    std::int32_t TessmarErrorHelpId = 0;
    std::uint8_t TessmarErrorPage = 0;
    TTessmarFieldHandle TessmarErrorField{};
    std::int32_t TessmarErrorLetter = -1;
    std::int32_t TessmarErrorExtra1 = -1;
    std::int32_t TessmarErrorExtra2 = -1;
    std::vector<std::string> TessmarResultList;
    TTessmarTables Tables{};
    std::string TablesFolder; // empty: the folder "Tessmar" of the program folder
    // The module's block flag: while set, the program-set marks of its
    // pages cannot be switched by hand.
    bool TessmarBlocked = false;
};
inline TCeramicLinerState gCeramicLiner;
inline void reset_ceramic_liner_state() { gCeramicLiner = TCeramicLinerState{}; }
} // namespace vx

inline TTessmar& TessmarObject = vx::gCeramicLiner.TessmarObject;
inline std::string& TessmarErrorText = vx::gCeramicLiner.TessmarErrorText;
inline std::int32_t& TessmarErrorHelpId = vx::gCeramicLiner.TessmarErrorHelpId;
inline std::uint8_t& TessmarErrorPage = vx::gCeramicLiner.TessmarErrorPage;
inline TTessmarFieldHandle& TessmarErrorField = vx::gCeramicLiner.TessmarErrorField;
inline std::int32_t& TessmarErrorLetter = vx::gCeramicLiner.TessmarErrorLetter;
inline std::vector<std::string>& TessmarResultList = vx::gCeramicLiner.TessmarResultList;

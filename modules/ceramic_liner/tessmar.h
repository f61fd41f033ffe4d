#pragma once
// The ceramic-liner module: a room-sealed wood or pellet appliance on a
// listed ceramic air-flue-gas chimney, checked against the largest flue-gas
// mass flow the expert opinion permits at nominal load and the smallest it
// needs at minimal load.
//
//   P_TessmarCalculate     collects the inputs from the project, evaluates,
//                          stores results and flags in TessmarObject
//   f_TessmarEvaluate      classing of the inputs and the table lookups
//   P_TessmarErrorText     title or explanation of an error code and the
//                          input it points at
//   f_TessmarApplicable... whether the module applies (tessmar_applicability.h)
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/modules_service.h"

#include <cstdint>
#include <string>

// Codes: 0 success, negative error (see P_TessmarErrorText). Out values in
// g/s, both 0 on an error.
std::int32_t f_TessmarEvaluate(std::int32_t strands,
                               std::int32_t fuelGroup,   // 4 wood or pellets
                               char mode,                // 'W' or 'D'
                               std::int32_t pw,          // Pa   draught requirement
                               std::int32_t tw,          // degC flue-gas temperature
                               std::int32_t height,      // mm   effective height
                               std::int32_t conn1,       // mm   connecting piece, first dimension
                               std::int32_t conn2,       // mm   connecting piece, second dimension
                               std::int32_t gap,         // mm2  air gap around the liner
                               std::int32_t shape,       // 1 round, 2 square
                               std::int32_t liner,       // mm   liner diameter or side
                               double givenRatio,        // -    air/flue-gas ratio of the product
                               double& smallest,         // g/s
                               double& largest);         // g/s

// Part 1: the title of the error, part 2: its explanation; stores the go-to
// target of the error (page, field, element letter).
void P_TessmarErrorText(std::int32_t part, std::int32_t code, std::string& text);

// The value record an error points at; nullptr for none or an index out of
// range. Exactly one of the two is set for a field.
struct TZahl;
struct TAuswahl;
struct TTessmarFieldTarget {
    TZahl* Number = nullptr;
    TAuswahl* Selection = nullptr;
};
TTessmarFieldTarget f_TessmarFieldTarget(const TTessmarFieldHandle& handle);

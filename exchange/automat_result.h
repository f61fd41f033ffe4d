#pragma once
// The grades of an automation result: what the calculation just run says
// about each condition a job asks for, collected for the result files. A
// grade is negative when its condition is not met, positive when it is met
// and 0 when it was not evaluated. The diameter search of the variant
// calculation resets and collects them before and after each of its runs
// and leaves its chosen diameters in AutomatDOpt.
#include "core/base/arr.h"
#include "exchange/exchange_service.h"

#include <cstdint>
#include <string>

namespace vx {
struct TAutomatResultState {
    Arr<std::int32_t, 1, 14> Grades{}; // by TAutomatGradeKey
    Arr<std::string, 1, 3> DOpt{};     // chosen diameters (mm) of the diameter search; empty when not set
};
inline TAutomatResultState gAutomatResult;
inline void reset_automat_result_state() { gAutomatResult = TAutomatResultState{}; }
} // namespace vx

// A calculation that ran but left no valid results (the engine's message
// 10200): the answer carries it as an error of the engine, with the case and
// the first quantity that is not a number or the first graded condition
// without a value, so that a caller tells it from a failed condition.
void P_AutomatNoValidResult();
// -1 when full fails or (with the part-load flag) part fails; else 1 when
// one of them is met; else 0.
std::int32_t f_CombineGrades(std::int32_t full, std::int32_t part, bool partLoad);

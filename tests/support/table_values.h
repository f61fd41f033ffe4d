#pragma once
// Tables of expected values write an undefined entry as U.
#include "core/numbers/undefined.h"

namespace vx_table_values {
inline constexpr double U = Undefiniert;
}
using vx_table_values::U;

#pragma once
// Plausibility warnings after the calculation: products are compared with
// the heat generators and with the computed values, and what is doubtful
// becomes a warning of the check list or a notice.
#include <cstdint>

// The number of warnings; when the input check found errors or full is
// false, nothing is recorded and the result is the number of check-list
// lines.
std::int32_t f_CheckAfterCalculation(bool full);

#pragma once
// Interim: the error line of the detail protocol, until the detail protocol
// exists. In the debug mode (bit value 2 of TestFlags) the line goes to the
// detail list of case 1, whichever case is being computed; here it is kept
// in a plain list.
#include <cstdint>
#include <string>
#include <vector>

void P_AddDetailError(const std::string& text, std::int32_t section);

namespace vx {
inline std::vector<std::string> gInterimDetailErrors;
} // namespace vx

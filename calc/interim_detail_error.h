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
struct TInterimDetailErrors {
    std::vector<std::string> Lines; // error lines of the run, in the order written
};
inline TInterimDetailErrors gInterimDetailErrors;
inline void reset_interim_detail_errors() { gInterimDetailErrors = TInterimDetailErrors{}; }
} // namespace vx

#pragma once
// Interim: what the page framework keeps for the result page, until the page
// framework provides it: the two notice flags, the six selection values of
// the go-to row and the element-commit flag.
#include <cstdint>

#include "core/base/arr.h"

namespace vx {
struct TInterimResultPage {
    std::uint8_t NoticePending = 0;
    std::uint8_t NoticePending2 = 0;
    Arr<std::int32_t, 1, 6> GotoValues{}; // codes chosen in the go-to row
    std::uint8_t ElementCommit = 0;
};
inline TInterimResultPage gInterimResultPage;
inline void reset_interim_result_page() { gInterimResultPage = TInterimResultPage{}; }
} // namespace vx

inline std::uint8_t& NoticePending = vx::gInterimResultPage.NoticePending;
inline std::uint8_t& NoticePending2 = vx::gInterimResultPage.NoticePending2;

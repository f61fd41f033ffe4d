#pragma once
// Interim: what the page framework keeps for the result page, until the page
// framework provides it: the two notice flags, the six selection values of
// the go-to row, the element-commit flag and page switches with their
// selection values. Page switches are recorded for the tests.
#include <cstdint>
#include <vector>

#include "core/base/arr.h"

namespace vx {
struct TInterimGotoCall {
    std::int32_t Page = 0;
    std::vector<std::int32_t> Values; // the further arguments in call order
};
struct TInterimResultPage {
    std::uint8_t NoticePending = 0;
    std::uint8_t NoticePending2 = 0;
    Arr<std::int32_t, 1, 6> GotoValues{}; // codes chosen in the go-to row
    std::uint8_t ElementCommit = 0;
    std::vector<TInterimGotoCall> GotoCalls;
};
inline TInterimResultPage gInterimResultPage;
inline void reset_interim_result_page() { gInterimResultPage = TInterimResultPage{}; }
} // namespace vx

inline std::uint8_t& NoticePending = vx::gInterimResultPage.NoticePending;
inline std::uint8_t& NoticePending2 = vx::gInterimResultPage.NoticePending2;

// A page switch with its selection values.
void P_GotoPage(std::int32_t page, std::int32_t a, bool direct, std::int32_t b, std::int32_t c, std::int32_t d,
                std::int32_t e, std::int32_t f);

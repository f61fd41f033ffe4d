#pragma once
// Interim: the reset of the element-assignment swap page that the concept
// upkeep calls when strands or heat generators per strand change, until the
// element-assignment pages provide it. Counts the calls only.
void P_ResetE2BPage();

namespace vx {
struct TInterimE2BPage {
    int ResetCalls = 0;
};
inline TInterimE2BPage gInterimE2BPage;
inline void reset_interim_e2b_page() { gInterimE2BPage = TInterimE2BPage{}; }
} // namespace vx

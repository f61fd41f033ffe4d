#pragma once
// Interim: the view mode of the combustion-air pages and the link states of
// the current room, until the combustion-air pages land here under the same
// names. The link cycles are recorded.
#include <cstdint>
#include <vector>

namespace vx {
struct TInterimNetworkView {
    std::int32_t LvbViewMode = 1;          // 1 or 2
    // The detail chosen on the combustion-air results page (100 and more:
    // the details of a room).
    std::int32_t LvbDetailChoice = 0;
    std::vector<std::int32_t> LinkCycles;  // links cycled (1 or 2), in call order
};
inline TInterimNetworkView gInterimNetworkView;
inline void reset_interim_network_view() { gInterimNetworkView = TInterimNetworkView{}; }
} // namespace vx

inline std::int32_t& LvbViewMode = vx::gInterimNetworkView.LvbViewMode;
inline std::int32_t& LvbDetailChoice = vx::gInterimNetworkView.LvbDetailChoice;

// Cycles link state 1 or 2 of the current room of the current network and
// rebuilds the page.
void P_CycleRaumLinkState(std::int32_t link);

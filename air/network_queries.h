#pragma once
// Queries over the combustion-air supply of the installation and its
// networks (EDaten.LvbE[1..30], one per installation room): which ways a
// room uses, how the installation is supplied with air, short summary texts
// of a network, and the change callbacks of the network pages.
//
// Way codes of a room (RZulArtE, RAblArtE): the last digit is the way,
// 2 a wall opening, 3 a combustion-air duct, 4 a fan; the exhaust codes 13
// and 23 are the duct ways that count as exhaust devices; -1 is no way. The
// remainder keeps the sign of the code, so a negative code matches no digit.
// Network a outside 1..30 or room r outside 1..9 answers false.
#include "air/air_service.h"
#include "core/base/arr.h"
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

// ---- duct-section selectors -------------------------------------------------------------------

namespace vx {
struct TNetworkQueriesState {
    // The chosen section of the supply (1), exhaust (2) and connection (3)
    // duct; the first two start on section 1.
    Arr<TAuswahl, 1, 3> LKanSectionSel{{TAuswahl{'A', 0, 1, {}}, TAuswahl{'A', 0, 1, {}}, TAuswahl{}}};
};
inline TNetworkQueriesState gNetworkQueries;
inline void reset_network_queries() { gNetworkQueries = TNetworkQueriesState{}; }
} // namespace vx

inline Arr<TAuswahl, 1, 3>& LKanSectionSel = vx::gNetworkQueries.LKanSectionSel;

#pragma once
// Interim: the working selection list of the selection-list service, until
// the texts subsystem provides it with the rest of that service. A list of
// ";"-separated list lines that the input elements show.
#include <string>
#include <vector>

namespace vx {
struct TInterimSelectionLists {
    std::vector<std::string> AwWorkList;
};
inline TInterimSelectionLists gInterimSelectionLists;
inline void reset_interim_selection_lists() { gInterimSelectionLists = TInterimSelectionLists{}; }
} // namespace vx

inline std::vector<std::string>& AwWorkList = vx::gInterimSelectionLists.AwWorkList;

#pragma once
// Interim: the application-shell values that the project file format reads,
// until the application shell provides them under the same names.
#include <string>

namespace vx {
struct TInterimCurrentItems {
    std::string UserName;  // name of the logged-in user
    int CurrentWerz = 1;   // heat-generator data set shown by the input pages, 1..30
    int CurrentAKItem = 0; // flue-system item shown by the input pages, 0..95
    int CurrentKnoSet = 1; // node data set shown by the node page, 1..60
};
inline TInterimCurrentItems gInterimCurrentItems;
inline void reset_interim_current_items() { gInterimCurrentItems = TInterimCurrentItems{}; }
} // namespace vx

inline std::string& UserName = vx::gInterimCurrentItems.UserName;
inline int& CurrentWerz = vx::gInterimCurrentItems.CurrentWerz;
inline int& CurrentAKItem = vx::gInterimCurrentItems.CurrentAKItem;
inline int& CurrentKnoSet = vx::gInterimCurrentItems.CurrentKnoSet;

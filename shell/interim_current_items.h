#pragma once
// Interim: the application-shell values that the project file format reads,
// until the application shell provides them under the same names.
#include <string>

namespace vx {
struct TInterimCurrentItems {
    int CurrentWerz = 1;   // heat-generator data set shown by the input pages, 1..30
    int CurrentAKItem = 0; // flue-system item shown by the input pages, 0..95
    int CurrentKnoSet = 1; // node data set shown by the node page, 1..60
};
inline TInterimCurrentItems gInterimCurrentItems;
inline void reset_interim_current_items() { gInterimCurrentItems = TInterimCurrentItems{}; }
} // namespace vx

inline int& CurrentWerz = vx::gInterimCurrentItems.CurrentWerz;
inline int& CurrentAKItem = vx::gInterimCurrentItems.CurrentAKItem;
inline int& CurrentKnoSet = vx::gInterimCurrentItems.CurrentKnoSet;

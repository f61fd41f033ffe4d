#pragma once
// The items the input pages show (heat generator, flue-system item, node
// set): shell values that the project file format and the pages read.
#include "shell/shell_service.h"
#include <string>

namespace vx {
struct TCurrentItemsState {
    int CurrentWerz = 1;   // heat-generator data set shown by the input pages, 1..30
    int CurrentAKItem = 0; // flue-system item shown by the input pages, 0..95
    int CurrentKnoSet = 1; // node data set shown by the node page, 1..60
};
inline TCurrentItemsState gCurrentItems;
inline void reset_current_items() { gCurrentItems = TCurrentItemsState{}; }
} // namespace vx


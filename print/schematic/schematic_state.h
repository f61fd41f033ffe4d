#pragma once
// State of the schematic drawing: which view is being laid out (0 the
// screen, 1 and 2 the printed views), the once-only pictures of the layout
// being drawn, and the landscape's trees.
#include "platform/widgets/graphics.h"

#include <vector>

namespace vx::schematic {
struct TLandscapeTree;
}

namespace vx {
struct TSchematicState {
    int SchemaView = 0;
    bool NLVDrawn = false, VEVDrawn = false, ASDDrawn = false;
    std::vector<schematic::TLandscapeTree> Trees;
};
TSchematicState& schematic_state();
void reset_schematic_state();
} // namespace vx

inline int& SchemaView = vx::schematic_state().SchemaView;

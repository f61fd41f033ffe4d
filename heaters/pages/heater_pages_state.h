#pragma once
// Values the heat-generator pages share for the whole run. None of them
// belongs to a project: the split of the flue-gas mass flow of a category-100
// appliance is only shown, the unit state carries the units of the draught
// rows, and the two list selections are those of the heat-generator list
// page. All start at their program-start values and are reset with the
// heaters subsystem.
#include "core/base/arr.h"
#include "core/values/value_records.h"

namespace vx {
struct THeaterPagesState {
    // Total, dry part and water-vapour part of the flue-gas mass flow, per
    // load (1 minimal, 2 nominal).
    Arr<Arr<TZahl, 1, 2>, 1, 3> WerzMassFlowParts{};
    // The draught magnitude per load, Pa, set by the program.
    Arr<TZahl, 1, 2> PWMagnitude{{{TZahl{'R', 129, 0.0, 14, 1}, TZahl{'R', 129, 0.0, 14, 1}}}};
    TAuswahl DraughtSignChoice{'C', 0, 1, ""};
    // Upper end of the backflow-device diagram, m3/h.
    TZahl RSSDiagramMax{'R', 0, 80.0, 6, 1};
    // The spigot cross-section as its page last showed it: a spigot row
    // that changes it clears the connecting-piece dimensions.
    double SpigotSeenX = 0.0, SpigotSeenY = 0.0;
    std::int32_t SpigotSeenShape = 0;
};
inline THeaterPagesState gHeaterPages;
inline void reset_heater_pages_state() { gHeaterPages = THeaterPagesState{}; }
} // namespace vx

inline Arr<Arr<TZahl, 1, 2>, 1, 3>& WerzMassFlowParts = vx::gHeaterPages.WerzMassFlowParts;

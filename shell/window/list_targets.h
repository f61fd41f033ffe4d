#pragma once
// The targets of a chosen list entry: list rows whose entries carry a jump
// (the go-to rows of the result pages, the guide's topic list) spread the
// entry's target fields over these records, and the row's commit runs the
// target.
#include "core/base/arr.h"
#include "core/values/value_records.h"
#include "shell/shell_service.h"

namespace vx {
struct TListTargetState {
    // Codes: action, page, element, opening, room, the value record to focus
    // (as a number).
    Arr<TAuswahl, 0, 5> ListTarget{};
    TAuswahl ListTargetMessage{}; // message shown after the jump, -1 none
    TString ListTargetText{};     // action text of the entry
};
inline TListTargetState gListTargets;
inline void reset_list_targets() { gListTargets = TListTargetState{}; }
} // namespace vx


#pragma once
// The candidate lists of an automation job's diameter search, as the job
// gives them, one text per structure kind (1 and 2 the connecting pieces, 3
// the chimney). A diameter list holds items "a" or "a/b" separated by "|"
// (millimetres of cross-section 1 and 2); the thickness, thermal-resistance
// and roughness lists hold items "key,x/y" whose key is an item of the
// diameter list.
#include "core/base/arr.h"
#include "exchange/exchange_service.h"

#include <string>

namespace vx {
struct TJobListState {
    Arr<std::string, 1, 3> DiameterList{};
    Arr<std::string, 1, 3> ThicknessList{};  // mm
    Arr<std::string, 1, 3> ThermalResList{}; // hundredths of m2 K/W
    Arr<std::string, 1, 3> RugosityList{};   // mm
};
inline TJobListState gJobLists;
inline void reset_job_list_state() { gJobLists = TJobListState{}; }
} // namespace vx

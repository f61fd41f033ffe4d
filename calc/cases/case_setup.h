#pragma once
// Set-up of one calculation case before it is iterated: the case flags, the
// chimney's heights and slenderness limit, the items and sections, the
// flue-gas values of every heat-generator inlet for both loads, and the
// outside-air and ambient conditions. The per-case driver calls, in this
// order: P_SetCaseFlags, P_SetCaseEnvironment, P_SetupHeaterInlets, the
// part-load preset, P_SetCaseConditions, P_SetupCaseSections.
//
// c is the case 0..123. Temperatures K, pressures Pa, densities kg/m3,
// lengths m, areas m2.
#include "calc/calc_service.h"

#include <cstdint>

void P_SetCaseFlags(std::int32_t c);
// Within a compute-all run these take what an earlier case of the run worked
// out where their inputs are the same (calc/record/run_caches.h): the outside
// air's pressure (AirPressureKept), the items to set up (SetupItems), the
// chimney's sums and zone split, the inlets of a case whose first sections
// have the same areas (InletsKept) and the sections' values (item_setup.h).
void P_SetCaseConditions(std::int32_t c);
void P_SetCaseEnvironment(std::int32_t c);
void P_SetupHeaterInlets(std::int32_t c);
void P_SetupCaseSections(std::int32_t c);
// Re-derives the conductivities of the wall layers at the mean temperatures
// of the case just computed, before the main case is computed again; starts
// a new set-up run, for the kept wall data no longer hold.
void P_RefreshItemsForRecalc();

namespace vx {
// Starts a new run of kept set-up values (TRunCaches::SetupRun, calc/record/run_caches.h):
// what the cases set up from the products alone is worked out once from here on.
void start_setup_run();
} // namespace vx

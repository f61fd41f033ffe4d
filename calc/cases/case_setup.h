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
void P_SetCaseConditions(std::int32_t c);
void P_SetCaseEnvironment(std::int32_t c);
void P_SetupHeaterInlets(std::int32_t c);
void P_SetupCaseSections(std::int32_t c);
// Re-derives the conductivities of the wall layers at the mean temperatures
// of the case just computed, before the main case is computed again.
void P_RefreshItemsForRecalc();

namespace vx {
// Starts a new run of kept set-up values (calc_data.h, TCalcState::SetupRun):
// what the cases set up from the products alone is worked out once from here on.
void start_setup_run();
} // namespace vx

#pragma once
// The compute-all run: the one entry point that computes a project over all
// of its active load cases (single-inlet DIN EN 13384-1 or multi-inlet
// DIN EN 13384-2), with progress and cancel, the twin copies of the
// secondary-air cases and the valid-results flag.
#include <string>

// Resets the calculation record before a run: error flag, fan states, the
// secondary-air header, all cases, the flags, the inlet checks and the
// combustion-air network results; the draught stabiliser's pressure range
// is kept at least 10..20 Pa wide (written into the project).
void P_ResetCalcData();

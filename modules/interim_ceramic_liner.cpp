/*
 * Answers from the switch in gInterimCeramicLiner alone, without reading project data.
 */
#include "modules/interim_ceramic_liner.h"

bool f_TessmarApplicable() { return vx::gInterimCeramicLiner.Applicable; }

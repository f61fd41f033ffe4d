/*
 * Answers from the flag in gInterimModules alone, without testing the project.
 */
#include "modules/interim_modules.h"

bool f_TessmarApplicable() { return vx::gInterimModules.TessmarApplicable; }

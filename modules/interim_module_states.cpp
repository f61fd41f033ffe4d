/*
 * Reports true only while TrolGOAOffered and TrolGOASwitchedOn are both set.
 */
#include "modules/interim_module_states.h"

bool f_TrolGOAActive() { return vx::gInterimModuleStates.TrolGOAOffered && vx::gInterimModuleStates.TrolGOASwitchedOn; }

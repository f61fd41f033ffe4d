#include "shell/interim_actions.h"

void P_AktiviereAktion(std::int32_t action) { vx::gInterimActions.Requested.push_back(action); }

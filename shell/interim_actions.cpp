#include "shell/interim_actions.h"

void P_AktiviereAktion(std::int32_t code, bool commit) { vx::gInterimActions.Calls.push_back({code, commit}); }

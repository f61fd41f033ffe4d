#include "shell/interim_actions.h"

void P_AktiviereAktion(std::int32_t action, bool commit)
{
    vx::gInterimActions.Requested.push_back(action);
    vx::gInterimActions.Commits.push_back(commit);
}

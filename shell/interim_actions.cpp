/*
 * Sorts each action code into the refused or the requested list; requested codes and commit flags
 * grow together, so equal positions match.
 */
#include "shell/interim_actions.h"

#include "calc/run/compute_all.h"

void P_AktiviereAktion(std::int32_t action, bool commit)
{
    if (vx::gRun.VariantRunning) {
        vx::gInterimActions.Refused.push_back(action);
        return;
    }
    vx::gInterimActions.Requested.push_back(action);
    vx::gInterimActions.Commits.push_back(commit);
}

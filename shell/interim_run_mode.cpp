#include "shell/interim_run_mode.h"

#include "core/text/text_case.h"
#include "shell/run_mode.h"

void P_UpdateHauptButtons(int group)
{
    if (group == 1) ++vx::gInterimRunMode.ButtonGroupRefreshes;
}

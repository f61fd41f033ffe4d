/*
 * Collects error lines in a shared list while the debug bit is set, dropping lines beyond 10000.
 */
#include "calc/interim_detail_error.h"

#include "shell/interim_shell.h"

void P_AddDetailError(const std::string& text, std::int32_t section)
{
    if ((TestFlags & 2) == 0) return;
    if (vx::gInterimDetailErrors.Lines.size() >= 10000) return; // one run never needs more
    vx::gInterimDetailErrors.Lines.push_back(text + std::to_string(section));
}

#include "shell/interim_shell.h"

#include "core/base/version.h"

std::string f_ProgramTitle(int flag)
{
    std::string t = vx::kProgramName;
    if (flag != 0) t += "\xAE";
    return t;
}

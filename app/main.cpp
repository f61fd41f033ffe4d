#include "core/base/version.h"

#include <cstdio>

int main()
{
    std::printf("%s %s\n", vx::kProgramName, vx::kVersionString);
    return 0;
}

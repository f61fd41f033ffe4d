#include "shell/interim_run_mode.h"

void P_SetMainCaption(const std::string& caption) { vx::gInterimRunMode.MainCaption = caption; }

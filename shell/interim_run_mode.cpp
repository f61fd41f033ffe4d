#include "shell/interim_run_mode.h"

#include "core/text/text_case.h"
#include "shell/run_mode.h"

void P_UpdateHauptButtons(int group)
{
    if (group == 1) ++vx::gInterimRunMode.ButtonGroupRefreshes;
}

void P_SetMainCaption(const std::string& caption) { vx::gInterimRunMode.MainCaption = caption; }

void P_UpdateProjectIndex(const std::string& folder, bool, void (*)())
{
    if (ParameterAutomat == 8 || ParameterAutomat == 9) return;
    ++vx::gInterimRunMode.ProjectIndexUpdates;
    vx::gInterimRunMode.LastIndexedFolder = folder;
}

bool f_IsProjectIndexFile(const std::string& fileName)
{
    const std::size_t cut = fileName.find_last_of("/\\");
    const std::string name = cut == std::string::npos ? fileName : fileName.substr(cut + 1);
    return vx::cp1252_upper(name) == vx::cp1252_upper("@Projektinformation.axp");
}

#include "shell/start_project.h"

#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "shell/editions.h"
#include "shell/project_reset.h"

std::string f_EditionStartProjectName()
{
    switch (EditionCode) {
    case 90: return "vbx_INI_FQD.vbq";
    case 100: return "vbx_INI_RVT.vbq";
    case 160: return "vbx_INI_Corvinale.vbq";
    default: return "vbx_INI.vbq";
    }
}

void P_LoadEditionStartProject()
{
    if (!f_LoadFile(f_ProgramPath(f_EditionStartProjectName()), '5', false)) P_ResetProject();
}

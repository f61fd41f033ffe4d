#include "shell/interim_main_form.h"

#include "core/files/project_state.h"
#include "shell/editions.h"
#include "shell/interim_shell.h"
#include "texts/table/markup.h"

std::string f_WindowTitle()
{
    if (EditionCode == 45) return ProjectTitle.Text;
    return f_JoinTexts({f_ProgramTitle(0), " ", ProjectTitle.Text});
}

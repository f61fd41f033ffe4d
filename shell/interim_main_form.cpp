#include "shell/interim_main_form.h"

#include "core/files/project_state.h"
#include "platform/widgets/application.h"
#include "shell/editions.h"
#include "shell/interim_shell.h"
#include "texts/table/markup.h"

std::string f_WindowTitle()
{
    if (EditionCode == 45) return ProjectTitle.Text;
    return f_JoinTexts({f_ProgramTitle(0), " ", ProjectTitle.Text});
}

bool f_MainFormExists() { return vx::gInterimMainForm.HauptFormExists; }
void P_SetMainFormExists(bool exists) { vx::gInterimMainForm.HauptFormExists = exists; }

void P_CloseMainForm()
{
    ++vx::gInterimMainForm.HauptFormCloseRequests;
    vx::widgets::terminate();
}

void P_TerminateApplication()
{
    vx::gInterimMainForm.ApplicationTerminateRequested = true;
    vx::widgets::terminate();
}

/*
 * An attempt marks the project auto-saved, so f_ProjectNeedsAutoSave then answers false.
 */
#include "core/files/interim_autosave.h"

bool f_ProjectNeedsAutoSave()
{
    return ProjectModified && !ProjectAutoSaved;
}

bool f_AutoSaveProject()
{
    ++vx::gInterimAutoSave.AutoSaveCalls;
    ProjectAutoSaved = true;
    return false;
}

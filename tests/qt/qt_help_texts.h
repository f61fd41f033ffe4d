#pragma once
// The help window on real Qt widgets over the built program's texts: a new
// project with the default settings, the language's texts, lists, messages
// and data files (the help texts among them) of the built program folder,
// the help text as the window shows it, and all of it given up again.
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "shell/editions/default_program_settings.h"
#include "shell/help/help_form.h"
#include "shell/project/project_reset.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "ui/forms/forms_state.h"

#include <QCoreApplication>

#include <cstdint>
#include <string>

namespace vx::test {

// A project of one heat generator with the default settings.
inline void new_default_project()
{
    ProjectBuilder b;
    b.strand(1).finish();
    P_DefaultCommonData();
    P_DefaultProgramSettings();
    P_ResetProject();
}

// The texts, lists, messages and data files 1 to 12 of the built program
// folder in the language; the number of what failed to load (0 when all
// did: -1 texts, -2 lists, -3 messages, else the data file).
inline int open_program_texts(std::int32_t language)
{
    ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
    UserCfg.Sprache.Code = language;
    if (!f_ReadTextkonstanten()) return -1;
    if (!vx::load_selection_lists()) return -2;
    if (!vx::load_message_catalogue()) return -3;
    for (int row = 1; row <= 12; ++row)
        if (!f_OpenDataFile(row)) return row;
    return 0;
}

// The text the help window shows, line by line.
inline std::string shown_help_text()
{
    std::string all;
    for (const auto& line : vx::gHelpWindow.Form->HelpText.Lines()) all += line + "\n";
    return all;
}

// The help window, the forms, the window layer and the data files given up.
inline void close_help_and_forms()
{
    vx::reset_help_window_state();
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
    vx::reset_datafiles_state();
    UiVisible = false;
    QCoreApplication::processEvents();
}

} // namespace vx::test

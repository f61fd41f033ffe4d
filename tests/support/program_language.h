#pragma once
// Test aid: the program speaks a language (1 German, 2 English) from the
// language files compiled into a program folder, read as the start reads
// them, not the tests' stand-in texts.
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "shell/shell_service.h"
#include "shell/start/startup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <string>

namespace vx::test {

// False where the texts or the start's second step could not be read.
inline bool speak_language(const std::string& folder, int language)
{
    ProgramFolder = folder;
    vx::gTexts.SyntheticMessages = false;
    UserCfg.Sprache.Code = language;
    UiVisible = false;
    return f_ReadTextkonstanten() && f_ProgrammStart0b();
}

} // namespace vx::test

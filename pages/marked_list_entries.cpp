/*
 * Reads the user option and language anew on each call.
 */
#include "pages/marked_list_entries.h"

#include "core/records/working_records.h"
#include "shell/shell_service.h"

bool f_ShowMarkedListEntries() { return UserCfg.AuswahlHerAuchOhneTypen.Code == 2 && f_LanguageGerman(); }

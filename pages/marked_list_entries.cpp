#include "pages/marked_list_entries.h"

#include "core/records/working_records.h"

bool f_ShowMarkedListEntries() { return UserCfg.AuswahlHerAuchOhneTypen.Code == 2 && UserCfg.Sprache.Code == 1; }

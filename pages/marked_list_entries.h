#pragma once
// Whether the selection lists show the entries marked "#" as well: the user
// option for makers without types is on (code 2) and the program language is
// German (code 1).
// (f_ShowMarkedListEntries, declared in the service header.)
#include "pages/pages_service.h"

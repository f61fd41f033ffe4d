#pragma once
// Whether the selection lists show the entries marked "#" as well: the user
// option for makers without types is on (code 2) and the program language is
// German (code 1).
bool f_ShowMarkedListEntries();

#pragma once
// Interim: the one field of the user configuration that the data files and the
// edition files read, until the user-configuration record lands here.
#include "core/values/value_records.h"

struct TUserCfg {
    TAuswahl Sprache{.Kind = 'A', .State = 0, .Code = 1, .Text = {}}; // 1 = DEU
};
inline TUserCfg UserCfg;

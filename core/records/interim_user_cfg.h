#pragma once
// Interim: the fields of the user configuration that the data files, the
// edition files and the texts read, until the user-configuration record lands
// here.
#include "core/values/value_records.h"

struct TUserCfg {
    TAuswahl Sprache{.Kind = 'A', .State = 0, .Code = 1, .Text = {}}; // 1 = DEU, 2 = ENG
    TAuswahl Dialekt{.Kind = 'A', .State = 0, .Code = 1, .Text = {}}; // regional variant 1..3
};
inline TUserCfg UserCfg;

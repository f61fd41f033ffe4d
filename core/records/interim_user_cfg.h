#pragma once
// Interim: the working user configuration, until the working globals of the
// project record land here. Only Sprache is read by the data files and the
// edition files (Code 1..23 in the order of LanguageCodes; 1 = "DEU").
#include "core/records/user_config_records.h"

inline TUserCfg UserCfg;

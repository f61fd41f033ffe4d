#pragma once
// Interim: the three fields of the user configuration that the folder
// routines read (ForceDatSubDirs, AdrUeNaPfad, AdrUeNaFile), until the working
// records with UserCfg are merged; then these reads become UserCfg.<field>.
#include "core/values/value_records.h"

namespace vx {
struct TInterimUserCfgFolders {
    TAuswahlCode ForceDatSubDirs{};  // code 2: create the data subfolders on every access
    TAuswahl AdrUeNaPfad{};          // folder of the address-transfer file
    TAuswahl AdrUeNaFile{};          // name of the address-transfer file
};
inline TInterimUserCfgFolders gInterimUserCfgFolders;
inline void reset_interim_usercfg_folders() { gInterimUserCfgFolders = TInterimUserCfgFolders{}; }
} // namespace vx

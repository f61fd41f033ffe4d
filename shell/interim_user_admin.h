#pragma once
// Interim: the shared user administration as far as the address captions
// read it, until the users and editions of the application shell provide
// it: whether its file exists beside the program, and its three settings
// that replace the user configuration's (language, storage place of the
// addresses, a yes/no switch). Without the file nothing of it is read.
#include "core/values/value_records.h"

namespace vx {
struct TInterimUserAdmin {
    bool FilePresent = false;
    TAuswahl Language{'A', 0, 1, ""};    // list 1110
    TAuswahl AddressStore{'A', 0, 1, ""}; // list 1431
    TAuswahlCode Third{'C', 0, 1};
};
inline TInterimUserAdmin gInterimUserAdmin;
inline void reset_interim_user_admin() { gInterimUserAdmin = TInterimUserAdmin{}; }
} // namespace vx

// True when the user-administration file exists beside the program.
bool f_UserAdminFile();

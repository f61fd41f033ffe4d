#pragma once
// Interim: the user accounts and the login as far as the start-up calls
// them, until they land here under the same names. No user list exists yet:
// a run without "/U" starts as user 0, a "/U" number is never in the list;
// the web-engine modes log in as "AUTO_1". No login is required, so the
// login dialog is never shown.
#include <cstdint>

namespace vx {
struct TInterimLogin {
    int LoginDialogShown = 0; // times the dialog was asked for
};
inline TInterimLogin gInterimLogin;
inline void reset_interim_login() { gInterimLogin = TInterimLogin{}; }
} // namespace vx

// Chooses the current user at start; false stops the start.
bool f_SetCurrentUser();
// A login is required (edition, customer number or user-administration file).
bool f_LoginRequired();
// The language the login dialog answers (0: none).
std::int32_t f_LoginLanguageAnswer();
// Shows the login dialog modally until a user is named or the dialog is
// cancelled; true when cancelled.
bool f_LoginDialogCancelled();

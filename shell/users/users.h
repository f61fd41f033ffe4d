#pragma once
// User accounts. Several people work with one installation; each user has a
// number, a name and a folder "User_<number>" below the CommonUser folder
// that holds his configuration and lists. The users come from one of two
// lists:
//
//   the plain user list "vbx_USR.csv" in the CommonUser folder, kept by the
//   program: one line per user, "n;;00;Aw_User;;;NAME;[n];;;password"; the
//   first line "0;;00;Aw_User;;;$$NeuerBenutzer$$;;;" stands for a new user;
//
//   the user-administration file "vbx_ULNBV_<customer number>.TX$" in the
//   program folder, written by the administration tool and only read here:
//   scrambled lines, first "passwords asked;admin name;admin password", then
//   "active;number;name;password".
//
// The user number is field 1 of a plain line (field 2 of an administration
// line), never the line's position: the folder, "LastUser" and the
// registration all use it. Passwords are never kept in clear: a list field
// holds an Argon2id hash ("$argon2id$...") or nothing; a plain list that
// still holds clear passwords is rewritten with hashes when it is read.
// Typed passwords are compared only through the hash check and wiped after
// it.
#include "core/values/value_records.h"
#include "shell/shell_service.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TUsersState {
    // The current user: value = user number, text = user name.
    TAuswahl CurrentUser{'A', 0, -1, ""};
    std::vector<std::string> UserList;
    bool AdminFlagOfList = false; // the administration file asks for passwords
    std::string AdminName;
    std::string AdminPassword;    // hash, or empty
    TString PasswordInput{};      // the password typed in the login dialog
    // A name the login dialog offers first ("/U", or the last user), while
    // the login decides who the user is.
    std::string PreselectedName;
    // Page 18: the chosen user (value = line index, text = name) and the new name.
    TAuswahl UserPageChoice{'A', 0, 0, ""};
    TString UserPageName{};
    bool UserChanged = true; // a user got a new name (read and cleared by the start page)
    // The user list could not be created at the first start.
    bool UserListCreateFailed = false;
    // Copies of the user configuration's values that the administration file
    // governs, kept in start stage 0a.
    TAuswahl AdrSaveOrtCopy{'A', 0, 1, ""};
    TAuswahlCode MitBenutzerlisteCopy{'C', 0, 1};
    TAuswahl AnwSpracheCopy{'A', 0, 1, ""};
    // Two-letter code of the language the login dialog speaks ("DE": German).
    std::string LoginLanguage2;
    // Cost of the password hash: the interactive limits of the hash library;
    // tests lower them to its minimum.
    unsigned long long HashOpsLimit = 0;
    std::size_t HashMemLimit = 0;
};
inline TUsersState gUsers;
void reset_users_state();

// The password hash of the typed text with the current limits; empty when
// the library fails.
std::string hash_password(const std::string& typed);
// A stored field holds a hash made by hash_password.
bool is_password_hash(const std::string& stored);
// The typed password matches the stored field: an empty field matches only
// an empty password; a hash is checked by the library; a clear text never
// matches.
bool password_matches(const std::string& stored, const std::string& typed);
// Overwrites the text's bytes and empties it.
void wipe_text(std::string& text);
// Sets the hash cost to the library's minimum (tests) or back to its
// interactive limits.
void use_cheapest_password_hash(bool cheapest);
// Whether the name holds a character that shows: one of only blanks, tabs,
// no-break spaces or soft hyphens reads as no name at all.
bool user_name_shows(const std::string& name);
// A name a user may have: with at least one visible character (not only
// blanks, no-break spaces or soft hyphens), and without ";", control
// characters, "/", "\" or "..".
bool user_name_allowed(const std::string& name);
// Names are the same without regard to letter case.
bool same_user_name(const std::string& a, const std::string& b);
// The plain list's line of a new user.
std::string user_list_line(std::int32_t n, const std::string& name);
// The full path of the user-administration file (it may not exist).
std::string user_admin_file_path();
// Scrambled administration file text from plain lines
// "active;number;name;password" after the administrator line; every clear
// password is hashed first. The administration tool writes it.
std::string make_user_admin_file(const std::vector<std::string>& plainLines);
} // namespace vx

inline TAuswahl& CurrentUser = vx::gUsers.CurrentUser;
inline std::vector<std::string>& UserList = vx::gUsers.UserList;
inline bool& AdminFlagOfList = vx::gUsers.AdminFlagOfList;
inline std::string& AdminName = vx::gUsers.AdminName;
inline std::string& AdminPassword = vx::gUsers.AdminPassword;
inline TString& PasswordInput = vx::gUsers.PasswordInput;
inline TAuswahl& UserPageChoice = vx::gUsers.UserPageChoice;
inline TString& UserPageName = vx::gUsers.UserPageName;
inline bool& UserChanged = vx::gUsers.UserChanged;

// Fills UserList from the administration file or the plain list; creates
// the plain list at the first start (false when that fails).
bool f_LoadUserList();
// Chooses the current user at start (stage 0a); false stops the start.
bool f_SetCurrentUser();
// The number of the last user ("LastUser"): 1 when empty, 0 when no number.
std::int32_t P_ReadLocalUser();
void P_WriteLastUser(std::int32_t n);
// Name and password (hash) of the user with the number UserNo.
void P_UserNameAndPassword(std::string& name, std::string& password);
std::string f_UserName();
// 0: UserName (and PasswordInput) are accepted; -1 name wrong, -2 password
// wrong, -3 name or password wrong.
std::int32_t f_CheckLogin();
// UserName and PasswordInput are the administrator pair; sets AdminLoggedIn.
bool f_IsAdminLogin();
// Writes the default configuration into the user's folder when it has none.
void P_EnsureUserCfg();
// Selects UserName in the list, or registers it as a new user.
bool f_AddUser(bool messages, std::int32_t messageId);

// Whether the installation requires a login: edition 160, the configured
// customer number, or the user-administration file.
bool f_LoginRequired();
// The language the installation asks for at login (0: none); with the
// administration file it also sets the login dialog's language.
std::int32_t f_LoginLanguage();
// Keeps the user configuration's values that the administration file
// governs (start stage 0a, after the configuration was read).
void P_KeepUserAdminCopies();

// A start without user interface where a login is required: true when no
// login is needed, in the web-engine modes, or when the user named by "/U"
// has no password (that user becomes the current user).
bool f_LoginWithoutInterface();

// Page 18: renaming users (where a login is required, by the administrator
// only). The choice list holds the user list with each line's index as code.
void P_FillUserChoice();
void P_UserPageChoose();
void P_UserPageName();
void P_RenameUser();

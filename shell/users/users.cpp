#include "shell/users/users.h"
#include "core/ids/action_codes.h"
#include "shell/run/run_mode.h"
#include "shell/shell_service.h"

#include "core/datafiles/data_file_table.h"
#include "core/datafiles/scrambler.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/environment/system_errors.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "platform/system/files.h"
#include "shell/editions/default_program_settings.h"
#include "shell/editions/editions.h"
#include "shell/window/actions.h"
#include "texts/messages/meld_types.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

std::int32_t& UserNo = vx::gUsers.CurrentUser.Code;
std::string& UserName = vx::gUsers.CurrentUser.Text;

const TAuswahl& f_UserAdminLanguage() { return vx::gUsers.AnwSpracheCopy; }
const TAuswahl& f_UserAdminAddressFolder() { return vx::gUsers.AdrSaveOrtCopy; }
bool f_UserAdminSharedList() { return vx::gUsers.MitBenutzerlisteCopy.Code == 2; }

namespace {

constexpr const char* kNewUserLine = "0;;00;Aw_User;;;$$NeuerBenutzer$$;;;";
constexpr const char* kUserListFile = "vbx_USR.csv";
// Lists far beyond what an installation holds are not read.
constexpr std::int64_t kMaxListBytes = 4 * 1024 * 1024;
constexpr std::size_t kMaxListLines = 20000;

bool unattended_user() { return ParameterAutomat == 8 || ParameterAutomat == 9; }

std::string join_fields(const std::vector<std::string>& f)
{
    std::string s;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (i) s += ';';
        s += f[i];
    }
    return s;
}

// "1" and "true" (any case) are true.
bool boolean_text(const std::string& text)
{
    const std::string t = vx::trim_blanks(text);
    return t == "1" || f_SameTextUpper(t, "TRUE");
}

// The user number of a line: field 1 of a plain line, field 2 of an
// administration line; -1 when it is no number.
std::int32_t line_number(const std::string& line)
{
    return f_StrToIntDef(vx::trim_blanks(f_SemiField(line, f_UserAdminFile() ? 2 : 1)), -1);
}

// The name of a line: field 7 of a plain line, field 3 of an administration line.
std::string line_name(const std::string& line) { return f_SemiField(line, f_UserAdminFile() ? 3 : 7); }

// Index of the line (after the first) whose name is the name given; -1 when none.
int find_user_line(const std::string& name)
{
    for (std::size_t i = 1; i < UserList.size(); ++i)
        if (vx::same_user_name(line_name(UserList[i]), name)) return static_cast<int>(i);
    return -1;
}

// The list holds the password hashes and its folder the users' own data:
// whenever the program touches them, they are made the owner's alone (file
// 0600, folder 0700), whatever the umask made them or an older version left.
// A link is never followed, and what belongs to someone else is left alone.
void make_owner_only(const std::string& path, bool folder)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (folder ? O_DIRECTORY : O_NONBLOCK));
    if (fd < 0) return;
    struct stat st{};
    const mode_t wanted = folder ? 0700 : 0600;
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) &&
        (st.st_mode & 07777) != wanted)
        (void)::fchmod(fd, wanted);
    ::close(fd);
}

void tighten_user_list(const std::string& path)
{
    make_owner_only(vx::sys::os_path(path), false);
    make_owner_only(std::filesystem::path(vx::sys::os_path(path)).parent_path().string(), true);
}

bool save_user_list()
{
    std::string text;
    for (const std::string& line : UserList) text += line + "\r\n";
    // The list holds the password hashes: no other local user reads it.
    vx::sys::TWriteOptions options;
    options.OwnerOnly = true;
    const std::string path = f_CommonUserPath(kUserListFile);
    const bool saved = vx::sys::write_file_atomic(path, text, options);
    tighten_user_list(path);
    return saved;
}

// The lines of a list file, trimmed, without empty ones; false when the
// file cannot be read or is too large.
bool read_list_lines(const std::string& path, std::vector<std::string>& lines)
{
    std::string bytes;
    if (!vx::sys::read_file_whole(path, bytes, -1, kMaxListBytes)) return false;
    lines.clear();
    std::size_t start = 0;
    while (start <= bytes.size() && lines.size() < kMaxListLines) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = vx::trim_blanks(std::string_view(bytes).substr(start, end - start));
        if (!line.empty()) lines.push_back(std::move(line));
        if (end >= bytes.size()) break;
        start = end + 1;
    }
    return true;
}

// Replaces a clear password in field n of a line by its hash; true when it did.
bool hash_field(std::string& line, std::size_t n)
{
    std::vector<std::string> f = vx::split_fields(line);
    if (f.size() < n) return false;
    std::string& pw = f[n - 1];
    const std::string clear = vx::trim_blanks(pw);
    if (clear.empty() || vx::is_password_hash(clear)) return false;
    // A failed hash leaves the clear text, which never matches: nobody gets
    // in without a password.
    const std::string hash = vx::hash_password(clear);
    if (hash.empty()) return false;
    pw = hash;
    std::string wiped = clear;
    vx::wipe_text(wiped);
    line = join_fields(f);
    return true;
}

bool load_admin_file()
{
    UserList.clear();
    AdminFlagOfList = false;
    AdminName.clear();
    AdminPassword.clear();
    std::vector<std::string> raw;
    if (!read_list_lines(vx::user_admin_file_path(), raw)) return true;
    int hashed = 0;
    for (std::string line : raw) {
        P_UnscrambleText(line);
        line = vx::trim_blanks(line);
        if (line.empty()) continue;
        if (UserList.empty()) {
            // "passwords asked;name;password" enters the list as "1;0;name;password".
            AdminFlagOfList = boolean_text(f_SemiField(line, 1));
            AdminName = f_SemiField(line, 2);
            AdminPassword = vx::trim_blanks(f_SemiField(line, 3));
            if (!AdminPassword.empty() && !vx::is_password_hash(AdminPassword)) {
                std::string clear = AdminPassword;
                const std::string hash = vx::hash_password(clear);
                if (!hash.empty()) AdminPassword = hash; // else the clear text, which never matches
                vx::wipe_text(clear);
                ++hashed;
            }
            UserList.push_back("1;0;" + AdminName + ";" + AdminPassword);
            continue;
        }
        if (hash_field(line, 4)) ++hashed;
        UserList.push_back(line);
    }
    // The file belongs to the administration tool: clear passwords are only
    // hashed for this run.
    if (hashed > 0) P_Log("f_LoadUserList Benutzerverwaltung ohne Hash: " + std::to_string(hashed));
    return true;
}

} // namespace

namespace vx {

void reset_users_state() { gUsers = TUsersState{}; }

void use_cheapest_password_hash(bool cheapest)
{
    gUsers.HashOpsLimit = cheapest ? crypto_pwhash_OPSLIMIT_MIN : 0;
    gUsers.HashMemLimit = cheapest ? crypto_pwhash_MEMLIMIT_MIN : 0;
}

std::string hash_password(const std::string& typed)
{
    if (sodium_init() < 0) return {};
    const unsigned long long ops = gUsers.HashOpsLimit ? gUsers.HashOpsLimit : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const std::size_t mem = gUsers.HashMemLimit ? gUsers.HashMemLimit : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, typed.data(), typed.size(), ops, mem) != 0) return {};
    return out;
}

bool is_password_hash(const std::string& stored)
{
    return stored.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) == 0 && stored.size() < crypto_pwhash_STRBYTES;
}

bool password_matches(const std::string& stored, const std::string& typed)
{
    const std::string s = trim_blanks(stored);
    if (s.empty()) return typed.empty();
    if (!is_password_hash(s) || sodium_init() < 0) return false;
    return crypto_pwhash_str_verify(s.c_str(), typed.data(), typed.size()) == 0;
}

void wipe_text(std::string& text)
{
    if (!text.empty()) sodium_memzero(text.data(), text.size());
    text.clear();
}

bool user_name_shows(const std::string& name)
{
    // Code points the code page leaves undefined read as blank too.
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > ' ' && u != 0x7F && u != 0xA0 && u != 0xAD && u != 0x81 && u != 0x8D && u != 0x8F && u != 0x90 &&
               u != 0x9D;
    });
}

bool user_name_allowed(const std::string& name)
{
    if (!user_name_shows(name)) return false;
    if (name.find_first_of(";/\\") != std::string::npos || name.find("..") != std::string::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 32 || u == 127;
    });
}

bool same_user_name(const std::string& a, const std::string& b)
{
    return !a.empty() && vx::cp1252_upper(trim_blanks(a)) == vx::cp1252_upper(trim_blanks(b));
}

std::string user_list_line(std::int32_t n, const std::string& name)
{
    const std::string num = std::to_string(n);
    return num + ";;00;Aw_User;;;" + name + ";[" + num + "];;";
}

std::string user_admin_file_path()
{
    // The customer number becomes part of a file name: only letters and digits.
    const std::string& no = gEdition.CustomerNo;
    const bool plain = std::all_of(no.begin(), no.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    if (!plain || no.size() > 32) return {};
    return f_ProgramPath(std::string(DataFileTable[22].Name) + "_" + no + std::string(DataFileTable[22].DataExt));
}

std::string make_user_admin_file(const std::vector<std::string>& plainLines)
{
    std::string out;
    bool first = true;
    for (const std::string& raw : plainLines) {
        std::string line = trim_blanks(raw);
        if (line.empty()) continue;
        const std::size_t n = first ? 3 : 4;
        const std::string pw = trim_blanks(f_SemiField(line, int(n)));
        if (!pw.empty() && !is_password_hash(pw) && !hash_field(line, n)) return {};
        first = false;
        P_ScrambleText(line, '\0');
        out += line + "\r\n";
    }
    return out;
}

} // namespace vx

// ---- lists --------------------------------------------------------------------------

bool f_UserAdminFile()
{
    const std::string path = vx::user_admin_file_path();
    return !path.empty() && vx::sys::is_file(path);
}

bool f_LoadUserList()
{
    vx::gUsers.UserListCreateFailed = false;
    if (f_UserAdminFile()) return load_admin_file();
    const std::string path = f_CommonUserPath(kUserListFile);
    if (vx::sys::is_file(path)) {
        tighten_user_list(path);
        std::vector<std::string> lines;
        if (!read_list_lines(path, lines)) return false;
        UserList = std::move(lines);
        int hashed = 0;
        for (std::size_t i = 1; i < UserList.size(); ++i)
            if (hash_field(UserList[i], 11)) ++hashed;
        if (hashed > 0) {
            const bool saved = save_user_list();
            P_Log("f_LoadUserList Kennw\xF6rter verschl\xFCsselt: " + std::to_string(hashed) +
                  (saved ? "" : " (Liste nicht gespeichert)"));
        }
        return true;
    }
    UserList.assign(1, kNewUserLine);
    if (save_user_list()) return true;
    vx::gUsers.UserListCreateFailed = true;
    P_SystemError(4, 35, path);
    return false;
}

namespace {
// The switch "/U" stands among the start parameters with nothing after it.
bool user_switch_without_number()
{
    for (int i = 1; i <= 15; ++i) {
        const std::string& slot = ParamTable[i];
        if (slot.size() < 2 || (slot[0] == '/' && (vx::sys::is_file(slot) || vx::sys::is_folder(slot)))) continue;
        if ((slot[1] == 'U' || slot[1] == 'u') && slot[0] == '/') return vx::trim_blanks(slot.substr(2)).empty();
    }
    return false;
}
} // namespace

bool f_SetCurrentUser()
{
    if (unattended_user()) {
        UserNo = 1;
        UserName = "AUTO_1";
        return true;
    }
    UserNo = 0;
    UserName.clear();
    if (!f_LoadUserList()) return false;
    const std::string param = f_ParamValue("/U");
    const bool login = f_LoginRequired();
    if (f_UserAdminFile()) {
        UserNo = -1;
        // "/U" only names the user the login dialog offers first.
        const std::int32_t n = f_StrToIntDef(param, 0);
        for (std::size_t i = 1; n >= 1 && i < UserList.size(); ++i)
            if (line_number(UserList[i]) == n) vx::gUsers.PreselectedName = f_SemiField(UserList[i], 3);
        return true;
    }
    // "/U" without a number names no user of the list: the start stops as
    // for a number that is not in it, rather than go on as another user.
    if (param.empty() && user_switch_without_number()) return false;
    if (param.empty()) {
        UserNo = P_ReadLocalUser();
        const std::string name = f_UserName();
        if (login) {
            vx::gUsers.PreselectedName = UserNo > 0 ? name : "";
            UserNo = 0;
        } else {
            UserName = name;
        }
        return true;
    }
    const std::int32_t n = f_StrToIntDef(param, 0);
    if (n < 1) return false;
    for (std::size_t i = 1; i < UserList.size(); ++i) {
        if (line_number(UserList[i]) != n) continue;
        if (login) {
            vx::gUsers.PreselectedName = f_SemiField(UserList[i], 7);
        } else {
            UserNo = n;
            UserName = f_SemiField(UserList[i], 7);
        }
        return true;
    }
    return false;
}

std::int32_t P_ReadLocalUser()
{
    const std::string text = f_GetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "LastUser");
    P_Log("P_ReadLocalUser=" + text);
    const std::int32_t n = text.empty() ? 1 : f_StrToIntDef(vx::trim_blanks(text), 0);
    P_Log("P_ReadLocalUser Zahl=" + std::to_string(n));
    return n;
}

void P_WriteLastUser(std::int32_t n)
{
    if (!f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "LastUser", std::to_string(n)))
        P_SystemError(2, 21, "SOFTWARE\\Tolm\\vorbex\\LastUser " + std::to_string(n));
}

void P_UserNameAndPassword(std::string& name, std::string& password)
{
    name.clear();
    password.clear();
    if (unattended_user()) {
        name = "AUTO_1";
        return;
    }
    if (UserList.empty() || UserNo < 0) return;
    const bool admin = f_UserAdminFile();
    for (const std::string& line : UserList) {
        if (line_number(line) != UserNo) continue;
        if (admin) {
            if (!boolean_text(f_SemiField(line, 1))) return;
            name = f_SemiField(line, 3);
            password = vx::trim_blanks(f_SemiField(line, 4));
        } else {
            name = f_SemiField(line, 7);
            password = vx::trim_blanks(f_SemiField(line, 11));
        }
        return;
    }
    if (!admin) UserNo = 0;
}

std::string f_UserName()
{
    std::string name, password;
    P_UserNameAndPassword(name, password);
    return name;
}

bool f_IsAdminLogin()
{
    AdminLoggedIn = f_UserAdminFile() && !AdminName.empty() && vx::same_user_name(UserName, AdminName) &&
                    vx::password_matches(AdminPassword, PasswordInput.Text);
    return AdminLoggedIn;
}

std::int32_t f_CheckLogin()
{
    // Nobody logs in by an empty name or one of blanks only, on any road.
    if (!vx::user_name_allowed(UserName)) return -1;
    if (!f_LoginRequired()) return 0;
    if (f_UserAdminFile()) AdminLoggedIn = false;
    const int line = find_user_line(UserName);
    if (f_UserAdminFile()) {
        if (f_IsAdminLogin()) return 0;
        const bool active = line > 0 && boolean_text(f_SemiField(UserList[std::size_t(line)], 1));
        if (!AdminFlagOfList) return active ? 0 : -1;
        if (active)
            return vx::password_matches(f_SemiField(UserList[std::size_t(line)], 4), PasswordInput.Text) ? 0 : -2;
        // An unknown name: the answer tells whether the password was wrong too.
        if (vx::same_user_name(UserName, AdminName)) return -2;
        return vx::password_matches(AdminPassword, PasswordInput.Text) ? -1 : -3;
    }
    if (line < 0) return -1;
    return vx::password_matches(f_SemiField(UserList[std::size_t(line)], 11), PasswordInput.Text) ? 0 : -1;
}

void P_EnsureUserCfg()
{
    if (vx::sys::is_file(f_UserPath("vbx_USR.cfg"))) return;
    // A new user's settings start in the language the program speaks now
    // (the start parameter's, the one chosen on the start page), which the
    // defaults would turn back to the first.
    const TAuswahl language = UserCfg.Sprache, dialect = UserCfg.Dialekt;
    P_DefaultProgramSettings();
    if (language.Code >= 1 && language.Code <= kLanguageCount) {
        UserCfg.Sprache = language;
        UserCfg.Dialekt = dialect;
    }
    P_AktiviereAktion(action_code::SaveUserConfig);
}

bool f_AddUser(bool messages, std::int32_t /*messageId*/)
{
    if (f_UserAdminFile()) {
        P_EnsureUserCfg();
        return true;
    }
    UserName = vx::cp1252_upper(UserName);
    if (!vx::user_name_allowed(UserName)) {
        if (messages) f_MeldOK(mkError, "", 30910);
        return false;
    }
    const int line = find_user_line(UserName);
    if (line > 0) {
        UserNo = line_number(UserList[std::size_t(line)]);
        P_EnsureUserCfg();
        return true;
    }
    // Where a login is required only the administrator registers users.
    if (f_LoginRequired() && !AdminLoggedIn) return false;
    // The smallest free number, its line kept in the order of the numbers.
    std::vector<std::int32_t> used;
    for (const std::string& l : UserList) used.push_back(line_number(l));
    std::int32_t n = 1;
    while (std::find(used.begin(), used.end(), n) != used.end()) ++n;
    std::size_t at = 1;
    while (at < UserList.size() && line_number(UserList[at]) < n) ++at;
    if (UserList.empty()) UserList.push_back(kNewUserLine);
    at = std::clamp<std::size_t>(at, 1, UserList.size());
    UserList.insert(UserList.begin() + static_cast<std::ptrdiff_t>(at), vx::user_list_line(n, UserName));
    UserNo = n;
    const bool saved = save_user_list();
    P_EnsureUserCfg();
    return saved;
}

// ---- login ----------------------------------------------------------------------------

bool f_LoginRequired()
{
    const vx::TEditionState& e = vx::gEdition;
    return f_Edition160() || (!e.LoginCustomerNo.empty() && e.CustomerNo == e.LoginCustomerNo) ||
           f_UserAdminFile();
}

std::int32_t f_LoginLanguage()
{
    if (!f_UserAdminFile()) {
        const vx::TEditionState& e = vx::gEdition;
        return f_Edition160() || (!e.LoginCustomerNo.empty() && e.CustomerNo == e.LoginCustomerNo) ? 1 : 0;
    }
    const std::int32_t n = vx::gUsers.AnwSpracheCopy.Code;
    if (n >= 1 && n <= kLanguageCount) vx::gUsers.LoginLanguage2 = std::string(LanguageCodes[n].substr(0, 2));
    return n;
}

void P_KeepUserAdminCopies()
{
    if (!f_UserAdminFile()) return;
    vx::gUsers.AdrSaveOrtCopy = UserCfg.AdrSaveOrt;
    vx::gUsers.MitBenutzerlisteCopy = UserCfg.MitBenutzerliste;
    vx::gUsers.AnwSpracheCopy = UserCfg.AnwSprache;
}

bool f_LoginWithoutInterface()
{
    if (!f_LoginRequired() || unattended_user()) return true;
    const std::string& name = vx::gUsers.PreselectedName;
    const int line = vx::user_name_allowed(name) ? find_user_line(name) : -1;
    if (line < 1) return false;
    const std::string& l = UserList[std::size_t(line)];
    if (!vx::user_name_allowed(line_name(l))) return false;
    const bool admin = f_UserAdminFile();
    if (admin && !boolean_text(f_SemiField(l, 1))) return false;
    if (!vx::trim_blanks(f_SemiField(l, admin ? 4 : 11)).empty()) return false;
    UserNo = line_number(l);
    UserName = line_name(l);
    return true;
}

// ---- page 18 ----------------------------------------------------------------------------

void P_FillUserChoice()
{
    // The page chooses a line of the list: each entry's code is its index,
    // which equals the user number only while the numbers have no gaps.
    AwWorkList = UserList;
    for (std::size_t i = 0; i < AwWorkList.size(); ++i) {
        std::string& line = AwWorkList[i];
        const std::size_t semi = line.find(';');
        line = std::to_string(i) + (semi == std::string::npos ? std::string(";") : line.substr(semi));
    }
}

void P_UserPageChoose()
{
    const std::int32_t i = UserPageChoice.Code;
    if (i >= 0 && static_cast<std::size_t>(i) < UserList.size()) UserPageChoice.Text = f_SemiField(UserList[std::size_t(i)], 7);
    UserPageName.Text = vx::cp1252_upper(UserPageChoice.Text);
}

void P_UserPageName() { UserPageName.Text = vx::cp1252_upper(UserPageName.Text); }

void P_RenameUser()
{
    const std::string name = vx::trim_blanks(UserPageName.Text);
    const std::int32_t i = UserPageChoice.Code;
    // Where a login is required only the administrator renames users.
    const bool allowed = !f_LoginRequired() || AdminLoggedIn;
    if (allowed && !name.empty() && name != UserPageChoice.Text && vx::user_name_allowed(name) && i >= 1 &&
        static_cast<std::size_t>(i) < UserList.size() && find_user_line(name) < 0) {
        std::vector<std::string> f = vx::split_fields(UserList[std::size_t(i)]);
        if (f.size() < 7) f.resize(7);
        f[6] = name;
        UserList[std::size_t(i)] = join_fields(f);
        UserPageChoice.Text = name;
        (void)save_user_list(); // a failure leaves the new name in memory only
    }
    UserChanged = true;
}

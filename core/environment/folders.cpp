#include "core/environment/folders.h"

#include "core/base/cp1252.h"
#include "core/context/core_context.h"
#include "core/environment/user_folders.h"

#include "core/environment/environment_state.h"
#include "core/environment/settings.h"
#include "core/environment/system_errors.h"
#include "core/records/working_records.h"
#include "platform/ini/ini_file.h"
#include "platform/registry/registry.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "platform/system/xdg_folders.h"
#include "texts/texts_service.h"

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

bool is_sep(char c) { return c == '/' || c == '\\'; }

std::string trim_blanks(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return s.substr(a, b - a);
}

// Replaces the first occurrence of the macro, letter case ignored.
void replace_first_nocase(std::string& text, const std::string& macro, const std::string& value)
{
    const std::string t = vx::ini::fold_case(text);
    const std::size_t at = t.find(vx::ini::fold_case(macro));
    if (at != std::string::npos) text.replace(at, macro.size(), value);
}

struct TFolderMacro {
    const char* Macro;
    int Entry;  // text-table entry of the subfolder name
};

// Data-subfolder macros in the order of their expansion and creation.
constexpr TFolderMacro kSubfolderMacros[] = {
    {"$$FIRMA$$", 632}, {"$$NOTIZ$$", 633},  {"$$PROJEKT$$", 634}, {"$$SCHORN$$", 635},
    {"$$TEXT$$", 637},  {"$$VERBST$$", 638}, {"$$WERZ$$", 639},    {"$$RUB$$", 636},
};

std::string subfolder_text(int entry)
{
    return vx::text1(entry);
}

} // namespace

void P_SetProgramFolder()
{
    ProgramFolder = f_ExeFolder();
}

std::string f_ExeFolder()
{
    return vx::sys::program_folder();
}

std::string f_NoTrailingBackslash(const std::string& path)
{
    std::string p = path;
    while (!p.empty() && is_sep(p.back())) p.pop_back();
    // The root folder keeps its one separator (it is the whole drive).
    if (p.empty() && !path.empty() && path[0] == '/') p = "/";
    return p;
}

std::string f_WithTrailingBackslash(const std::string& path)
{
    if (path.empty()) return path;
    std::string p = f_NoTrailingBackslash(path);
    if (p.empty() || !is_sep(p.back())) p += '/';
    return p;
}

std::string f_JoinPath(const std::string& folder, const std::string& name)
{
    const std::string f = trim_blanks(folder);
    std::string r = f.empty() ? name : f_WithTrailingBackslash(f) + name;
    return f_NoTrailingBackslash(r);
}

std::string f_ProgramPath(const std::string& name)
{
    return f_JoinPath(ProgramFolder, name);
}

namespace vx {
namespace {
// A run that names its own registry file (VX_REGISTRY_FILE, tests) keeps its
// settings file and user folders beside it, apart from every other run.
std::string own_store_folder()
{
    const std::string registry = sys::get_env("VX_REGISTRY_FILE");
    const std::size_t cut = registry.find_last_of('/');
    return cut == std::string::npos ? std::string() : registry.substr(0, cut);
}
} // namespace

std::string settings_folder_file(const std::string& name)
{
    const std::string own = own_store_folder();
    return f_JoinPath(own.empty() ? sys::xdg_folder("XDG_CONFIG_HOME", ".config") : own, name);
}

std::string user_data_path(const std::string& name)
{
    const std::string own = own_store_folder();
    return f_JoinPath(own.empty() ? sys::xdg_folder("XDG_DATA_HOME", ".local/share") : own, name);
}

std::string user_state_path(const std::string& name)
{
    const std::string own = own_store_folder();
    const std::string folder = own.empty() ? sys::xdg_folder("XDG_STATE_HOME", ".local/state") : own;
    // Without a home there is no place of the user's: nothing, rather than
    // a name relative to wherever the run was started.
    return folder.empty() ? std::string() : f_JoinPath(folder, name);
}

std::string program_file_any_case(const std::string& name)
{
    // Names with wildcard characters are taken as they stand.
    if (name.find_first_of("*?/\\") == std::string::npos) {
        const std::string found = sys::first_match(ProgramFolder, name);
        if (!found.empty()) return f_ProgramPath(found);
    }
    return f_ProgramPath(name);
}
} // namespace vx

std::string f_ProgramPathDefault(const std::string& name)
{
    return f_ProgramPath(name);
}

std::string f_ExpandFolderMacros(const std::string& text)
{
    std::string r = text;
    std::string prog = ProgramFolder;
    while (!prog.empty() && is_sep(prog.back())) prog.pop_back();
    replace_first_nocase(r, "$$PROG$$", prog);
    std::string data = subfolder_text(631);
    replace_first_nocase(r, "$$DATEN$$", data.empty() ? std::string("DATA") : data);
    // The order of expansion: FIRMA, NOTIZ, PROJEKT, SCHORN, TEXT, VERBST, WERZ, RUB.
    for (const TFolderMacro& m : kSubfolderMacros) replace_first_nocase(r, m.Macro, subfolder_text(m.Entry));
    return r;
}

std::string f_PathInFolder(const std::string& folder, const std::string& name)
{
    try {
        const std::string f = f_JoinPath(f_ExpandFolderMacros(folder), "");
        if (vx::sys::is_folder(f) || vx::sys::create_folders(f)) return f_JoinPath(f, name);
    } catch (...) {
    }
    return {};
}

std::string f_PathInUserFolder(const std::string& folder, const std::string& name)
{
    return f_PathInFolder(folder, name);
}

std::string f_CommonUserPath(const std::string& name)
{
    std::string value = f_GetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "CommonUser");
    bool useDefault = value.empty();
    if (!value.empty()) {
        // A configured folder that cannot be reached (a network share that is
        // away for a moment) is replaced by the default for this run only: the
        // setting stays, so the next run finds the user's data where it was.
        if (value == vx::gEnvironment.CommonUserUnreachable) {
            useDefault = true;
        } else if (!vx::sys::is_folder(f_ExpandFolderMacros(value))) {
            P_SystemError(3, 13, f_ExpandFolderMacros(value));
            vx::gEnvironment.CommonUserUnreachable = value;
            useDefault = true;
        }
    }
    if (useDefault) {
        const bool wasEmpty = value.empty();
        value = vx::user_data_path("Vorbex User");
        if (wasEmpty) f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "CommonUser", value);
    }
    std::string result = f_PathInUserFolder(value, name);
    if (result.empty()) P_FolderErrorExit(value, name);
    return result;
}

std::string f_CommonDataPath(const std::string& name, bool expandName)
{
    std::string value = f_GetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "CommonData");
    if (value.empty() || value.find("$$") != std::string::npos) {
        // The folder is named once, in the language of that moment, and kept
        // expanded: a later language must not open a second data folder.
        // Before the texts are read it has no name yet: nothing is stored
        // or made then.
        value = f_ExpandFolderMacros(value.empty() ? vx::user_data_path("Vorbex $$DATEN$$") : value);
        if (subfolder_text(631).empty()) return f_JoinPath(value, expandName ? f_ExpandFolderMacros(name) : name);
        f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "CommonData", value);
    }
    const std::string n = expandName ? f_ExpandFolderMacros(name) : name;
    vx::sys::create_folders(value);
    if (UserCfg.ForceDatSubDirs.Code == 2) f_CreateDataSubfolders(value);
    std::string result = f_JoinPath(value, n);
    if (result.empty()) P_FolderErrorExit(value, n);
    return result;
}

std::string f_UserPath(const std::string& name)
{
    const std::int32_t n = vx::gCoreContext.userNo() < 0 ? 0 : vx::gCoreContext.userNo();
    const std::string userFolder = f_CommonUserPath("User_" + std::to_string(n));
    return f_PathInFolder(userFolder, name);
}

std::string f_FirmaPath(const std::string& name)
{
    return f_JoinPath(f_CommonDataPath("$$FIRMA$$", true), name);
}

std::string f_OemPath(const std::string& name)
{
    // The edition folder an edition ships lies in the program folder, which
    // is read-only; what the user adds lies in his data folder and comes
    // first. Neither is made here: an edition without data has no folder.
    const std::string added = vx::user_data_path("Vorbex OEM");
    const std::string shipped = f_ProgramPath("Vorbex OEM");
    for (const std::string& folder : {added, shipped}) {
        const std::string path = f_JoinPath(folder, name);
        if (vx::sys::is_file(path) || vx::sys::is_folder(path)) return path;
    }
    return f_JoinPath(added, name);
}

std::string f_AutoSaveFileName(std::int32_t n)
{
    return f_JoinTexts({f_UserPath(vx::text1(889)), " ", std::to_string(n), ".", "vbq"});
}

std::string f_ConfiguredFilePath()
{
    return f_JoinPath(UserCfg.AdrUeNaPfad.Text, UserCfg.AdrUeNaFile.Text);
}

bool f_CreateDataSubfolders(const std::string& base)
{
    bool any = false;
    try {
        for (const TFolderMacro& m : kSubfolderMacros) {
            const std::string sub = subfolder_text(m.Entry);
            if (sub.empty()) continue;
            if (vx::sys::create_folders(f_JoinPath(base, sub))) any = true;
        }
    } catch (...) {
    }
    return any;
}

bool f_UserCanWriteToPath(const std::string& folder)
{
    // The file system is asked, nothing is created: a test file would change
    // the folder (its modification time, and a file of the test's name that
    // stood there before), and the program folder is never written. The
    // effective user's rights decide, as for the files the program writes,
    // and a folder on a read-only mount is not writable whatever its rights.
    try {
        const std::string path = vx::sys::os_path(f_JoinPath(folder, ""));
        struct stat st {};
        if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
        struct statvfs fs {};
        return ::statvfs(path.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY) == 0;
    } catch (...) {
        return false;
    }
}

void P_FolderErrorExit(const std::string& folder, const std::string& fileName)
{
    const std::string t = vx::gCoreContext.programTitle(0);
    const std::string crlf = "\r\n";
    // \xFC: u-umlaut in CP1252.
    std::string text = folder + crlf + std::string(44, '_') + crlf + crlf + t +
                       " kann diesen Ordner nicht anlegen bzw." + crlf + "die Datei " + fileName +
                       " nicht dort speichern." + crlf +
                       "Bitte \xFC"
                       "berpr\xFC"
                       "fen Sie, ob Sie \xFC"
                       "ber ausreichende Rechte" +
                       crlf + "verf\xFCgen und setzen Sie sich gegebenenfalls mit Ihrem" + crlf +
                       "System-Administrator in Verbindung." + crlf + crlf + t +
                       " cannot create this directory or" + crlf + "cannot save the file " + fileName +
                       " there." + crlf + "Please check if you have permission to create the" + crlf +
                       "directory and contact your system administrator.";
    // Without a window the reason goes to the error output: a start that
    // ends here never ends without saying why.
    if (vx::gCoreContext.uiVisible()) {
        vx::sys::message_box("", text);
    } else {
        std::erase(text, '\r');
        std::fprintf(stderr, "%s\n", vx::cp1252_to_utf8(text).c_str());
        std::fflush(stderr);
    }
    if (!vx::gCoreContext.mainFormExists()) vx::sys::terminate_process(1);
    vx::gCoreContext.closeMainForm();
}

bool f_OpenPdf(const std::string& path)
{
    if (!vx::sys::is_file(path)) return false;
    // The viewer gets the path as its one argument; no shell sees it.
    return vx::sys::open_document(path);
}

namespace vx {

std::string common_user_folder_quiet()
{
    const std::string value = f_GetSetting(HKEY_CURRENT_USER, kVorbexKey, "CommonUser");
    if (!value.empty() && value != gEnvironment.CommonUserUnreachable) {
        const std::string folder = f_ExpandFolderMacros(value);
        if (sys::is_folder(folder)) return f_JoinPath(folder, "");
    }
    return f_ProgramPathDefault("Vorbex User");
}

bool is_program_folder(const std::string& folder)
{
    const std::string here = sys::canonical_path(f_NoTrailingBackslash(folder));
    return !here.empty() && here == sys::canonical_path(f_NoTrailingBackslash(ProgramFolder));
}

std::string derived_file_path(const std::string& source, const std::string& extension)
{
    const std::size_t cut = source.find_last_of("/\\");
    const std::string folder = cut == std::string::npos ? std::string(".") : source.substr(0, cut + 1);
    std::string name = cut == std::string::npos ? source : source.substr(cut + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    name += extension;
    const std::string here = sys::canonical_path(folder);
    if (!here.empty() && !is_program_folder(here) && ::access(sys::os_path(here).c_str(), W_OK) == 0)
        return f_JoinPath(here, name);
    return f_UserPath(name);
}

} // namespace vx

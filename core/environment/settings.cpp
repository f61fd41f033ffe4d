/*
 * Keeps named settings in an ini file and the registry, and decides at start which file is used.
 * f_GetSetting asks the file first, then P_SettingFromRegistry, and writes what it found back to
 * the file; f_SetSetting writes the file and then the registry. Both reach the file through
 * settings_file, which depends on the globals SharedSettingsMode, AdminLoggedIn and SettingsPath,
 * so P_InitSettingsFile has to run before settings are read in the shared mode. Outside that mode
 * each access prepares the user's file again, and once StartupPrepared is set this also stamps it.
 */
#include "core/environment/settings.h"

#include "core/context/core_context.h"
#include "core/environment/folders.h"
#include "core/environment/user_folders.h"
#include "core/environment/program_version.h"
#include "core/environment/system_errors.h"
#include "platform/ini/ini_file.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "core/text/text_helpers.h"

#include <ctime>
#include <stdexcept>

namespace {

using vx::trim_blanks;

bool registry_reserved_for_admin()
{
    return SharedSettingsMode && !AdminLoggedIn;
}

// The settings file of a read or write: the one chosen at start in the shared
// mode (or for the administrator), else the user's "Tolm.ini", prepared
// afresh.
std::string settings_file()
{
    // SettingsPath is used as it stands, without preparing or stamping. If it is empty, reads
    // return an empty string and writes return false.
    if (SharedSettingsMode || AdminLoggedIn) return SettingsPath;
    return f_PrepareSettingsFile("Tolm.ini");
}

void write_or_throw(const std::string& file, const std::string& key, const std::string& value)
{
    // Thrown rather than returned so that the callers of stamp can choose: f_PrepareSettingsFile
    // turns it into its error report, P_StampSettingsFile passes it on.
    if (!vx::ini::write_value(file, vx::kSettingsSection, key, value))
        throw std::runtime_error("settings file cannot be written: " + file);
}

// "Created"/"CreatedBy" for a new file, "Modified"/"ModifiedBy" for an
// existing one.
void stamp(const std::string& path)
{
    // Taken once before the first write, since that write may create the file and the second pair
    // of names would then no longer fit the first.
    const bool existed = vx::sys::is_file(path);
    const std::string now = vx::settings_stamp_now();
    const std::string title = vx::gCoreContext.programTitle(0);
    write_or_throw(path, existed ? "Modified" : "Created", now);
    write_or_throw(path, existed ? "ModifiedBy" : "CreatedBy", title);
}

std::string parent_of(const std::string& path)
{
    // Either slash separates. "/home/u/Tolm.ini" gives "/home/u", "/Tolm.ini" keeps the root "/",
    // and a bare name gives an empty string.
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut == 0 ? 1 : cut);
}

} // namespace

namespace vx {

std::string settings_stamp_now()
{
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

} // namespace vx

std::string f_SettingsRead(const std::string& section, const std::string& key)
{
    try {
        const std::string file = settings_file();
        if (file.empty()) return {};
        return vx::ini::read_string(file, section, key, "");
    } catch (...) {
        return {};
    }
}

bool f_SettingsWrite(const std::string& section, const std::string& key, const std::string& value)
{
    try {
        const std::string file = settings_file();
        if (file.empty()) return false;
        // A blank name has nothing to store and counts as success, but only after the file itself
        // could be determined.
        if (trim_blanks(key).empty()) return true;
        return vx::ini::write_value(file, section, key, value);
    } catch (...) {
        return false;
    }
}

std::string f_GetSetting(HKEY root, const std::string& key, const std::string& name)
{
    std::string value = f_SettingsRead(vx::kSettingsSection, name);
    if (!value.empty()) return value;
    value = P_SettingFromRegistry(root, key, name);
    // The entry is created even for an empty value: the file lists every
    // setting the program asked for.
    f_SettingsWrite(vx::kSettingsSection, name, value);
    return value;
}

std::string P_SettingFromRegistry(HKEY root, const std::string& key, const std::string& name)
{
    std::string value;
    if (!(SharedSettingsMode || AdminLoggedIn)) value = f_RegReadString(root, key, name);
    const std::string fileValue = f_SettingsRead(vx::kSettingsSection, name);
    // The file fills the registry, under HKEY_CURRENT_USER and kVorbexKey whatever root and key
    // were passed. f_GetSetting comes here only after finding the file value empty, so this step
    // matters mainly for direct calls.
    if (value.empty() && !fileValue.empty()) {
        value = fileValue;
        f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, name, value);
    }
    if (fileValue.empty()) f_SettingsWrite(vx::kSettingsSection, name, value);
    return value;
}

bool f_SetSetting(HKEY root, const std::string& key, const std::string& name, const std::string& value)
{
    // An empty value is written to the file too: a setting cleared by the
    // user must read back empty instead of its old file value.
    bool result = f_SettingsWrite(vx::kSettingsSection, name, value);
    if (registry_reserved_for_admin()) return result;
    // With root, key and name all given, the result is that of the registry write and replaces the
    // file's result.
    if (root != 0 && !key.empty() && !name.empty()) result = f_RegWriteString(root, key, name, value);
    return result;
}

std::string f_RegReadString(HKEY root, const std::string& key, const std::string& name)
{
    if (root == 0 || key.empty() || name.empty()) return {};
    std::string value;
    if (!vx::registry::read_string(root, key, name, value)) return {};
    return value;
}

bool f_RegWriteString(HKEY root, const std::string& key, const std::string& name, const std::string& value)
{
    if (registry_reserved_for_admin() || root == 0 || key.empty() || name.empty()) return false;
    if (!vx::registry::write_string(root, key, name, value)) return false;
    return f_RegReadString(root, key, name) == value;
}

bool f_RegistryWritable(HKEY root)
{
    if (registry_reserved_for_admin()) return false;
    // Not probed but decided by the system code: 5 is Windows XP, while Linux has 22 and so gets
    // false.
    if (root == HKEY_LOCAL_MACHINE) return f_WindowsVersionCode() <= 5;
    if (root == 0) return false;
    const std::string now = vx::settings_stamp_now();
    // Other roots are tested by a real write: the current time is stored under "CheckWrite" and
    // must read back unchanged. The test entry stays in the registry.
    if (!vx::registry::write_string(root, vx::kVorbexKey, "CheckWrite", now)) return false;
    std::string back;
    vx::registry::read_string(root, vx::kVorbexKey, "CheckWrite", back);
    return !now.empty() && !back.empty() && now == back;
}

bool f_RegistryWritableHKCU()
{
    return f_RegistryWritable(HKEY_CURRENT_USER);
}

std::string f_PrepareSettingsFile(const std::string& fileName)
{
    const std::string path = vx::settings_folder_file(fileName);
    f_RegWriteString(HKEY_CURRENT_USER, vx::kTolmKey, "TolmIni", path);
    // The user's configuration folder may not exist yet on a fresh account.
    if (!path.empty()) vx::sys::create_folders(vx::settings_folder_file(""));
    if (!StartupPrepared) return path;
    bool ok = !path.empty();
    if (ok) {
        try {
            f_RegWriteString(HKEY_CURRENT_USER, vx::kTolmKey, "TolmDir", vx::settings_folder_file(""));
            vx::sys::create_folders(vx::settings_folder_file(""));
            // The stamp doubles as the write test: an unwritable file throws here, and the
            // function then reports the error and returns an empty path.
            stamp(path);
        } catch (...) {
            ok = false;
        }
    }
    if (ok) return path;
    // The program goes on without a settings file. The failure is reported
    // once per run: a settings read never ends the process, and the many
    // accesses that follow do not repeat the box.
    if (!vx::gEnvironment.SettingsFileErrorReported) {
        vx::gEnvironment.SettingsFileErrorReported = true;
        const std::string arg = path.empty() ? std::string("TOLM.INI") : path;
        // Kind 4 is shown even when ShowSystemErrors is off, kind 3 only when it is on.
        if (f_IsVistaOrLater()) P_SystemError(4, 40, arg);
        else P_SystemError(3, 41, arg);
    }
    return {};
}

void P_StampSettingsFile(const std::string& fileName)
{
    const std::string path = vx::settings_folder_file(fileName);
    vx::sys::create_folders(parent_of(path));
    stamp(path);
}

void P_InitSettingsFile()
{
    try {
        SettingsPath = vx::settings_folder_file("Tolm.ini");
        const std::string value = f_ParamValue("/Q");
        if (value.empty() && !SharedSettingsMode) return;
        SharedSettingsMode = true;
        // The value must occur as one run inside the digit string: "3" and "45" do, "10" does not
        // and is tried as a file name below. Empty is excluded first because find would report it
        // at position 0. Digits and "Q" keep the standard path set above.
        const bool digitsOrQ =
            (!value.empty() && std::string("0123456789").find(value) != std::string::npos) || value == "Q";
        if (!digitsOrQ) {
            std::string chosen;
            // The first existing file wins: the value as a path, then as a name in the settings
            // folder, then the fixed file server name.
            for (const std::string& candidate :
                 {value, vx::settings_folder_file(value), vx::settings_folder_file("FileserverTolm.ini")}) {
                if (!candidate.empty() && vx::sys::is_file(candidate)) {
                    chosen = candidate;
                    break;
                }
            }
            SettingsPath = chosen.empty() ? f_PrepareSettingsFile("Tolm.ini") : chosen;
        }
        if (!vx::sys::is_file(SettingsPath)) P_StampSettingsFile("Tolm.ini");
    } catch (...) {
        // Any failure falls back to the user's standard file. A second failure while stamping is
        // swallowed so that the start continues.
        SettingsPath = f_PrepareSettingsFile("Tolm.ini");
        try {
            if (!vx::sys::is_file(SettingsPath)) P_StampSettingsFile("Tolm.ini");
        } catch (...) {
        }
    }
}

std::string f_ParamValue(const std::string& prefix)
{
    if (prefix.empty()) return {};
    const std::string want = vx::ini::fold_case(prefix);
    for (int i = 1; i <= 15; ++i) {
        const std::string& slot = ParamTable[i];
        // The length check comes first so that a slot shorter than the prefix is never compared.
        // For prefix "/Q" the slot "/qServer.ini" yields "Server.ini"; a bare "/Q" yields an empty
        // string, just like a missing switch.
        if (slot.empty() || slot.size() < prefix.size()) continue;
        // A Linux path ("/home/...", "/keep/a.vbq") is never a switch.
        if (slot[0] == '/' && (vx::sys::is_file(slot) || vx::sys::is_folder(slot))) continue;
        if (vx::ini::fold_case(slot.substr(0, prefix.size())) == want)
            return trim_blanks(slot.substr(prefix.size()));
    }
    return {};
}

std::string f_WinDir()
{
    return vx::sys::get_env("windir");
}

bool f_IsVistaOrLater()
{
    return f_WindowsVersionCode() > 7;
}


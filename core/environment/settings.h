#pragma once
// The settings store. A setting is a named string kept in two stores at once:
// the settings file "Tolm.ini" in the user's configuration folder
// (section "Vorbex", key = the setting's name) and the registry store (as a
// rule HKEY_CURRENT_USER "SOFTWARE\Tolm\Vorbex"). Reading prefers the file and
// falls back to the registry; each store is filled from the other when it
// lacks the value. Started with "/Q" and a value, the program uses a settings
// file chosen at start and writes the registry only for the administrator.
//
// Also here: the registry access with read-back, the lookup of a start
// parameter by its prefix. Nothing is cached: every access opens the file
// or the store anew.
#include "core/environment/environment_state.h"
#include "platform/registry/registry.h"

#include <string>

namespace vx {
inline constexpr const char* kVorbexKey = "SOFTWARE\\Tolm\\Vorbex";
inline constexpr const char* kTolmKey = "SOFTWARE\\Tolm";
inline constexpr const char* kSettingsSection = "Vorbex";
} // namespace vx

std::string f_GetSetting(HKEY root, const std::string& key, const std::string& name);
bool f_SetSetting(HKEY root, const std::string& key, const std::string& name, const std::string& value);
std::string f_SettingsRead(const std::string& section, const std::string& key);
bool f_SettingsWrite(const std::string& section, const std::string& key, const std::string& value);
// The registry fallback of f_GetSetting; the value found.
std::string P_SettingFromRegistry(HKEY root, const std::string& key, const std::string& name);
std::string f_PrepareSettingsFile(const std::string& fileName);
// Creates or stamps the file; failures raise std::runtime_error to the caller.
void P_StampSettingsFile(const std::string& fileName);
void P_InitSettingsFile();

std::string f_RegReadString(HKEY root, const std::string& key, const std::string& name);
bool f_RegWriteString(HKEY root, const std::string& key, const std::string& name, const std::string& value);
bool f_RegistryWritable(HKEY root);
bool f_RegistryWritableHKCU();

// The value of a start switch (f_StartParamValue of the start-up): the first
// parameter that begins with the prefix, letter case ignored, less the
// prefix and trimmed. A parameter that names an existing file or folder is a
// path and never a switch.
std::string f_ParamValue(const std::string& prefix);
std::string f_WinDir();
bool f_IsVistaOrLater();

namespace vx {
// Date and time of a stamp, "YYYY-MM-DD hh:mm:ss" in local time.
std::string settings_stamp_now();
} // namespace vx

#pragma once
// A small registry of string values, kept in one ini-style file instead of the
// system registry the program was written for. Each registry key is a section
// named by its root and path ("HKEY_CURRENT_USER\SOFTWARE\Tolm\Vorbex"); each
// value is one line name="value". The quotes keep blanks at either end of a
// value, so a value reads back exactly as it was written. Key paths and value
// names compare without regard to letter case, as in the registry.
//
// The file is $XDG_CONFIG_HOME/vorbex/registry.ini (HOME/.config when
// XDG_CONFIG_HOME is not set); the environment variable VX_REGISTRY_FILE names
// another file, which is how tests keep to a temporary folder.
//
// HKEY_CURRENT_USER and HKEY_CLASSES_ROOT belong to the user and can be
// written. HKEY_LOCAL_MACHINE is read-only for the program: its sections are
// placed in the file by the administrator, every write to it fails.
#include <cstdint>
#include <string>

using HKEY = std::uintptr_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

namespace vx::registry {

// The file of the store.
std::string store_path();

// True when the key exists (read access).
bool key_exists(HKEY root, const std::string& key);

// The string value; false when the root is unknown, the key or the value is
// missing, or the store cannot be read.
bool read_string(HKEY root, const std::string& key, const std::string& name, std::string& value);

// Writes the string value, creating the key. False for HKEY_LOCAL_MACHINE, an
// unknown root, an empty key or name, a value with a line break, or a store
// that cannot be written.
bool write_string(HKEY root, const std::string& key, const std::string& name,
                  const std::string& value);

} // namespace vx::registry

#pragma once
// File-system calls at the boundary of the program. Paths come in as CP1252
// texts; "\" and "/" both separate folders (settings and file lists written
// on other systems use "\"), and the name reaching the system is UTF-8 with
// "/" only.
#include <cstdint>
#include <string>
#include <string_view>

namespace vx::sys {

// The path as the operating system takes it: UTF-8, every "\" turned into "/".
std::string os_path(std::string_view path);

// A name the operating system gave (UTF-8) as a program text (CP1252).
std::string from_os_name(std::string_view name);

bool path_exists(const std::string& path);  // file or folder
bool is_folder(const std::string& path);
bool is_file(const std::string& path);      // anything that is not a folder
// Creates the folder with every missing parent; true when it exists afterwards.
bool create_folders(const std::string& path);
bool remove_file(const std::string& path);
// Size in bytes, -1 when the file cannot be queried.
std::int64_t file_size(const std::string& path);
// Copies the bytes of source to target, replacing the target through a
// temporary file in its folder.
bool copy_file(const std::string& source, const std::string& target);

// Name of the first entry of the folder that matches the pattern ("*" and
// "?", letter case ignored as on the file systems the patterns come from;
// a trailing ".*" also matches names without extension, so "*.*" matches
// every name), in name order; "." and ".." never match. Empty
// when none matches or the folder cannot be read.
std::string first_match(const std::string& folder, const std::string& pattern);

// Removable media, optical drives and RAM disks, decided from the mount that
// holds the path. mountinfo and sysfs_root are parameters so that the
// decision can be tested; the default reads the running system.
bool is_removable_path(const std::string& path);
bool is_removable_path(const std::string& path, const std::string& mountinfo_text,
                       const std::string& sysfs_root);

} // namespace vx::sys

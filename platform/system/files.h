#pragma once
// File-system calls at the boundary of the program. Paths come in as CP1252
// texts; "\" and "/" both separate folders (settings and file lists written
// on other systems use "\"), and the name reaching the system is UTF-8 with
// "/" only.
//
// The one whole-file writer and reader of the program live here. Every file
// the program writes as a whole (projects, settings, registry and ini
// stores, lists, compiled data files) goes through write_file_atomic: the
// bytes go to a temporary file ".<name>.tmpXXXXXX" in the same folder, which
// then replaces the target by rename. A failure at any step removes the
// temporary file and leaves the old target untouched, so a crash, a full disk
// or a file-size limit never leaves a half-written file behind. Messages and
// retries are added above (f_WriteStringToFile, f_ReadFileToString in
// core/files/file_utils.h); this layer only says whether it worked.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx::sys {

// Size caps of whole-file reads, checked before anything is read: a file
// beyond them is not one of ours, and reading it would only exhaust memory.
inline constexpr std::int64_t kMaxProjectFileBytes = 64LL * 1024 * 1024;
inline constexpr std::int64_t kMaxSettingsFileBytes = 16LL * 1024 * 1024; // ini and registry stores

// Writes the bytes as the whole content of path. True when the target holds
// exactly these bytes. An existing target keeps its permission bits; a link
// is followed and its target replaced. An existing target without any write
// permission (a write-protected file) is refused: the rename would replace it
// although the user protected it. The signal of an exceeded file-size limit
// is ignored, so such a limit makes the write fail instead of ending the
// program.
bool write_file_atomic(const std::string& path, std::string_view bytes);
// The same, with the folder's entry left to the caller: the bytes reach the
// disk before the rename, so after a crash the target is either whole or
// the old one, but the rename itself is durable only once sync_folder has
// run on the target's folder. For writers of several files in a row that
// sync their folder once (and before anything that must follow them).
bool write_file_atomic_folder_later(const std::string& path, std::string_view bytes);
// Makes the entries of the folder (renames, new and removed files) durable.
bool sync_folder(const std::string& folder);

// Reads count bytes from the start of the file (count < 0: the whole file).
// True only when that many bytes were read; out is left unchanged otherwise.
// A file larger than max_bytes is refused before it is read.
bool read_file_whole(const std::string& path, std::string& out, std::int64_t count = -1,
                     std::int64_t max_bytes = kMaxProjectFileBytes);

// Removes the temporary files that an interrupted write_file_atomic left in
// the folder (".<name>.tmpXXXXXX", regular files) whose last change lies
// more than max_age_seconds back; younger ones may belong to a write still
// running. Returns how many were removed.
int remove_stale_temp_files(const std::string& folder, std::int64_t max_age_seconds = 24 * 60 * 60);

// True when the name has the form of a temporary file of write_file_atomic.
bool is_atomic_temp_name(std::string_view name);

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
// Creates a new folder "<prefix>XXXXXX" (a unique suffix, readable only by
// the user) inside parent; its path, or empty when it cannot be made.
std::string make_temp_folder(const std::string& parent, const std::string& prefix);
// Removes the folder with everything in it; links are removed, never
// followed. True when nothing of it is left.
bool remove_folder_tree(const std::string& path);
// The absolute path with every link, "." and ".." resolved; empty when the
// path does not exist.
std::string canonical_path(const std::string& path);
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

// Every entry of the folder that matches the pattern (as first_match, folders
// included), in name order, with its last modification time in seconds since
// the epoch. Empty when none matches or the folder cannot be read.
struct TFoundEntry {
    std::string Name;
    std::int64_t ModTime = 0;
};
std::vector<TFoundEntry> matching_entries(const std::string& folder, const std::string& pattern);

// Removable media, optical drives and RAM disks, decided from the mount that
// holds the path. mountinfo and sysfs_root are parameters so that the
// decision can be tested; the default reads the running system.
bool is_removable_path(const std::string& path);
bool is_removable_path(const std::string& path, const std::string& mountinfo_text,
                       const std::string& sysfs_root);

} // namespace vx::sys

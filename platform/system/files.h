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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx::sys {

// Size caps of whole-file reads, checked before anything is read: a file
// beyond them is not one of ours, and reading it would only exhaust memory.
inline constexpr std::int64_t kMaxProjectFileBytes = 64LL * 1024 * 1024;
inline constexpr std::int64_t kMaxSettingsFileBytes = 16LL * 1024 * 1024; // ini and registry stores

// Why a whole-file write failed. The first group is permanent: trying the
// same write again cannot help, so callers neither retry nor wait.
enum class TWriteFailure {
    None,
    Link,               // a link stands in place of the target and the caller did not ask to follow it
    NotAFile,           // the target is a folder, a FIFO, a device or a socket
    WriteProtected,     // the target has no write permission
    Ownership,          // the file would change hands: its group (or owner) cannot be kept
    NoPermission,       // the folder may not be written
    ReadOnlyFileSystem,
    DiskFull,           // no space, quota or file-size limit
    NoFolder,           // the folder named for the file does not exist (or is no folder)
    NameTooLong,        // the name is longer than the folder's file system allows
    Other,              // anything else (a file held by another program): worth another try
};
bool is_permanent_write_failure(TWriteFailure failure);

struct TWriteOptions {
    // The user's own file saved through a link of his: the link is followed
    // and the file it names replaced. Everything written unattended, or to a
    // name that came from outside, refuses a link instead.
    bool FollowLink = false;
    // false: the folder's entry is left to the caller (sync_folder).
    bool SyncFolder = true;
    // The file is readable and writable by its owner alone (0600), whatever
    // the old file's permissions were: for files holding secrets.
    bool OwnerOnly = false;
};

// Writes the bytes as the whole content of path. True when the target holds
// exactly these bytes. An existing target keeps its permission bits, its
// group and, where the process may set it, its owner: a save never changes
// who may write the file, and is refused (TWriteFailure::Ownership) when the
// group cannot be kept although it may write the file, or when the owner
// cannot be kept and would lose his write permission by that. A link in
// place of the target is refused unless the options ask to follow it;
// anything but a regular file is refused. An existing target without any
// write permission (a write-protected file) is refused: the rename would
// replace it although the user protected it. The signal of an exceeded
// file-size limit is ignored, so such a limit makes the write fail instead
// of ending the program. why (when given) receives the cause of a failure.
bool write_file_atomic(const std::string& path, std::string_view bytes);
bool write_file_atomic(const std::string& path, std::string_view bytes, const TWriteOptions& options,
                       TWriteFailure* why = nullptr);
// The same, with the folder's entry left to the caller: the bytes reach the
// disk before the rename, so after a crash the target is either whole or
// the old one, but the rename itself is durable only once sync_folder has
// run on the target's folder. For writers of several files in a row that
// sync their folder once (and before anything that must follow them).
bool write_file_atomic_folder_later(const std::string& path, std::string_view bytes);
// Files written in a row that become durable together: write() puts the
// bytes into the temporary file beside the target (as write_file_atomic
// does) and hands the file to a thread of the batch that syncs it while the
// writer goes on with its next file (the disk writes of the files waiting
// behind it are started first, so that they need no commit each); commit()
// waits until the bytes of every staged file are on the disk and only then
// renames each onto its target, in the order written. So the syncs cost the writer about the last one, not
// their sum. A target is replaced only by a whole file, and not before
// commit(). As with write_file_atomic_folder_later the renames become
// durable with sync_folder. The destructor commits what is still staged.
class TStagedWrites {
public:
    TStagedWrites();
    TStagedWrites(const TStagedWrites&) = delete;
    TStagedWrites& operator=(const TStagedWrites&) = delete;
    ~TStagedWrites();
    // False (and nothing staged) when the temporary file could not be written.
    bool write(const std::string& path, std::string_view bytes);
    // Waits until the bytes of every file staged so far are on the disk;
    // true when each of them is. Nothing is renamed yet: a caller that must
    // record something durably before the targets change does it between
    // this and commit(). synced (when given) receives, in the order written,
    // whether each file's bytes are on the disk.
    bool sync_staged(std::vector<bool>* synced = nullptr);
    // The staged file (by its place among the files written) is removed at
    // commit() instead of replacing its target.
    void drop(std::size_t index);
    // Brings the staged files into place; returns how many replaced their
    // targets (a file whose sync or rename failed, or that was dropped, is
    // removed). placed (when given) receives, in the order written, whether
    // each file did.
    int commit(std::vector<bool>* placed = nullptr);
    std::size_t staged() const { return Pending.size(); }

private:
    struct TStaged {
        std::string Temp, Target;
        int Fd = -1;
        bool Handed = false;  // to the syncing thread
        char Synced = 0;      // 0 not yet known, 1 on the disk, 2 failed
        bool Dropped = false;
    };
    struct TSyncer;
    std::vector<TStaged> Pending;
    std::unique_ptr<TSyncer> Syncer; // started with the first file staged
};
// Makes the entries of the folder (renames, new and removed files) durable.
bool sync_folder(const std::string& folder);

// Why a read of a named file failed.
enum class TReadFailure {
    None,
    Missing,   // no such file, or it may not be opened
    NotAFile,  // a folder, FIFO, device or socket: never read, never waited for
    TooLarge,  // beyond the cap given
    Other,
};

// Opens the file for reading without ever blocking: the open does not wait
// for a writer of a FIFO or for a device, and the open handle itself is
// checked to be a regular file (so a file swapped for something else after
// any earlier look is refused too). Returns the descriptor in blocking mode,
// or -1 with the cause in why.
int open_regular_file(const std::string& path, TReadFailure* why = nullptr);

// Reads count bytes from the start of the file (count < 0: the whole file).
// True only when that many bytes were read; out is left unchanged otherwise.
// A file larger than max_bytes is refused before it is read; anything but a
// regular file is refused without waiting (open_regular_file).
bool read_file_whole(const std::string& path, std::string& out, std::int64_t count = -1,
                     std::int64_t max_bytes = kMaxProjectFileBytes, TReadFailure* why = nullptr);
// Up to max_bytes from the start of a regular file (fewer when it is
// shorter); false when it cannot be read.
bool read_file_head(const std::string& path, std::string& out, std::size_t max_bytes);

// A regular file kept open for reads of single pieces at their offsets: a
// large library of which a run needs a few entries is neither read whole
// nor held in memory. Opened as open_regular_file opens; the descriptor is
// closed with the object.
class TPieceReader {
public:
    explicit TPieceReader(const std::string& path);
    ~TPieceReader();
    TPieceReader(const TPieceReader&) = delete;
    TPieceReader& operator=(const TPieceReader&) = delete;
    bool is_open() const { return fd_ >= 0; }
    // The file's size when it was opened.
    std::int64_t size() const { return size_; }
    // Up to count bytes from offset into out (fewer at the end of the file);
    // how many were read, 0 when none could be.
    std::size_t read_at(std::int64_t offset, std::size_t count, std::string& out) const;

private:
    int fd_ = -1;
    std::int64_t size_ = 0;
};

// Removes the temporary files that an interrupted write_file_atomic left in
// the folder (".<name>.tmpXXXXXX", regular files) whose last change lies
// more than max_age_seconds back; younger ones may belong to a write still
// running. Returns how many were removed.
int remove_stale_temp_files(const std::string& folder, std::int64_t max_age_seconds = 24 * 60 * 60);

// Removes the temporary files that interrupted writes of this one target
// left beside it (".<name>.tmpXXXXXX", regular files, whatever their age):
// a save or an open of the same file means no write of it is still running
// in this program. Returns how many were removed.
int remove_temp_files_of(const std::string& path);

// True when the name has the form of a temporary file of write_file_atomic.
bool is_atomic_temp_name(std::string_view name);

// The path as the operating system takes it: UTF-8, every "\" turned into "/".
std::string os_path(std::string_view path);

// A name the operating system gave (UTF-8) as a program text (CP1252).
std::string from_os_name(std::string_view name);

bool path_exists(const std::string& path);  // file or folder
bool is_folder(const std::string& path);
bool is_file(const std::string& path);      // anything that is not a folder
// Creates the folder with every missing parent, each one readable by the
// user alone (0700) whatever the umask; true when it exists afterwards.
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

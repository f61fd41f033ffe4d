#include "platform/system/files.h"

#include "core/base/cp1252.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx::sys {

std::string os_path(std::string_view path)
{
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    return cp1252_to_utf8(p);
}

std::string from_os_name(std::string_view name)
{
    return utf8_to_cp1252(name);
}

bool path_exists(const std::string& path)
{
    struct stat st{};
    return !path.empty() && ::stat(os_path(path).c_str(), &st) == 0;
}

bool is_folder(const std::string& path)
{
    struct stat st{};
    return !path.empty() && ::stat(os_path(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_file(const std::string& path)
{
    struct stat st{};
    return !path.empty() && ::stat(os_path(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool create_folders(const std::string& path)
{
    if (path.empty()) return false;
    std::string p = os_path(path);
    // Walk from the root, creating each missing level.
    for (std::size_t i = 1; i <= p.size(); ++i) {
        if (i != p.size() && p[i] != '/') continue;
        std::string part = p.substr(0, i);
        if (part.empty() || part.back() == '/') continue;
        // Folders the program makes are the user's alone, whatever the
        // umask (which could also take the owner's own rights away).
        if (::mkdir(part.c_str(), 0700) == 0) {
            ::chmod(part.c_str(), 0700);
        } else if (errno != EEXIST) {
            // A level we may not create can still exist (permission on a parent).
            struct stat st{};
            if (::stat(part.c_str(), &st) != 0) return false;
        }
    }
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool remove_file(const std::string& path)
{
    return !path.empty() && ::unlink(os_path(path).c_str()) == 0;
}

std::string make_temp_folder(const std::string& parent, const std::string& prefix)
{
    if (parent.empty() || !create_folders(parent)) return {};
    std::string pattern = os_path(parent);
    if (pattern.back() != '/') pattern += '/';
    pattern += os_path(prefix) + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) return {};
    return from_os_name(buffer.data());
}

namespace {
bool remove_tree_os(const std::string& path)
{
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return ::unlink(path.c_str()) == 0;
    if (DIR* dir = ::opendir(path.c_str())) {
        std::vector<std::string> names;
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(dir);
        for (const std::string& name : names) remove_tree_os(path + "/" + name);
    }
    return ::rmdir(path.c_str()) == 0;
}
} // namespace

std::string canonical_path(const std::string& path)
{
    if (path.empty()) return {};
    char* resolved = ::realpath(os_path(path).c_str(), nullptr);
    if (resolved == nullptr) return {};
    std::string out = from_os_name(resolved);
    std::free(resolved);
    return out;
}

bool remove_folder_tree(const std::string& path)
{
    return !path.empty() && remove_tree_os(os_path(path));
}

std::int64_t file_size(const std::string& path)
{
    struct stat st{};
    if (path.empty() || ::stat(os_path(path).c_str(), &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool copy_file(const std::string& source, const std::string& target)
{
    std::string bytes;
    if (!read_file_whole(source, bytes)) return false;
    return write_file_atomic(target, bytes);
}

namespace {

bool write_all(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t current_umask()
{
    mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

constexpr std::string_view kTempInfix = ".tmp";
constexpr std::size_t kTempSuffix = 6; // the XXXXXX that mkstemp fills

} // namespace

bool is_atomic_temp_name(std::string_view name)
{
    // ".<name>.tmpXXXXXX" with a name of at least one character.
    if (name.size() < 1 + 1 + kTempInfix.size() + kTempSuffix || name.front() != '.') return false;
    return name.substr(name.size() - kTempSuffix - kTempInfix.size(), kTempInfix.size()) == kTempInfix;
}

bool is_permanent_write_failure(TWriteFailure failure)
{
    return failure != TWriteFailure::None && failure != TWriteFailure::Other;
}

namespace {

TWriteFailure failure_of_errno(int err)
{
    switch (err) {
    case EROFS: return TWriteFailure::ReadOnlyFileSystem;
    case EACCES:
    case EPERM: return TWriteFailure::NoPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return TWriteFailure::DiskFull;
    case ENOENT:
    case ENOTDIR: return TWriteFailure::NoFolder;
    case ENAMETOOLONG: return TWriteFailure::NameTooLong;
    default: return TWriteFailure::Other;
    }
}

// 1 when the user is a member of the group (his primary group or the group
// list), 0 when he is not, -1 when the system does not know the user.
int user_in_group(uid_t uid, gid_t gid)
{
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &pw, buf.data(), buf.size(), &found) != 0 || found == nullptr) return -1;
    if (pw.pw_gid == gid) return 1;
    int count = 256;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgrouplist(pw.pw_name, pw.pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(pw.pw_name, pw.pw_gid, groups.data(), &count) < 0) return -1;
    }
    groups.resize(static_cast<std::size_t>(count));
    return std::find(groups.begin(), groups.end(), gid) != groups.end() ? 1 : 0;
}

// Gives the new file the owner and group of the one it replaces. Where the
// owner cannot be kept (only the administrator may give a file away) the
// new file is ours; that is accepted only while the old owner can still
// write it: through its other-write bit, or through the kept group with
// write permission when he belongs to it (an owner the system cannot look
// up is taken to belong to his file's group, as in a shared project
// folder). A group that cannot be kept is accepted only when the group had
// no write permission to lose.
TWriteFailure keep_ownership(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return TWriteFailure::None;
    const bool groupKept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    if (!groupKept && (old.st_mode & S_IWGRP) != 0) return TWriteFailure::Ownership;
    if (old.st_uid != ::geteuid() && (old.st_mode & S_IWOTH) == 0) {
        const bool throughGroup = groupKept && (old.st_mode & S_IWGRP) != 0 && user_in_group(old.st_uid, old.st_gid) != 0;
        if (!throughGroup) return TWriteFailure::Ownership;
    }
    return TWriteFailure::None;
}

// A temporary file beside the target that holds the bytes with the target's
// permissions, not yet synced; fd is open.
struct TTempFile {
    std::string Name;   // the temporary file
    std::string Target; // the file it replaces
    std::string Folder;
    int Fd = -1;
};

// Everything of an atomic write up to the sync: the target checked, the
// temporary file made, owned as the old target and filled. On failure no
// temporary file is left.
bool write_temp(const std::string& path, std::string_view bytes, const TWriteOptions& options, TWriteFailure& failure,
                TTempFile& out)
{
    failure = TWriteFailure::Other;
    if (path.empty()) return false;
    // Past a file-size limit the write must fail and report, not end the
    // program with the default action of the signal.
    ::signal(SIGXFSZ, SIG_IGN);
    std::string target = os_path(path);
    struct stat st{};
    bool exists = ::lstat(target.c_str(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        if (!options.FollowLink) {
            failure = TWriteFailure::Link;
            return false;
        }
        // The user's own link: the file it names is replaced, not the link.
        char* real = ::realpath(target.c_str(), nullptr);
        if (real == nullptr) {
            failure = TWriteFailure::Link; // a dangling link names no file to replace
            return false;
        }
        target = real;
        std::free(real);
        exists = ::lstat(target.c_str(), &st) == 0;
    }
    if (target.back() == '/') return false;
    auto cut = target.find_last_of('/');
    const std::string folder = cut == std::string::npos ? std::string(".") : target.substr(0, cut == 0 ? 1 : cut);
    const std::string base = cut == std::string::npos ? target : target.substr(cut + 1);

    mode_t mode = 0666 & ~current_umask();
    if (exists) {
        if (!S_ISREG(st.st_mode)) {
            failure = TWriteFailure::NotAFile;
            return false;
        }
        // A file that nobody may write is write-protected, also for a user
        // whom the system would let write anyway (the administrator).
        if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
            failure = TWriteFailure::WriteProtected;
            return false;
        }
        mode = st.st_mode & 07777;
    }
    if (options.OwnerOnly) mode = S_IRUSR | S_IWUSR;

    std::string tmpl = folder + "/." + base + std::string(kTempInfix) + "XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        failure = failure_of_errno(errno);
        return false;
    }
    bool ok = true;
    if (exists) {
        failure = keep_ownership(fd, st);
        ok = failure == TWriteFailure::None;
        if (!ok) failure = TWriteFailure::Ownership;
    }
    // The mode is set after the owner: a change of owner clears the set-id
    // bits.
    if (ok && !(write_all(fd, bytes) && ::fchmod(fd, mode) == 0)) {
        failure = failure_of_errno(errno);
        ok = false;
    }
    if (!ok) {
        ::close(fd);
        ::unlink(name.data());
        return false;
    }
    out.Name = name.data();
    out.Target = std::move(target);
    out.Folder = folder;
    out.Fd = fd;
    return true;
}

// The rest of an atomic write: the data and the size it needs reach the
// disk (the file's times need no sync of their own), the file is closed and
// renamed onto its target. On failure the temporary file goes.
bool finish_temp(TTempFile& t, TWriteFailure& failure)
{
    bool ok = ::fdatasync(t.Fd) == 0;
    if (!ok) failure = failure_of_errno(errno);
    if (::close(t.Fd) != 0 && ok) {
        failure = failure_of_errno(errno);
        ok = false;
    }
    t.Fd = -1;
    if (ok && ::rename(t.Name.c_str(), t.Target.c_str()) != 0) {
        failure = failure_of_errno(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(t.Name.c_str());
        return false;
    }
    failure = TWriteFailure::None;
    return true;
}

bool write_atomic(const std::string& path, std::string_view bytes, const TWriteOptions& options, TWriteFailure* why)
{
    TWriteFailure local = TWriteFailure::None;
    TWriteFailure& failure = why ? *why : local;
    TTempFile t;
    if (!write_temp(path, bytes, options, failure, t) || !finish_temp(t, failure)) return false;
    // The rename itself reaches the disk with the folder's entry.
    if (options.SyncFolder) {
        int dir = ::open(t.Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}
} // namespace

bool write_file_atomic(const std::string& path, std::string_view bytes)
{
    return write_atomic(path, bytes, TWriteOptions{}, nullptr);
}

bool write_file_atomic(const std::string& path, std::string_view bytes, const TWriteOptions& options,
                       TWriteFailure* why)
{
    return write_atomic(path, bytes, options, why);
}

bool write_file_atomic_folder_later(const std::string& path, std::string_view bytes)
{
    TWriteOptions options;
    options.SyncFolder = false;
    return write_atomic(path, bytes, options, nullptr);
}

namespace {
// Starts the disk write of a file's bytes without waiting for it. Before a
// run of syncs, each of them then finds its bytes on the way, and the file
// system takes the new files' blocks into one journal commit instead of one
// commit per file (the sync of each file still follows).
void start_writeback(int fd)
{
#if defined(__linux__)
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}
} // namespace

// The batch's syncing thread: it syncs the files in the order handed to it,
// each as soon as it comes, and records for each whether its bytes reached
// the disk. Before each sync it starts the writes of all files handed over
// so far, so that files that queued up while one was synced cost about one
// sync together.
struct TStagedWrites::TSyncer {
    std::mutex Lock;
    std::condition_variable Changed;
    std::vector<int> Fds;    // handed over, in order
    std::vector<char> Done;  // per file handed over: 0 not yet, 1 synced, 2 failed
    std::size_t Told = 0;    // files whose outcome wait_all gave already
    std::size_t Started = 0; // files whose writes were started
    bool Finish = false;
    std::thread Thread;

    TSyncer() : Thread([this] { run(); }) {}
    ~TSyncer()
    {
        {
            std::lock_guard<std::mutex> g(Lock);
            Finish = true;
        }
        Changed.notify_all();
        Thread.join();
    }
    void run()
    {
        std::unique_lock<std::mutex> g(Lock);
        for (std::size_t next = 0;;) {
            Changed.wait(g, [&] { return Finish || next < Fds.size(); });
            if (next >= Fds.size()) return; // finished, nothing left
            const int fd = Fds[next];
            const std::vector<int> start(Fds.begin() + static_cast<std::ptrdiff_t>(std::max(Started, next + 1)), Fds.end());
            Started = Fds.size();
            g.unlock();
            for (int other : start) start_writeback(other);
            const bool ok = ::fdatasync(fd) == 0;
            g.lock();
            Done[next++] = ok ? 1 : 2;
            Changed.notify_all();
        }
    }
    void hand_over(int fd)
    {
        {
            std::lock_guard<std::mutex> g(Lock);
            Fds.push_back(fd);
            Done.push_back(0);
        }
        Changed.notify_all();
    }
    // Waits for the syncs of everything handed over since the last call;
    // whether each succeeded.
    std::vector<char> wait_all()
    {
        std::unique_lock<std::mutex> g(Lock);
        Changed.wait(g, [&] { return std::find(Done.begin() + static_cast<std::ptrdiff_t>(Told), Done.end(), 0) == Done.end(); });
        std::vector<char> done(Done.begin() + static_cast<std::ptrdiff_t>(Told), Done.end());
        Told = Done.size();
        return done;
    }
};

TStagedWrites::TStagedWrites() = default;

TStagedWrites::~TStagedWrites() { commit(); }

bool TStagedWrites::write(const std::string& path, std::string_view bytes)
{
    TWriteFailure failure = TWriteFailure::None;
    TTempFile t;
    if (!write_temp(path, bytes, TWriteOptions{}, failure, t)) return false;
    // Where no thread can be started, commit() syncs the file itself.
    try {
        if (!Syncer) Syncer = std::make_unique<TSyncer>();
    } catch (const std::system_error&) {
    }
    if (Syncer) Syncer->hand_over(t.Fd);
    Pending.push_back({std::move(t.Name), std::move(t.Target), t.Fd, Syncer != nullptr});
    return true;
}

bool TStagedWrites::sync_staged(std::vector<bool>* syncedFiles)
{
    const std::vector<char> done = Syncer ? Syncer->wait_all() : std::vector<char>();
    std::size_t next = 0;
    bool all = true;
    for (TStaged& p : Pending) {
        if (p.Synced == 0) {
            if (p.Handed) p.Synced = next < done.size() && done[next++] == 1 ? 1 : 2;
            else p.Synced = ::fdatasync(p.Fd) == 0 ? 1 : 2;
        }
        all = all && p.Synced == 1;
    }
    if (syncedFiles) {
        syncedFiles->clear();
        for (const TStaged& p : Pending) syncedFiles->push_back(p.Synced == 1);
    }
    return all;
}

void TStagedWrites::drop(std::size_t index)
{
    if (index < Pending.size()) Pending[index].Dropped = true;
}

int TStagedWrites::commit(std::vector<bool>* placedFiles)
{
    if (placedFiles) placedFiles->clear();
    // No file is renamed before all are synced: a caller never finds an
    // answer that a crash could still take away.
    sync_staged();
    int placed = 0;
    for (TStaged& p : Pending) {
        bool ok = ::close(p.Fd) == 0 && p.Synced == 1 && !p.Dropped;
        p.Fd = -1;
        ok = ok && ::rename(p.Temp.c_str(), p.Target.c_str()) == 0;
        if (ok) ++placed;
        else ::unlink(p.Temp.c_str());
        if (placedFiles) placedFiles->push_back(ok);
    }
    Pending.clear();
    return placed;
}

bool sync_folder(const std::string& folder)
{
    const std::string dir = folder.empty() ? std::string(".") : os_path(folder);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

int open_regular_file(const std::string& path, TReadFailure* why)
{
    TReadFailure local = TReadFailure::None;
    TReadFailure& failure = why ? *why : local;
    failure = TReadFailure::Missing;
    if (path.empty()) return -1;
    // Non-blocking: the open of a FIFO without a writer, or of a device,
    // returns at once instead of waiting for good.
    const int fd = ::open(os_path(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failure = errno == ENXIO || errno == EISDIR ? TReadFailure::NotAFile : TReadFailure::Missing;
        return -1;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        failure = TReadFailure::NotAFile;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    failure = TReadFailure::None;
    return fd;
}

namespace {
// Reads up to want bytes; the number read.
std::size_t read_up_to(int fd, std::string& buf, std::size_t want)
{
    buf.resize(want);
    std::size_t done = 0;
    while (done < buf.size()) {
        ssize_t n = ::read(fd, buf.data() + done, buf.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    buf.resize(done);
    return done;
}
} // namespace

bool read_file_whole(const std::string& path, std::string& out, std::int64_t count, std::int64_t max_bytes,
                     TReadFailure* why)
{
    TReadFailure local = TReadFailure::None;
    TReadFailure& failure = why ? *why : local;
    const int fd = open_regular_file(path, &failure);
    if (fd < 0) return false;
    bool ok = true;
    std::string buf;
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        ok = false;
        failure = TReadFailure::Other;
    } else {
        const auto size = static_cast<std::int64_t>(st.st_size);
        const std::int64_t want = count < 0 ? size : count;
        // A count beyond the file fails anyway, and a file beyond the cap is
        // not read: neither may drive the allocation.
        if (want > max_bytes) {
            ok = false;
            failure = TReadFailure::TooLarge;
        } else if (want > size) {
            ok = false;
            failure = TReadFailure::Other;
        } else {
            const auto w = static_cast<std::size_t>(want);
            ok = read_up_to(fd, buf, w) == w;
            if (!ok) failure = TReadFailure::Other;
        }
    }
    ::close(fd);
    if (ok) out = std::move(buf);
    return ok;
}

TPieceReader::TPieceReader(const std::string& path) : fd_(open_regular_file(path))
{
    struct stat st{};
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0) size_ = static_cast<std::int64_t>(st.st_size);
}

TPieceReader::~TPieceReader()
{
    if (fd_ >= 0) ::close(fd_);
}

std::size_t TPieceReader::read_at(std::int64_t offset, std::size_t count, std::string& out) const
{
    out.clear();
    if (fd_ < 0 || offset < 0 || offset >= size_) return 0;
    count = std::min<std::size_t>(count, static_cast<std::size_t>(size_ - offset));
    out.resize(count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd_, out.data() + done, count - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    return done;
}

bool read_file_head(const std::string& path, std::string& out, std::size_t max_bytes)
{
    const int fd = open_regular_file(path);
    if (fd < 0) return false;
    std::string buf;
    read_up_to(fd, buf, max_bytes);
    ::close(fd);
    out = std::move(buf);
    return true;
}

int remove_temp_files_of(const std::string& path)
{
    std::string p = os_path(path);
    if (p.empty() || p.back() == '/') return 0;
    const auto cut = p.find_last_of('/');
    const std::string dir = cut == std::string::npos ? std::string(".") : p.substr(0, cut == 0 ? 1 : cut);
    const std::string prefix = "." + (cut == std::string::npos ? p : p.substr(cut + 1)) + std::string(kTempInfix);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    int removed = 0;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n.size() != prefix.size() + kTempSuffix || n.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string full = dir + "/" + n;
        struct stat st{};
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

int remove_stale_temp_files(const std::string& folder, std::int64_t max_age_seconds)
{
    std::string dir = os_path(folder);
    if (dir.empty()) dir = ".";
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (dirent* e = ::readdir(d)) {
        if (!is_atomic_temp_name(e->d_name)) continue;
        const std::string full = dir + "/" + e->d_name;
        struct stat st{};
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime <= max_age_seconds) continue;
        if (::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

namespace {

// The names of the folder that match the pattern, unsorted.
std::vector<std::string> matching_names(const std::string& folder, const std::string& pattern)
{
    const std::string pat = os_path(pattern);
    // A trailing ".*" also matches names without an extension, as "*.*"
    // always meant "every name" on the systems the patterns come from.
    std::string bare;
    if (pat.size() >= 2 && pat.compare(pat.size() - 2, 2, ".*") == 0) bare = pat.substr(0, pat.size() - 2);
    std::string dir = os_path(folder);
    if (dir.empty()) dir = ".";
    std::vector<std::string> hits;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return hits;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        if (::fnmatch(pat.c_str(), n.c_str(), FNM_CASEFOLD) == 0 ||
            (!bare.empty() && ::fnmatch(bare.c_str(), n.c_str(), FNM_CASEFOLD) == 0))
            hits.push_back(n);
    }
    ::closedir(d);
    return hits;
}

} // namespace

std::vector<TFoundEntry> matching_entries(const std::string& folder, const std::string& pattern)
{
    std::vector<std::string> names = matching_names(folder, pattern);
    std::sort(names.begin(), names.end());
    std::string dir = os_path(folder);
    if (dir.empty()) dir = ".";
    if (dir.back() != '/') dir += '/';
    std::vector<TFoundEntry> found;
    found.reserve(names.size());
    for (const std::string& n : names) {
        struct stat st {};
        if (::stat((dir + n).c_str(), &st) != 0) continue; // gone meanwhile
        found.push_back({from_os_name(n), static_cast<std::int64_t>(st.st_mtime)});
    }
    return found;
}

std::string first_match(const std::string& folder, const std::string& pattern)
{
    const std::vector<std::string> hits = matching_names(folder, pattern);
    if (hits.empty()) return {};
    return from_os_name(*std::min_element(hits.begin(), hits.end()));
}

namespace {

// mountinfo escapes blanks and a few other bytes as \ooo.
std::string unescape_mount(const std::string& s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size()) {
            int v = 0;
            bool ok = true;
            for (std::size_t k = 1; k <= 3; ++k) {
                char c = s[i + k];
                if (c < '0' || c > '7') { ok = false; break; }
                v = v * 8 + (c - '0');
            }
            if (ok) {
                r += static_cast<char>(v);
                i += 3;
                continue;
            }
        }
        r += s[i];
    }
    return r;
}

std::string read_first_line(const std::string& os_file)
{
    std::ifstream f(os_file);
    std::string line;
    if (f) std::getline(f, line);
    return line;
}

bool under_mount(const std::string& path, const std::string& mount)
{
    if (mount == "/") return !path.empty() && path[0] == '/';
    return path.compare(0, mount.size(), mount) == 0 &&
           (path.size() == mount.size() || path[mount.size()] == '/');
}

} // namespace

bool is_removable_path(const std::string& path, const std::string& mountinfo_text,
                       const std::string& sysfs_root)
{
    // The mount that holds the path: the longest mount point that is a prefix
    // of the path, resolved without links. Names that do not exist yet lie on the mount of their nearest existing
    // folder: resolve that folder and keep the rest as written.
    std::string p = os_path(path);
    std::string probe = p, rest;
    while (!probe.empty()) {
        if (char* real = ::realpath(probe.c_str(), nullptr)) {
            const std::string r = real;
            std::free(real);
            p = r == "/" ? (rest.empty() ? r : rest) : r + rest;
            break;
        }
        const auto cut = probe.find_last_of('/');
        if (cut == std::string::npos) break;
        rest = probe.substr(cut) + rest;
        probe = probe.substr(0, cut);
        if (probe.empty()) probe = "/";
    }
    if (p.empty() || p[0] != '/') return false;

    std::istringstream in(mountinfo_text);
    std::string line, best_mount, best_dev, best_type;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string id, parent, dev, root, mount, tok;
        if (!(ls >> id >> parent >> dev >> root >> mount)) continue;
        while (ls >> tok && tok != "-") {
        }
        std::string fstype;
        ls >> fstype;
        mount = unescape_mount(mount);
        if (under_mount(p, mount) && mount.size() >= best_mount.size()) {
            best_mount = mount;
            best_dev = dev;
            best_type = fstype;
        }
    }
    if (best_mount.empty()) return false;
    // Optical media and RAM disks count as removable; network shares do not.
    if (best_type == "iso9660" || best_type == "udf") return true;
    if (best_type == "tmpfs" || best_type == "ramfs") return true;
    const std::string base = sysfs_root + "/dev/block/" + best_dev;
    for (const std::string& f : {base + "/removable", base + "/../removable"}) {
        std::string v = read_first_line(f);
        if (!v.empty()) return v[0] == '1';
    }
    return false;
}

bool is_removable_path(const std::string& path)
{
    std::ifstream f("/proc/self/mountinfo");
    std::stringstream ss;
    ss << f.rdbuf();
    return is_removable_path(path, ss.str(), "/sys");
}

} // namespace vx::sys

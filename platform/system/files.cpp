#include "platform/system/files.h"

#include "core/base/cp1252.h"

#include <algorithm>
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
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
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

namespace {
bool write_atomic(const std::string& path, std::string_view bytes, bool syncFolder);
}

bool write_file_atomic(const std::string& path, std::string_view bytes) { return write_atomic(path, bytes, true); }

bool write_file_atomic_folder_later(const std::string& path, std::string_view bytes)
{
    return write_atomic(path, bytes, false);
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

namespace {
bool write_atomic(const std::string& path, std::string_view bytes, bool syncFolder)
{
    if (path.empty()) return false;
    // Past a file-size limit the write must fail and report, not end the
    // program with the default action of the signal.
    ::signal(SIGXFSZ, SIG_IGN);
    std::string target = os_path(path);
    // Follow a link so that the file it names is replaced, not the link.
    if (char* real = ::realpath(target.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    if (target.back() == '/') return false;
    auto cut = target.find_last_of('/');
    const std::string folder = cut == std::string::npos ? std::string(".") : target.substr(0, cut == 0 ? 1 : cut);
    const std::string base = cut == std::string::npos ? target : target.substr(cut + 1);

    mode_t mode = 0666 & ~current_umask();
    struct stat st{};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return false;
        // A file that nobody may write is write-protected, also for a user
        // whom the system would let write anyway (the administrator).
        if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return false;
        mode = st.st_mode & 07777;
    }

    std::string tmpl = folder + "/." + base + std::string(kTempInfix) + "XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    // The data and the size it needs; the file's times need no sync of their own.
    bool ok = write_all(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fdatasync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(name.data(), target.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(name.data());
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    if (syncFolder) {
        int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}
} // namespace

bool read_file_whole(const std::string& path, std::string& out, std::int64_t count, std::int64_t max_bytes)
{
    if (path.empty()) return false;
    int fd = ::open(os_path(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = true;
    std::string buf;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ok = false;
    } else {
        const auto size = static_cast<std::int64_t>(st.st_size);
        const std::int64_t want = count < 0 ? size : count;
        // A count beyond the file fails anyway, and a file beyond the cap is
        // not read: neither may drive the allocation.
        if (want > size || want > max_bytes) {
            ok = false;
        } else {
            buf.resize(static_cast<std::size_t>(want));
            std::size_t done = 0;
            while (done < buf.size()) {
                ssize_t n = ::read(fd, buf.data() + done, buf.size() - done);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            ok = done == buf.size();
        }
    }
    ::close(fd);
    if (ok) out = std::move(buf);
    return ok;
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

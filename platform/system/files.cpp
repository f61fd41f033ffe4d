#include "platform/system/files.h"

#include "core/base/cp1252.h"
#include "core/files/atomic_write.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <vector>

#include <dirent.h>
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

std::string first_match(const std::string& folder, const std::string& pattern)
{
    const std::string pat = os_path(pattern);
    // A trailing ".*" also matches names without an extension, as "*.*"
    // always meant "every name" on the systems the patterns come from.
    std::string bare;
    if (pat.size() >= 2 && pat.compare(pat.size() - 2, 2, ".*") == 0) bare = pat.substr(0, pat.size() - 2);
    std::string dir = os_path(folder);
    if (dir.empty()) dir = ".";
    DIR* d = ::opendir(dir.c_str());
    if (!d) return {};
    std::vector<std::string> hits;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        if (::fnmatch(pat.c_str(), n.c_str(), FNM_CASEFOLD) == 0 ||
            (!bare.empty() && ::fnmatch(bare.c_str(), n.c_str(), FNM_CASEFOLD) == 0))
            hits.push_back(n);
    }
    ::closedir(d);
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

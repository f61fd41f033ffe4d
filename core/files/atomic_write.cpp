/*
 * Replaces a file's whole content through a temporary sibling, and reads a file back into a
 * string. The writer resolves the target and settles its permission bits, then writes, syncs,
 * closes and renames in that order, so the target's name never points at data that is not yet
 * flushed. The reader fills a local buffer and hands it over only when complete.
 */
#include "core/files/atomic_write.h"

#include "platform/system/files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {

namespace {

// A single write may take only part of the bytes, so the loop resumes at the first unwritten one.
// Empty input succeeds without a call.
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

// The mask can be read only by setting it, so it is put back at once.
mode_t current_umask()
{
    mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

} // namespace

bool write_file_atomic(const std::string& path, std::string_view bytes)
{
    if (path.empty()) return false;
    std::string target = sys::os_path(path);
    // Follow a link so that the file it names is replaced, not the link.
    if (char* real = ::realpath(target.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    if (target.back() == '/') return false;
    std::string folder;
    auto cut = target.find_last_of('/');
    // "/a.txt" gives "/", "/x/a.txt" gives "/x" and a bare "a.txt" gives ".".
    folder = cut == std::string::npos ? std::string(".") : target.substr(0, cut == 0 ? 1 : cut);
    std::string base = cut == std::string::npos ? target : target.substr(cut + 1);

    // mkstemp creates the file with mode 0600; a new target gets the usual bits instead, 0644
    // under a mask of 022.
    mode_t mode = 0666 & ~current_umask();
    struct stat st{};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return false;
        mode = st.st_mode & 07777;
    }

    // A rename cannot cross file systems, hence the target's own folder.
    std::string tmpl = folder + "/." + base + ".tmpXXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    bool ok = write_all(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // Closing can still report a failed write, so it is checked before the rename.
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(name.data(), target.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(name.data());
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already replaced here, so a failed folder sync does not change the result.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool read_file_whole(const std::string& path, std::string& out, std::int64_t count)
{
    if (path.empty()) return false;
    int fd = ::open(sys::os_path(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = true;
    std::string buf;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ok = false;
    } else {
        std::int64_t want = count < 0 ? static_cast<std::int64_t>(st.st_size) : count;
        // A count beyond the file fails anyway; do not allocate for it.
        if (want > static_cast<std::int64_t>(st.st_size)) {
            ok = false;
        } else {
            buf.resize(static_cast<std::size_t>(want));
            std::size_t done = 0;
            while (done < buf.size()) {
                ssize_t n = ::read(fd, buf.data() + done, buf.size() - done);
                if (n < 0 && errno == EINTR) continue;
                // A file that shrank since fstat ends early, which leaves done short and fails the
                // read.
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

} // namespace vx

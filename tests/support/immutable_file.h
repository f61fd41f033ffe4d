#pragma once
// Makes a file or folder immutable for the object's life: nobody, the
// superuser included, may then remove, rename or change it, or (a folder)
// add entries to it. set() is false where the file system or the user's
// rights do not allow the flag; the tests that need it skip then.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace vx::testing {

class Immutable {
public:
    explicit Immutable(std::string path) : path_(std::move(path)) { set_ = flag(true); }
    ~Immutable()
    {
        if (set_) flag(false);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool set() const { return set_; }

private:
    bool flag(bool on)
    {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    std::string path_;
    bool set_ = false;
};

} // namespace vx::testing

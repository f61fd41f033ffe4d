#include "platform/system/folder_watch.h"

#include "platform/system/files.h"

#include <thread>

#ifdef __linux__
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace vx::sys {

TFolderWatch::TFolderWatch(const std::string& folder)
{
#ifdef __linux__
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return;
    if (::inotify_add_watch(fd_, os_path(folder).c_str(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ONLYDIR) < 0) {
        ::close(fd_);
        fd_ = -1;
    }
#else
    (void)folder;
#endif
}

TFolderWatch::~TFolderWatch()
{
#ifdef __linux__
    if (fd_ >= 0) ::close(fd_);
#endif
}

bool TFolderWatch::wait(std::chrono::milliseconds timeout, const std::function<bool(std::string_view)>& wanted)
{
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + timeout;
#ifdef __linux__
    if (fd_ >= 0) {
        alignas(struct inotify_event) char buf[8192];
        for (;;) {
            // Read what is queued first: a notice of an entry made since the
            // last wait wakes at once.
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0) {
                bool came = false;
                for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(struct inotify_event)) <= n;) {
                    const auto* e = reinterpret_cast<const struct inotify_event*>(buf + at);
                    // An overflowed queue lost names: any of them may be wanted.
                    if ((e->mask & IN_Q_OVERFLOW) != 0) came = true;
                    else if (e->len > 0 && wanted(std::string_view(e->name, ::strnlen(e->name, e->len)))) came = true;
                    at += static_cast<ssize_t>(sizeof(struct inotify_event) + e->len);
                }
                if (came) return true;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno != EAGAIN) break; // the notices failed: wait the time out
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock::now()).count();
            if (left <= 0) return false;
            struct pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR) break;
        }
    }
#else
    (void)wanted;
#endif
    const auto now = clock::now();
    if (now < deadline) std::this_thread::sleep_until(deadline);
    return false;
}

} // namespace vx::sys

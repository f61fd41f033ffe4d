#pragma once
// Waiting for files to come into a folder.
//
// On Linux the kernel tells of new entries (inotify); a wait returns as soon
// as an entry the caller wants is made, moved in or written and closed. Where
// there is no such notice (another system, the watch limit reached, or a
// network or FUSE file system, whose other clients' changes the kernel does
// not see), a wait simply lasts its timeout, so a caller that looks at the
// folder after every wait still finds everything, only later.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace vx::sys {

class TFolderWatch {
public:
    explicit TFolderWatch(const std::string& folder);
    ~TFolderWatch();
    TFolderWatch(const TFolderWatch&) = delete;
    TFolderWatch& operator=(const TFolderWatch&) = delete;

    // Whether the kernel reports the folder's new entries.
    bool notified() const noexcept { return fd_ >= 0; }
    // Returns when an entry whose name `wanted` accepts came into the folder
    // (true), or after `timeout` (false). Notices that came before the call
    // count too: nothing arriving between two waits is missed.
    bool wait(std::chrono::milliseconds timeout, const std::function<bool(std::string_view)>& wanted);

private:
    int fd_ = -1;
};

} // namespace vx::sys

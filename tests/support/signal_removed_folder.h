#pragma once
// A temporary folder that goes with its process, also when the process is
// stopped by a signal (Ctrl+C, kill, a closed terminal): a bench killed
// half-way through a family leaves no saved member files in /tmp.
//
//   const std::string dir = vx::test::make_signal_removed_folder("/tmp/vx_bench_members-XXXXXX");
//
// The handler may only call what is safe inside a signal handler: it forks
// a child that executes rm -rf on the folder, waits for it, and lets the
// signal end the process as it would have (the handler is reset on entry,
// the signal raised again is delivered when the handler returns).
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace vx::test {

// The folder removed on a signal; empty: none. A path longer than this is
// not registered (mkdtemp's folders under /tmp are far shorter).
struct SignalRemovedFolder {
    char path[1024] = "";
};
inline SignalRemovedFolder& signal_removed_folder()
{
    static SignalRemovedFolder f;
    return f;
}

// The signals that stop a bench from outside.
inline constexpr int kFolderRemovingSignals[] = {SIGINT, SIGTERM, SIGHUP};

inline void remove_folder_on_signal(int sig)
{
    const char* path = signal_removed_folder().path;
    if (path[0] != '\0') {
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/bin/rm", "rm", "-rf", "--", path, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (child > 0) {
            int status = 0;
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
        }
    }
    // The disposition is the default again (SA_RESETHAND): the signal ends
    // the process with its own status once the handler returns.
    ::raise(sig);
}

// Registers path (an existing folder) to be removed when one of the
// stopping signals arrives. Safe to call in a child just forked: it copies
// the path into static storage and installs the handlers, nothing more.
// False when the path is too long or a handler could not be installed.
inline bool remove_on_signal(const char* path)
{
    SignalRemovedFolder& f = signal_removed_folder();
    if (std::strlen(path) >= sizeof f.path) return false;
    std::strcpy(f.path, path);
    struct sigaction a {};
    a.sa_handler = remove_folder_on_signal;
    a.sa_flags = SA_RESETHAND;
    sigemptyset(&a.sa_mask);
    bool ok = true;
    for (const int sig : kFolderRemovingSignals) ok = ::sigaction(sig, &a, nullptr) == 0 && ok;
    return ok;
}

// A folder made from a mkdtemp template ("/tmp/name-XXXXXX"), removed when
// the process ends normally (atexit) and when a stopping signal ends it;
// empty when it could not be made. One such folder per process.
inline std::string make_signal_removed_folder(const std::string& pattern)
{
    std::string name = pattern;
    if (::mkdtemp(name.data()) == nullptr) return {};
    remove_on_signal(name.c_str());
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(signal_removed_folder().path, ec);
    });
    return name;
}

} // namespace vx::test

#include "core/environment/protocol.h"

#include "core/context/core_context.h"
#include "core/environment/folders.h"
#include "core/environment/user_folders.h"
#include "platform/system/files.h"
#include "platform/system/system.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {

std::string protocol_folder()
{
    // Never the program folder: an installed one is read-only, and a build
    // tree or a shared installation stays as it was delivered.
    const std::string state = user_state_path("");
    return state.empty() ? state : f_WithTrailingBackslash(state);
}

std::string protocol_file_path()
{
    const std::string folder = protocol_folder();
    return folder.empty() ? folder : f_JoinPath(folder, "vbx_ProtokollBericht.txt");
}

std::string print_protocol_file_path()
{
    // Resolved without creating folders or reporting errors: a protocol line
    // must never end the program through the folder checks of f_UserPath.
    // The file exists only where somebody created it, so nothing is missed.
    const std::int32_t user = vx::gCoreContext.userNo();
    const std::int32_t n = user < 0 ? 0 : user;
    return f_JoinPath(f_JoinPath(common_user_folder_quiet(), "User_" + std::to_string(n)), "vbx_PrnBericht.txt");
}

void reset_protocol_state()
{
    if (gProtocol.Fd >= 0) ::close(gProtocol.Fd);
    gProtocol = TProtocolState{};
}

} // namespace vx

namespace {

// Only the regular file itself receives lines: nothing waits on a FIFO or a
// device put in its place.
bool regular_file(int fd)
{
    struct stat st{};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

void append_line(int fd, const std::string& text)
{
    // One write per line, so that lines of two writers never interleave.
    const std::string line = text + "\r\n";
    std::size_t done = 0;
    while (done < line.size()) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

void P_StartLog(bool toProgramFolder)
{
    std::string target;
    if (toProgramFolder) {
        vx::reset_protocol_state();
        target = vx::protocol_file_path();
        if (target.empty()) return;
        // An older build misspelt the protocol's name; its file is removed.
        const std::string old = f_JoinPath(vx::protocol_folder(), "vbx_ProtokolBericht.txt");
        if (vx::sys::is_file(old)) vx::sys::remove_file(old);
        vx::sys::create_folders(vx::protocol_folder());
    } else {
        target = f_UserPath("vbx_PrnBericht.txt");
    }
    if (target.empty()) return;
    if (vx::sys::is_file(target)) vx::sys::remove_file(target);
    // Never through a link or into a FIFO left in its place.
    int fd = ::open(vx::sys::os_path(target).c_str(),
                    O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return;
    if (!regular_file(fd)) {
        ::close(fd);
        return;
    }
    if (toProgramFolder)
        vx::gProtocol.Fd = fd;
    else
        ::close(fd);
}

void P_Log(const std::string& text, bool toProgramFolder)
{
    try {
        if (toProgramFolder && vx::gProtocol.Fd >= 0) {
            append_line(vx::gProtocol.Fd, text);
            return;
        }
        const std::string target =
            toProgramFolder ? vx::protocol_file_path() : vx::print_protocol_file_path();
        if (target.empty()) return;
        // No O_CREAT: a protocol that nobody created receives nothing.
        // Only the regular file itself: a link or a FIFO put in its place
        // receives nothing, and nothing waits for a reader.
        int fd = ::open(vx::sys::os_path(target).c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        if (!regular_file(fd)) {
            ::close(fd);
            return;
        }
        append_line(fd, text);
        if (toProgramFolder)
            vx::gProtocol.Fd = fd;
        else
            ::close(fd);
    } catch (...) {
        // The protocol never disturbs its caller.
    }
}

void P_DebugMessage(std::int32_t kind, const std::string& title, const std::string& text)
{
    if ((vx::gCoreContext.testFlags() & 1) == 0) return;
    const std::string header = kind == 1 ? "ERROR * FEHLER" : "LOG - INFORMATION";
    vx::sys::message_box("", header + "\r\n" + std::string(40, '_') + "\r\n\r\n" + title + "\r\n\r\n" + text);
}

bool f_TestFlagBit1()
{
    return (vx::gCoreContext.testFlags() & 2) != 0;
}

bool f_TestFlagBit1W() { return f_TestFlagBit1(); }

void P_Wait(std::int64_t milliseconds)
{
    if (milliseconds <= 0) return;
    // Elapsed time is summed from differences of the 32-bit tick count, so
    // the counter's wrap-around neither ends nor prolongs the wait.
    constexpr std::int64_t kSliceMs = 10;
    std::uint32_t last = vx::sys::tick_count();
    std::int64_t elapsed = 0;
    while (elapsed < milliseconds) {
        if (vx::gCoreContext.uiVisible()) vx::sys::process_messages();
        const std::int64_t rest = milliseconds - elapsed;
        vx::sys::sleep_ms(static_cast<std::uint32_t>(std::min(rest, kSliceMs)));
        const std::uint32_t now = vx::sys::tick_count();
        elapsed += static_cast<std::uint32_t>(now - last);
        last = now;
    }
}

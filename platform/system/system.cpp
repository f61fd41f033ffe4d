#include "platform/system/system.h"
#include "platform/system/xdg_folders.h"

#include "core/base/cp1252.h"
#include "platform/http/http.h"
#include "platform/system/files.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vx::sys {

TOsRelease os_release()
{
    TOsRelease r;
    struct utsname u{};
    if (uname(&u) != 0) return r;
    r.sysname = from_os_name(u.sysname);
    r.release = from_os_name(u.release);
    // "6.8.0-45-generic": the first two numbers.
    const char* p = u.release;
    char* end = nullptr;
    long a = std::strtol(p, &end, 10);
    if (end != p) {
        r.major = static_cast<int>(a);
        if (*end == '.') {
            p = end + 1;
            long b = std::strtol(p, &end, 10);
            if (end != p) r.minor = static_cast<int>(b);
        }
    }
    return r;
}

std::string os_product_name()
{
    std::ifstream f("/etc/os-release");
    std::string line;
    while (f && std::getline(f, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        std::string v = line.substr(12);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        if (!v.empty()) return from_os_name(v);
    }
    TOsRelease r = os_release();
    if (r.sysname.empty()) return {};
    return r.sysname + " " + r.release;
}

std::uint32_t tick_count()
{
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

void sleep_ms(std::uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace {

// The file the running process was started from.
std::string own_executable()
{
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return from_os_name(std::string_view(buf, static_cast<std::size_t>(n)));
}

// The folder part of a file name, with its trailing "/"; empty without one.
std::string folder_of(const std::string& file)
{
    const std::size_t cut = file.find_last_of('/');
    return cut == std::string::npos ? std::string() : file.substr(0, cut + 1);
}

// The folder above a folder given with its trailing "/", again with "/".
std::string parent_of(const std::string& folder)
{
    if (folder.size() < 2) return {};
    return folder_of(folder.substr(0, folder.size() - 1));
}

// An installed program lies in <prefix>/bin/ with its data files in
// <prefix>/share/vorbex/ and its modules in <prefix>/lib/vorbex/.
constexpr const char* kInstalledDataFolder = "share/vorbex/";
constexpr const char* kInstalledModuleFolder = "lib/vorbex/";

} // namespace

std::string program_file_path()
{
    if (!gSystemPlatform.ProgramFileOverride.empty()) return gSystemPlatform.ProgramFileOverride;
    std::string dir = get_env("VX_PROGRAM_DIR");
    if (!dir.empty()) {
        while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
        return dir + "/vorbex";
    }
    return own_executable();
}

std::string program_folder()
{
    const std::string folder = folder_of(program_file_path());
    if (!gSystemPlatform.ProgramFileOverride.empty() || !get_env("VX_PROGRAM_DIR").empty()) return folder;
    const std::string prefix = parent_of(folder);
    if (!prefix.empty() && is_folder(prefix + kInstalledDataFolder)) return prefix + kInstalledDataFolder;
    return folder;
}

std::string module_file_path(const std::string& name)
{
    const std::string exe = folder_of(own_executable());
    const std::string prefix = parent_of(exe);
    for (const std::string& folder :
         {program_folder(), exe, prefix.empty() ? std::string() : prefix + kInstalledModuleFolder}) {
        if (!folder.empty() && is_file(folder + name)) return folder + name;
    }
    return program_folder() + name;
}

std::string get_env(const std::string& name)
{
    const char* v = std::getenv(cp1252_to_utf8(name).c_str());
    return v ? from_os_name(v) : std::string{};
}

std::string xdg_folder(const char* variable, const char* homeFallback)
{
    std::string base = get_env(variable);
    // A relative value of these variables is ignored, as the XDG base-directory rules ask.
    if (base.empty() || base[0] != '/') {
        const std::string home = get_env("HOME");
        if (home.empty()) return {};
        base = home + "/" + homeFallback;
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/vorbex";
}

namespace {

// Starts the child; its pid, or -1.
pid_t start_child(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv[0].empty()) return -1;
    std::vector<std::string> os_args;
    os_args.reserve(argv.size());
    for (const std::string& a : argv) os_args.push_back(cp1252_to_utf8(a));
    std::vector<char*> cargs;
    for (std::string& a : os_args) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, cargs[0], nullptr, nullptr, cargs.data(), environ);
    return rc == 0 ? pid : -1;
}

int wait_child(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

} // namespace

bool spawn_detached(const std::vector<std::string>& argv)
{
    if (gSystemPlatform.RecordLaunches) {
        gSystemPlatform.Launches.push_back(argv);
        return !argv.empty() && !argv[0].empty();
    }
    pid_t pid = start_child(argv);
    if (pid < 0) return false;
    // The viewer outlives the call; a background reaper keeps it from
    // lingering as a zombie once it ends.
    std::thread([pid] { wait_child(pid); }).detach();
    return true;
}

int spawn_and_wait(const std::vector<std::string>& argv)
{
    if (gSystemPlatform.RecordLaunches) {
        gSystemPlatform.Launches.push_back(argv);
        return 0;
    }
    pid_t pid = start_child(argv);
    if (pid < 0) return -1;
    int status = wait_child(pid);
    if (status < 0 || !WIFEXITED(status)) return -1;
    int code = WEXITSTATUS(status);
    // posix_spawnp reports a program missing from PATH through the child's
    // exit code 127.
    return code;
}

bool open_document(const std::string& path)
{
    if (path.empty()) return false;
    return spawn_detached({"xdg-open", path});
}

bool open_url(const std::string& url)
{
    if (!http::is_web_address(url)) return false;
    return spawn_detached({"xdg-open", url});
}

bool is_plain_mail_address(const std::string& address)
{
    if (address.empty() || address[0] == '-' || address.size() > 254) return false;
    const std::size_t at = address.find('@');
    if (at == 0 || at == std::string::npos || at + 1 >= address.size() || address.find('@', at + 1) != std::string::npos)
        return false;
    for (const char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u == 127) return false;
        if (std::string_view("?&,;:<>\"'()[]\\/=%").find(c) != std::string_view::npos) return false;
    }
    return true;
}

bool send_mail(const TMailRequest& mail)
{
    // A recipient that is no plain address could be read by the mail
    // program as a mailto text with attachments of its own.
    if (!is_plain_mail_address(mail.Recipient)) return false;
    std::vector<std::string> argv{"xdg-email"};
    if (!mail.Subject.empty()) argv.insert(argv.end(), {"--subject", mail.Subject});
    if (!mail.Body.empty()) argv.insert(argv.end(), {"--body", mail.Body});
    for (const std::string& a : mail.Attachments) argv.insert(argv.end(), {"--attach", a});
    argv.push_back(mail.Recipient);
    return spawn_detached(argv);
}

bool open_mailto(const std::string& link)
{
    if (link.rfind("mailto:", 0) != 0) return false;
    for (const char c : link)
        if (static_cast<unsigned char>(c) < 32 || c == ' ') return false;
    return spawn_detached({"xdg-email", link});
}

void message_box(const std::string& title, const std::string& text)
{
    TSystemBox box{title, text};
    if (gSystemPlatform.BoxDisplay) gSystemPlatform.BoxDisplay(box);
    else gSystemPlatform.BoxLog.push_back(std::move(box));
}

void process_messages()
{
    if (gSystemPlatform.MessagePump) gSystemPlatform.MessagePump();
}

void terminate_process(int code)
{
    std::_Exit(code);
}

} // namespace vx::sys

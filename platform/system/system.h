#pragma once
// System information, time, environment and process start on Linux: the
// counterpart of the version query, tick count, module name, environment
// block and shell-execute calls the program was written against.
//
// Strings handed in and out are CP1252 like every text of the program; names
// are converted to UTF-8 only when they reach the operating system.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vx::sys {

// Operating-system release as reported by uname(): the kernel's first two
// release numbers and the whole release text.
struct TOsRelease {
    std::string sysname;  // "Linux"
    std::string release;  // "6.8.0-45-generic"
    int major = 0;
    int minor = 0;
};
TOsRelease os_release();

// Readable name of the installed system: PRETTY_NAME of /etc/os-release, else
// sysname and release of uname(); empty when neither can be read.
std::string os_product_name();

// Milliseconds since an arbitrary start, wrapping every 2^32 ms like the
// tick count the waits were written for.
std::uint32_t tick_count();

// Sleeps the calling thread; the waits of the program sleep in slices so
// that the processor is free while they wait.
void sleep_ms(std::uint32_t ms);

// Full name of the program file. The environment variable VX_PROGRAM_DIR, or
// a test override, places the program in another folder (the program folder
// holds the data files): the name is then that folder joined with "vorbex".
std::string program_file_path();

// The program folder, with its trailing "/": the folder of program_file_path().
// Without VX_PROGRAM_DIR or an override, a program file in <prefix>/bin/ whose
// <prefix>/share/vorbex/ exists is an installed program, and that folder
// holds its data files; the program folder is never written to.
std::string program_folder();

// Full name of a module the program loads (the Qt module, the sound
// player): the first that exists of the program folder, the folder of the
// running program file and <prefix>/lib/vorbex/ of an installed program;
// the name in the program folder when none holds it.
std::string module_file_path(const std::string& name);

// Value of an environment variable, empty when it is not set.
std::string get_env(const std::string& name);

// Starts a program with an argument vector (argv[0] is the program; a name
// without "/" is searched in PATH). No shell ever sees the arguments. The
// child runs on its own; it is reaped in the background. False when it could
// not be started.
bool spawn_detached(const std::vector<std::string>& argv);

// Starts a program and waits for it; its exit status, or -1 when it could not
// be started or did not end normally.
int spawn_and_wait(const std::vector<std::string>& argv);

// Hands a document to the desktop's viewer: "xdg-open" with the path as its
// one argument.
bool open_document(const std::string& path);

// Opens a web page in the desktop's browser: "xdg-open" with the address as
// its one argument, only for an http or https address.
bool open_url(const std::string& url);

// A prepared e-mail in the desktop's mail program through "xdg-email" with
// an argument vector; the user sends it. False for a recipient that is no
// plain address (is_plain_mail_address), or when the mail program could not
// be started. Attachments are only those the caller lists.
struct TMailRequest {
    std::string Recipient;
    std::string Subject;
    std::string Body;
    std::vector<std::string> Attachments; // existing files
};
bool send_mail(const TMailRequest& mail);
// One address "local@domain" and nothing else: no blank or control
// character, no leading "-", and none of the characters with which a mailto
// text adds recipients, headers or attachments ("?", "&", ",", ";", ":",
// "<", ">", quotes, brackets, "\\", "/", "=", "%").
bool is_plain_mail_address(const std::string& address);
// A "mailto:" link handed to "xdg-email" as its one argument.
bool open_mailto(const std::string& link);

// Ends the process at once with the exit code (no cleanup of the program).
[[noreturn]] void terminate_process(int code);

// A plain modal box of the system with one OK button: the system-error,
// debug and exception boxes, which stand apart from the program's message
// window. Without an installed display (tests, runs without a user
// interface) the box is recorded in gSystemPlatform.BoxLog instead.
struct TSystemBox {
    std::string Title;
    std::string Text;
};
void message_box(const std::string& title, const std::string& text);

// Lets the window framework handle its pending messages (timers, paints,
// input); nothing while no framework is installed.
void process_messages();

// Process-wide state of this layer. Tests record launches instead of starting
// programs and place the program file in a temporary folder.
struct TSystemPlatformState {
    bool RecordLaunches = false;                   // launches are recorded, not started
    std::vector<std::vector<std::string>> Launches;  // recorded argument vectors
    std::string ProgramFileOverride;               // full program file name, when set
    std::function<void(const TSystemBox&)> BoxDisplay;  // installed by the window framework
    std::vector<TSystemBox> BoxLog;                // boxes recorded without a display
    std::function<void()> MessagePump;             // installed by the window framework
};
inline TSystemPlatformState gSystemPlatform;
inline void reset_system_platform() { gSystemPlatform = TSystemPlatformState{}; }

} // namespace vx::sys

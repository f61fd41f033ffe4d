#include "app/program_main.h"
#include "core/base/version.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

extern "C" char __bss_start[];
extern "C" char _end[];

namespace {

// Each first write to a new 4 kB page is a fault of the kernel, and at
// start-up the program writes some thirty megabytes it has not touched
// before: the state records of the subsystems (several megabytes in the
// zero-filled segment, all written by their constructors), the data files,
// the picture library and the unpacked project on the heap. Those faults
// cost more than the rest of the start together. The zero-filled segment and
// the heap are offered large pages instead, so a few faults fill them; the
// heap is reserved in one piece for that, and the large buffers come from it
// instead of from mappings of their own. This runs before the constructors
// of the state; where the system keeps large pages for itself the advice
// has no effect and the pages are small as before.
//
// A large page is only given where its whole 2 MB lie in one advised
// mapping that nothing has written yet: a single write before the advice
// leaves those 2 MB to small pages for good.
constexpr std::uintptr_t kLargePage = 2 << 20;

std::uintptr_t round_up(std::uintptr_t at, std::uintptr_t to) { return (at + to - 1) & ~(to - 1); }

__attribute__((constructor(101))) void advise_large_pages()
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    if (page == 0) return;
    const auto begin = round_up(reinterpret_cast<std::uintptr_t>(__bss_start), page);
    const auto end = reinterpret_cast<std::uintptr_t>(_end) & ~(page - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    // The segment's last part, short of a whole large page, keeps small
    // pages. The constructors write all of it, so it is filled in one call
    // instead of with a fault per page (where the system knows the advice).
    const auto tail = end & ~(kLargePage - 1);
    if (tail > begin && end > tail) ::madvise(reinterpret_cast<void*>(tail), end - tail, MADV_POPULATE_WRITE);
    constexpr std::size_t ownMapping = 64 << 20;
    ::mallopt(M_MMAP_THRESHOLD, ownMapping);
    ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
    ::mallopt(M_TOP_PAD, 96 << 20);
    // The heap goes on from a large-page boundary: the small pages before
    // it stay unused. The allocator writes the header of its free space
    // just before the address where the heap goes on, and a block just
    // below the size that gets a mapping of its own makes it take the whole
    // reserve now; its free space's next header lands that block's size
    // further on, so the heap's first 60 MB stay untouched until the advice.
    constexpr std::uintptr_t header = 2 * sizeof(std::size_t);
    const auto brk = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    auto heapBegin = round_up(brk, kLargePage);
    if (heapBegin - brk < header) heapBegin += kLargePage;
    if (::sbrk(static_cast<std::intptr_t>(heapBegin - header - brk)) == reinterpret_cast<void*>(-1)) return;
    void* volatile block = ::malloc(ownMapping - kLargePage);
    ::free(block);
    const auto heapEnd = reinterpret_cast<std::uintptr_t>(::sbrk(0)) & ~(page - 1);
    if (heapEnd > heapBegin) ::madvise(reinterpret_cast<void*>(heapBegin), heapEnd - heapBegin, MADV_HUGEPAGE);
}

// The synopsis "vorbex --help" and "vorbex /?" print; the full description
// is the manual page vorbex(1).
constexpr const char* kSynopsis =
    "Usage: vorbex [PROJECT.vbq]\n"
    "       vorbex [/SWITCH...] [PROJECT.vbq]\n"
    "       vorbex --help | /? | --version\n"
    "\n"
    "Designs and verifies flue-gas systems of heating appliances (DIN EN 13384-1/-2),\n"
    "prints the proof and runs unattended on job files.\n"
    "\n"
    "Without a display (no DISPLAY or WAYLAND_DISPLAY) the project is computed\n"
    "headless: its conditions and result tables are printed here and its printout\n"
    "is written as a PDF file beside the project (into the user's folder when the\n"
    "project lies in the program folder or its folder cannot be written). The\n"
    "program speaks German at first; /L2 switches it to English (/L1 back to German).\n"
    "\n"
    "Switches (the value follows without a blank, e.g. /L2):\n"
    "  /Ffile   open the project file at the start (or name it without /F)\n"
    "  /Ln      language: 1 German, 2 English\n"
    "  /Dn      regional variant (1, 2 or 3) of the German words\n"
    "  /Un      log in as user n\n"
    "  /Ifile   load a job file at the start (/Jfile: with messages)\n"
    "  /A1      interactive, with the automation run in the menu\n"
    "  /A2      unattended: answer the first job vbx_autoimp*.txt of the common\n"
    "           automation folder (in name order), then end; one job per start\n"
    "  /A3      as /A2, numbered answers; answers every job and waits for new ones\n"
    "           until a job asks it to stop (AUTO=0 or AUTO=-1)\n"
    "  /A7      set-up run of the web engine\n"
    "  /A9name  web engine on the jobs vbx_impname*.txt of its transit folder\n"
    "  /Ktoken  web engine started by a portal with its caller token\n"
    "  /E0 no live-update check, /M1 system errors as boxes, /Sn screen height,\n"
    "  /Xn text export, /Tn test options, /H1 help ids in window titles\n"
    "\n"
    "Exit codes: 0 normal end, 1 a start stage failed, 2 no language file,\n"
    "3 an unexpected error, 4 caller token refused, 5 login cancelled,\n"
    "6 the headless run has no valid results (or no project to compute),\n"
    "7 unattended run not allowed, 8 a job's answer could not be written whole\n"
    "(the job stays), 9 the headless run's results are valid but its printout\n"
    "was not made (the reason is printed).\n"
    "\n"
    "Folders: settings in $XDG_CONFIG_HOME/vorbex, user data and automation folders\n"
    "in $XDG_DATA_HOME/vorbex, the start protocol in $XDG_STATE_HOME/vorbex.\n"
    "Job files: /usr/share/doc/vorbex/jobs.md. More in vorbex(1).\n";

// A request answered without starting the program: the one argument given,
// unless it names an existing file or folder (a path is never a switch).
bool asked(int argc, char** argv, std::initializer_list<const char*> forms)
{
    if (argc != 2) return false;
    const char* a = argv[1];
    bool match = false;
    for (const char* f : forms) match = match || std::strcmp(a, f) == 0;
    return match && ::access(a, F_OK) != 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (asked(argc, argv, {"--help", "/?"})) {
        std::fputs(kSynopsis, stdout);
        return 0;
    }
    if (asked(argc, argv, {"--version"})) {
        std::printf("%s %s\n", vx::kProgramName, vx::kVersionString);
        return 0;
    }
    return vx::program_main(argc, argv);
}

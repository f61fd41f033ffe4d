#include "app/program_main.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

extern "C" char __bss_start[];
extern "C" char _end[];

namespace {

// The state records of the subsystems (several megabytes) lie in the
// zero-filled segment, and their constructors write every byte of them at
// start-up. In pages of 4 kB each write of a new page is a fault of the
// kernel, which cost more than the rest of the start together; the segment
// is offered large pages instead, so a few faults fill it. This runs before
// the constructors of the state, and where the system keeps large pages for
// itself the advice has no effect.
__attribute__((constructor(101))) void advise_large_pages_for_state()
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    if (page == 0) return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(__bss_start) + page - 1) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(_end) & ~(page - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace

int main(int argc, char** argv) { return vx::program_main(argc, argv); }

#include "app/program_main.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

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
__attribute__((constructor(101))) void advise_large_pages()
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    if (page == 0) return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(__bss_start) + page - 1) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(_end) & ~(page - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    ::mallopt(M_MMAP_THRESHOLD, 64 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
    ::mallopt(M_TOP_PAD, 96 << 20);
    // The heap goes on from a large-page boundary: the small pages before
    // it stay unused.
    constexpr std::uintptr_t large = 2 << 20;
    const auto brk = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const auto heapBegin = (brk + large - 1) & ~(large - 1);
    if (heapBegin > brk && ::sbrk(static_cast<std::intptr_t>(heapBegin - brk)) == reinterpret_cast<void*>(-1)) return;
    // A block beyond the heap's first small piece makes it grow now.
    void* volatile block = ::malloc(1 << 20);
    ::free(block);
    const auto heapEnd = reinterpret_cast<std::uintptr_t>(::sbrk(0)) & ~(page - 1);
    if (heapEnd > heapBegin) ::madvise(reinterpret_cast<void*>(heapBegin), heapEnd - heapBegin, MADV_HUGEPAGE);
}

} // namespace

int main(int argc, char** argv) { return vx::program_main(argc, argv); }

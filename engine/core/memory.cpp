#include "engine/core/memory.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library
#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

std::optional<Memory::Resident> Memory::ResidentSize() {
    std::ifstream status("/proc/self/status");
    std::optional<std::uint64_t> now, peak;
    std::string key;
    std::uint64_t kilobytes = 0;
    // Lines such as "VmRSS:    312844 kB"; the others are skipped.
    while (status >> key) {
        if (key == "VmRSS:" && status >> kilobytes) now = kilobytes * 1024;
        if (key == "VmHWM:" && status >> kilobytes) peak = kilobytes * 1024;
        status.ignore(1 << 12, '\n');
    }
    if (!now || !peak) return std::nullopt;
    return Resident{*now, *peak};
}

void Memory::ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Memory::MapLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

}  // namespace engine

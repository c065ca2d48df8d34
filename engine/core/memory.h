#pragma once
// Memory: the process's memory as the system sees it: its resident size now and at its peak, and
// a request to the C library to give memory freed by the program back to the system, so that a
// large release (meshes of a region left behind, a finished save's buffers) shows in it.

#include <cstdint>
#include <optional>

namespace engine {

struct Memory {
    struct Resident {
        std::uint64_t now = 0;   // bytes in memory now
        std::uint64_t peak = 0;  // the most there ever were
    };
    // From /proc/self/status; nothing where the system has no such file.
    static std::optional<Resident> ResidentSize();
    static void ReturnFreedMemory();  // nothing where the C library cannot
    // Blocks of LARGE_BLOCK bytes or more are mapped each on its own and unmapped when freed, on
    // any thread. Without it the GNU C library raises that bound to the largest block freed so
    // far, and later large blocks (a save's archiver, a load's files) are cut from the heap of the
    // thread that asked, where they stay once freed. Once, at the start; nothing elsewhere.
    static void MapLargeBlocksApart();
    static constexpr int LARGE_BLOCK = 1 << 20;
};

}  // namespace engine

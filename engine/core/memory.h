#pragma once
// Memory: the process's memory as the system sees it: its resident size now and at its peak, and
// a request to the C library to give memory freed by the program back to the system, so that a
// large release (meshes of a region left behind) shows in it.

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
};

}  // namespace engine

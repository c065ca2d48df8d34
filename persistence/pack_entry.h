#pragma once
// PackEntry: one file of a save on its way into an archive, written as it is packed: its size is
// known before, and its writer puts the bytes into a stream that hands them on a block at a time,
// so a large file is never whole in memory.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace voxisle {

struct PackEntry {
    static constexpr std::size_t BLOCK = 64 * 1024;  // the most a stream holds before handing on

    std::string name;        // without folders: "Map.bytes"
    std::uint64_t size = 0;  // the bytes `write` writes, announced before it runs
    std::function<void(std::ostream&)> write;

    static PackEntry Of(std::string name, std::string bytes);  // a file already whole in memory

    // Runs `write` into a stream that hands each full block (and the last, shorter one) to
    // `put`. Throws what `put` throws, and std::runtime_error when `write` writes other than
    // `size` bytes: more is refused before the block that would pass `size` is handed on; fewer
    // is known only after the last block went.
    void Stream(const std::function<void(const char* bytes, std::size_t count)>& put) const;
};

}  // namespace voxisle

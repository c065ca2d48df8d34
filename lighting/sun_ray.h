#pragma once
// SunRay: the direct sun of one world column, as the two heights where it ends: y + 1 of the
// cell that stops the sky, and y + 1 of the cell where the sun's way down through fluid ends.

#include <cstdint>

namespace voxisle {

struct SunRay {
    // 16 bits, as y + 1 of a stopping cell in the top layer is 256, beyond a byte.
    std::uint16_t ray = 0;         // lowest world y with full direct sun; 0 when nothing blocks
    std::uint16_t rayInFluid = 0;  // lowest world y reached through fluid; 0 while the walk goes on

    constexpr SunRay() = default;
    constexpr SunRay(int fullSunY, int fluidEndY)
        : ray(static_cast<std::uint16_t>(fullSunY)),
          rayInFluid(static_cast<std::uint16_t>(fluidEndY)) {}

    friend constexpr bool operator==(SunRay, SunRay) = default;
};

static_assert(sizeof(SunRay) == 4, "a column's direct sun is four bytes");

}  // namespace voxisle

#pragma once
// The six sides of a cell, named from the cell: +z is its front, +x its right, +y its top.

#include <cstdint>

namespace voxisle {

enum class CubeSide : std::int32_t {
    Front = 0,  // +z
    Back = 1,   // -z
    Right = 2,  // +x
    Left = 3,   // -x
    Top = 4,    // +y
    Bottom = 5  // -y
};

}  // namespace voxisle

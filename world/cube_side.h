#pragma once
// The six sides of a cell, named from the cell: +z is its front, +x its right, +y its top.

#include <array>
#include <cstdint>

#include "world/vector3i.h"

namespace voxisle {

enum class CubeSide : std::int32_t {
    Front = 0,  // +z
    Back = 1,   // -z
    Right = 2,  // +x
    Left = 3,   // -x
    Top = 4,    // +y
    Bottom = 5  // -y
};

// The sides as integer steps and turns, shared by meshing and light.
class CubeSides {
public:
    CubeSides() = delete;

    static const std::array<Vector3i, 6> directions;  // the outward step of each side, in order
    // Face-local (x, y across the side, z along its outward normal) to block-local, for a
    // direction without offsets; a value that is no side keeps it.
    static constexpr Vector3i TransformVector(CubeSide side, Vector3i v);
};

inline constexpr std::array<Vector3i, 6> CubeSides::directions{Vector3i::forward, Vector3i::back,
                                                               Vector3i::right,   Vector3i::left,
                                                               Vector3i::up,      Vector3i::down};

constexpr Vector3i CubeSides::TransformVector(CubeSide side, Vector3i v) {
    switch (side) {
        case CubeSide::Front:
            return v;
        case CubeSide::Back:
            return {-v.x, v.y, -v.z};
        case CubeSide::Right:
            return {v.z, v.y, -v.x};
        case CubeSide::Left:
            return {-v.z, v.y, v.x};
        case CubeSide::Top:
            return {v.x, v.z, -v.y};
        case CubeSide::Bottom:
            return {v.x, -v.z, v.y};
    }
    return v;
}

}  // namespace voxisle

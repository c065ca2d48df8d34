#pragma once
// BuildUtils: the geometry shared by the block builders: a point given on one side of the unit
// cell in that side's own frame, the texture coordinate of a point seen on a side, and quads
// split into triangles.

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "world/cube_side.h"
#include "world/vector3i.h"

namespace voxisle {

class BuildUtils {
public:
    BuildUtils() = delete;

    // Face-local (x, y across the side, z along its outward normal, 1 on the side's plane) to
    // block-local; (0, 0, 0) for a value that is no side.
    static constexpr engine::Vector3 TransformBlockVertex(CubeSide side, float x, float y, float z);
    static constexpr engine::Vector3 TransformBlockVertex(CubeSide side, engine::Vector3 v);
    // The 0 ... 1 texture coordinate of block-local v seen on the side; (0, 0) for no side. The
    // corners of each side's quad map to (0, 0), (0, 1), (1, 1), (1, 0) in face-corner order.
    static constexpr engine::Vector2 ComputeTexCoord(CubeSide side, engine::Vector3 v);
    // Each group of four (a, b, c, d) becomes a, b, c, a, c, d; the length is a multiple of 4.
    static std::vector<int> Triangulate(std::span<const int> indices);
};

constexpr engine::Vector3 BuildUtils::TransformBlockVertex(CubeSide side, float x, float y,
                                                           float z) {
    switch (side) {
        case CubeSide::Front:
            return {x, y, z};
        case CubeSide::Back:
            return {1 - x, y, 1 - z};
        case CubeSide::Right:
            return {z, y, 1 - x};
        case CubeSide::Left:
            return {1 - z, y, x};
        case CubeSide::Top:
            return {x, z, 1 - y};
        case CubeSide::Bottom:
            return {x, 1 - z, y};
    }
    return {0, 0, 0};
}

constexpr engine::Vector3 BuildUtils::TransformBlockVertex(CubeSide side, engine::Vector3 v) {
    return TransformBlockVertex(side, v.x, v.y, v.z);
}

constexpr engine::Vector2 BuildUtils::ComputeTexCoord(CubeSide side, engine::Vector3 v) {
    switch (side) {
        case CubeSide::Front:
            return {1 - v.x, v.y};
        case CubeSide::Back:
            return {v.x, v.y};
        case CubeSide::Right:
            return {v.z, v.y};
        case CubeSide::Left:
            return {1 - v.z, v.y};
        case CubeSide::Top:
            return {1 - v.x, 1 - v.z};
        case CubeSide::Bottom:
            return {1 - v.x, v.z};
    }
    return {0, 0};
}

inline std::vector<int> BuildUtils::Triangulate(std::span<const int> indices) {
    std::vector<int> triangles;
    triangles.reserve(indices.size() / 4 * 6);
    for (std::size_t i = 0; i + 3 < indices.size(); i += 4) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2], d = indices[i + 3];
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
    return triangles;
}

}  // namespace voxisle

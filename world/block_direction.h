#pragma once
// The four ways a shaped block can face, kept in the two low bits of its cell, and the quarter
// turns about the vertical axis that every shaped block's builder and hooks apply with them.

#include <cstdint>

#include "engine/core/math.h"
#include "world/cube_side.h"
#include "world/vector3i.h"

namespace voxisle {

enum class BlockDirection : std::uint8_t { Forward = 0, Backward = 1, Right = 2, Left = 3 };

// Turned Right, a block's front (+z) faces +x. A direction outside the four turns nothing.
class BlockDirectionUtils {
public:
    BlockDirectionUtils() = delete;

    // A point of the unit cell, turned about the cell's vertical centre line.
    static constexpr engine::Vector3 TransformBlockVertex(engine::Vector3 v, BlockDirection dir);
    // A normal or offset, turned about the origin.
    static constexpr engine::Vector3 TransformVector(engine::Vector3 v, BlockDirection dir);
    static constexpr Vector3i TransformVector(Vector3i v, BlockDirection dir);
    // Top and Bottom stay; the four others turn with the block.
    static constexpr CubeSide TransformCubeSide(CubeSide side, BlockDirection dir);

    // Quarter turns: Forward 0, Right 1, Backward 2, Left 3 (not the enumeration order).
    static constexpr int Angle(BlockDirection dir);
    static constexpr BlockDirection CreateFromAngle(int angle);  // 1, 2, 3; else Forward (no mod)
    // Turned by delta quarter turns; a negative delta turns the other way.
    static constexpr BlockDirection RotateBlockDirection(BlockDirection dir, int delta);

private:
    // Both enumerations list the back before the right, so an enumeration value (0 ... 3) and its
    // number of quarter turns differ by swapping 1 and 2, which is its own inverse.
    static constexpr int QuarterTurns(int value);

    // The turn about the vertical line x = z = edge / 2: edge 1 keeps the unit cell in place,
    // edge 0 turns about the origin.
    template <class V, class T>
    static constexpr V Turn(V v, BlockDirection dir, T edge);
};

constexpr int BlockDirectionUtils::QuarterTurns(int value) {
    constexpr int SWAPPED[4] = {0, 2, 1, 3};
    return value >= 0 && value < 4 ? SWAPPED[value] : 0;
}

template <class V, class T>
constexpr V BlockDirectionUtils::Turn(V v, BlockDirection dir, T edge) {
    switch (dir) {
        case BlockDirection::Backward:
            return V(edge - v.x, v.y, edge - v.z);
        case BlockDirection::Right:
            return V(v.z, v.y, edge - v.x);
        case BlockDirection::Left:
            return V(edge - v.z, v.y, v.x);
        default:
            return v;
    }
}

constexpr engine::Vector3 BlockDirectionUtils::TransformBlockVertex(engine::Vector3 v,
                                                                    BlockDirection dir) {
    return Turn(v, dir, 1.0f);
}

constexpr engine::Vector3 BlockDirectionUtils::TransformVector(engine::Vector3 v,
                                                               BlockDirection dir) {
    return Turn(v, dir, 0.0f);
}

constexpr Vector3i BlockDirectionUtils::TransformVector(Vector3i v, BlockDirection dir) {
    return Turn(v, dir, 0);
}

constexpr CubeSide BlockDirectionUtils::TransformCubeSide(CubeSide side, BlockDirection dir) {
    const int value = static_cast<int>(side);
    if (value < 0 || value > 3) return side;
    return static_cast<CubeSide>(QuarterTurns((QuarterTurns(value) + Angle(dir)) & 3));
}

constexpr int BlockDirectionUtils::Angle(BlockDirection dir) {
    return QuarterTurns(static_cast<int>(dir));
}

constexpr BlockDirection BlockDirectionUtils::CreateFromAngle(int angle) {
    return static_cast<BlockDirection>(QuarterTurns(angle));
}

constexpr BlockDirection BlockDirectionUtils::RotateBlockDirection(BlockDirection dir, int delta) {
    return CreateFromAngle((Angle(dir) + delta) & 3);
}

}  // namespace voxisle

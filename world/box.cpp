/*
 * Turns a box inside the unit cell first and moves it second, so blockPos itself is never rotated.
 */
#include "world/box.h"

#include <algorithm>

namespace voxisle {

Box Box::TransformBox(Box box, engine::Vector3 blockPos) {
    return Box{box.min + blockPos, box.max + blockPos};
}

Box Box::TransformBox(Box box, BlockDirection dir) {
    return TransformBox(box, engine::Vector3{0.0f}, dir);
}

Box Box::TransformBox(Box box, engine::Vector3 blockPos, BlockDirection dir) {
    const engine::Vector3 a = BlockDirectionUtils::TransformBlockVertex(box.min, dir) + blockPos;
    const engine::Vector3 b = BlockDirectionUtils::TransformBlockVertex(box.max, dir) + blockPos;
    // The turn can swap which corner is lower in x or z; unsorted, the box could get a negative
    // size.
    return Box{{std::min(a.x, b.x), a.y, std::min(a.z, b.z)},
               {std::max(a.x, b.x), b.y, std::max(a.z, b.z)}};
}

}  // namespace voxisle

#pragma once
// Box: an axis-aligned box in block units. Shapes smaller than a cell (door slabs, fence posts and
// bars, model bounds) are boxes inside the unit cell, turned and moved into the world from there.

#include "engine/core/math.h"
#include "world/block_direction.h"

namespace voxisle {

struct Box {
    engine::Vector3 min{0.0f};
    engine::Vector3 max{0.0f};

    static constexpr Box MinMax(engine::Vector3 lo, engine::Vector3 hi);  // exactly these corners
    static constexpr Box CenterSize(engine::Vector3 center, engine::Vector3 size);
    static constexpr Box Center(float x, float y, float z);  // size zero; give it one with SetSize

    constexpr engine::Vector3 center() const { return (min + max) * 0.5f; }
    constexpr engine::Vector3 size() const { return max - min; }
    constexpr Box& SetCenter(engine::Vector3 value);  // moves the box; size unchanged
    constexpr Box& SetSize(engine::Vector3 value);    // resizes around the centre; returns *this
    constexpr Box& SetSize(float x, float y, float z) { return SetSize({x, y, z}); }

    static Box TransformBox(Box box, engine::Vector3 blockPos);  // both corners moved
    // Both corners turned about the cell's vertical centre line, then sorted again in x and z;
    // y needs no sorting since the turn keeps it.
    static Box TransformBox(Box box, BlockDirection dir);
    static Box TransformBox(Box box, engine::Vector3 blockPos,
                            BlockDirection dir);  // turned, moved

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

constexpr Box Box::MinMax(engine::Vector3 lo, engine::Vector3 hi) { return Box{lo, hi}; }

constexpr Box Box::CenterSize(engine::Vector3 center, engine::Vector3 size) {
    return Box{center - size * 0.5f, center + size * 0.5f};
}

constexpr Box Box::Center(float x, float y, float z) {
    const engine::Vector3 c{x, y, z};
    return Box{c, c};
}

constexpr Box& Box::SetCenter(engine::Vector3 value) {
    const engine::Vector3 half = size() * 0.5f;
    min = value - half;
    max = value + half;
    return *this;
}

constexpr Box& Box::SetSize(engine::Vector3 value) {
    const engine::Vector3 c = center();
    min = c - value * 0.5f;
    max = c + value * 0.5f;
    return *this;
}

}  // namespace voxisle

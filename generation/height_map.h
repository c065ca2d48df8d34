#pragma once
// HeightMap: the highest non-empty cell of every column of the map, as the generator's passes
// leave it, so a later pass need not search the columns; UNKNOWN where a write may have lowered
// it.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "world/map.h"
#include "world/map_utils.h"
#include "world/world_position.h"

namespace voxisle {

class HeightMap {
public:
    static constexpr int EMPTY = -1;    // no cell in the column
    static constexpr int UNKNOWN = -2;  // search the column

    HeightMap() : tops(static_cast<std::size_t>(Map::X_SIZE) * Map::Z_SIZE, EMPTY) {}

    void Clear() { std::fill(tops.begin(), tops.end(), static_cast<std::int16_t>(EMPTY)); }
    int Top(int x, int z) const { return tops[Index(x, z)]; }
    // The top of the column from this map, searching it only where it is not known.
    int Top(const Map& map, int x, int z) const {
        const int top = Top(x, z);
        return top == UNKNOWN ? MapUtils::GetMaxY(map, x, z) : top;
    }
    // Asks the cache for the column's top ahead of a read (a hint, which changes nothing); the
    // column must be on the map.
    void Prefetch(int x, int z) const { __builtin_prefetch(&tops[Index(x, z)]); }
    void Set(int x, int z, int top) { tops[Index(x, z)] = static_cast<std::int16_t>(top); }
    // After a write of a cell: a filled one raises its column's top, an empty one may lower it.
    void Wrote(int x, int y, int z, bool empty) {
        if (!WorldPosition::Check(x, y, z)) return;
        std::int16_t& top = tops[Index(x, z)];
        if (empty) {
            if (top == y) top = UNKNOWN;
        } else if (top != UNKNOWN) {
            top = static_cast<std::int16_t>(std::max<int>(top, y));
        }
    }

private:
    static std::size_t Index(int x, int z) {
        return static_cast<std::size_t>(z) * Map::X_SIZE + static_cast<std::size_t>(x);
    }
    std::vector<std::int16_t> tops;
};

}  // namespace voxisle

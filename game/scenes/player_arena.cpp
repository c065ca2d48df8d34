#include "game/scenes/player_arena.h"

#include <stdexcept>
#include <string>

#include "blocks/door_block.h"
#include "world/map_manager.h"

namespace voxisle {

namespace {
Block* Kind(const char* name) {
    Block* kind = MapManager::FindBlock(name);
    if (kind == nullptr) {
        throw std::runtime_error(std::string("PlayerArena: no block kind \"") + name + "\"");
    }
    return kind;
}

void Fill(Map& map, Vector3i from, Vector3i to, DataBlock cell) {
    for (int x = from.x; x <= to.x; ++x) {
        for (int y = from.y; y <= to.y; ++y) {
            for (int z = from.z; z <= to.z; ++z) map.SetBlock(x, y, z, cell);
        }
    }
}
}  // namespace

void PlayerArena::Build(Map& map) {
    const DataBlock rock(Kind("Rock")), brick(Kind("Brick")), water(Kind("Water"));
    Fill(map, {0, 0, 0}, {SIZE - 1, 0, SIZE - 1}, DataBlock(Kind("Bedrock")));
    Fill(map, {0, 1, 0}, {SIZE - 1, GROUND_TOP, SIZE - 1}, rock);

    Fill(map, {28, 10, 37}, {36, 12, 38}, brick);
    auto* door = dynamic_cast<DoorBlock*>(Kind("Door"));
    if (door == nullptr) throw std::runtime_error("PlayerArena: \"Door\" is not a door kind");
    Fill(map, DOOR, DOOR + Vector3i::up, DataBlock());
    const DataBlock closed = door->Create(BlockDirection::Forward);
    map.SetBlock(DOOR, closed);
    door->OnBlockCreate(DOOR, closed);  // the main part's bits and the upper part

    // The upper step lies on the stair's own -z half; turned Left that half faces +x, so
    // walking along +x meets the lower step first.
    map.SetBlock(STAIR, Kind("Stairs")->Create(BlockDirection::Left));
    Fill(map, {36, 10, 30}, {40, 10, 34}, rock);

    Fill(map, {30, 6, 24}, {34, 9, 29}, water);

    map.SetBlock(JUMP_BLOCK, rock);
}

}  // namespace voxisle

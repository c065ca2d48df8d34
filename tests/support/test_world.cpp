#include "support/test_world.h"

#include "engine/core/scene_object.h"

namespace voxisle::test {

TestWorld::TestWorld() : map(Map::Create()) {
    map->Object().GetComponent<MapManager>()->SetBlockSet({&blockSet});
}

TestWorld::~TestWorld() = default;

}  // namespace voxisle::test

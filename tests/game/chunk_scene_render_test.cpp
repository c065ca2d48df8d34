// A small lit world drawn offscreen through the whole chunk path (cells, light, meshes, shader):
// the sky where nothing is drawn, sun on open ground against the dark of a closed room, no face
// seen from inside a block, and a lamp lighting the dark.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "blocks/cube_family_block.h"
#include "edit/map_setup.h"
#include "engine/render/offscreen_scene.h"
#include "world/map.h"
#include "world/map_manager.h"
#include "world/map_utils.h"

namespace voxisle {
namespace {

using engine::test::OffscreenScene;

constexpr float DARKEST = 0.11237f;  // sky and glow 0: 0.08 + 0.92 * 0.8^15

// A stone floor four cells deep over chunk (0 0 0), and on it two closed rooms of stone side by
// side, 7 x 5 x 7 inside: the first with a lamp in a far corner, the second dark.
struct RoomWorld {
    static constexpr int FLOOR_TOP = 3;
    static constexpr int ROOM_X0 = 18, ROOM_X1 = 26;                // walls, inclusive
    static constexpr int LIT_Z0 = 2, DARK_Z0 = 14, ROOM_DEPTH = 8;  // near wall; far wall +8
    static constexpr int ROOF_Y = 9;

    CubeBlock stone, lamp;
    BlockSet set{"Rooms", {&stone, &lamp}};
    Map* map = nullptr;

    static void SetFaces(CubeBlock& cube, engine::Material* material, engine::test::Cell cell) {
        Face face;
        face.material = material;
        face.rect = {static_cast<float>(cell.column) / 4, static_cast<float>(cell.row) / 2, 0.25f,
                     0.5f};
        for (std::optional<Face>* side :
             {&cube.front, &cube.back, &cube.right, &cube.left, &cube.top, &cube.bottom}) {
            *side = face;
        }
    }

    explicit RoomWorld(OffscreenScene& scene) {
        stone.name = "Stone";
        lamp.name = "Lamp";
        lamp.glow = 15;
        SetFaces(stone, scene.MaterialFor("voxel/opaque"), engine::test::ORANGE);
        SetFaces(lamp, scene.MaterialFor("voxel/opaque"), engine::test::GREEN);
        map = MapSetup::Create();
        map->Object().Find<MapManager>()->SetBlockSet({&set});
        for (int z = 0; z < 32; ++z)
            for (int x = 0; x < 32; ++x)
                for (int y = 0; y <= FLOOR_TOP; ++y) map->SetBlock(x, y, z, &stone);
        for (int z0 : {LIT_Z0, DARK_Z0}) AddRoom(z0);
        map->SetBlock(ROOM_X0 + 1, FLOOR_TOP + 1, LIT_Z0 + ROOM_DEPTH - 1, &lamp);
        MapSetup::ComputeLight();
        MapSetup::Build(*map);
    }

    void AddRoom(int z0) {
        for (int z = z0; z <= z0 + ROOM_DEPTH; ++z)
            for (int x = ROOM_X0; x <= ROOM_X1; ++x)
                for (int y = FLOOR_TOP + 1; y <= ROOF_Y; ++y) {
                    const bool wall = x == ROOM_X0 || x == ROOM_X1 || z == z0 ||
                                      z == z0 + ROOM_DEPTH || y == ROOF_Y;
                    if (wall) map->SetBlock(x, y, z, &stone);
                }
    }
};

class ChunkSceneRenderTest : public ::testing::TestWithParam<engine::GraphicsApi> {
protected:
    OffscreenScene scene{GetParam()};
    RoomWorld world{scene};

    // The frame seen from `eye` turned by yaw (right) and then pitch (down), in degrees.
    std::vector<engine::Color32> View(engine::Vector3 eye, float yaw, float pitch) {
        engine::Transform& camera = scene.camera->GetTransform();
        camera.SetPosition(eye);
        camera.SetRotation(glm::angleAxis(glm::radians(yaw), engine::Vector3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(pitch), engine::Vector3(1, 0, 0)));
        return scene.Render();
    }
    static engine::Color32 Centre(const std::vector<engine::Color32>& frame) {
        return frame[(OffscreenScene::HEIGHT / 2) * OffscreenScene::WIDTH +
                     OffscreenScene::WIDTH / 2];
    }
    static engine::Color32 TopCentre(const std::vector<engine::Color32>& frame) {
        return frame[(OffscreenScene::HEIGHT - 1) * OffscreenScene::WIDTH +
                     OffscreenScene::WIDTH / 2];  // rows are read bottom first
    }
};

INSTANTIATE_TEST_SUITE_P(BothApis, ChunkSceneRenderTest,
                         ::testing::Values(engine::GraphicsApi::OpenGL33,
                                           engine::GraphicsApi::OpenGLES30),
                         engine::test::ApiName);

using engine::test::Bytes;
using engine::test::Near;
using engine::test::ORANGE_TEXEL;
using engine::test::Scaled;

TEST_P(ChunkSceneRenderTest, OpenGroundShowsSunlitUnderTheSky) {
    const auto ahead = View({8.5f, 6.0f, 8.5f}, 0, 0);
    EXPECT_TRUE(Near(TopCentre(ahead), Bytes(OffscreenScene::SKY)));
    const auto down = View({8.5f, 8.0f, 8.5f}, 0, 90);
    EXPECT_TRUE(Near(Centre(down), ORANGE_TEXEL));  // the floor's top in full sun
}

TEST_P(ChunkSceneRenderTest, TheFloorOfAClosedRoomIsDarkerThanTheSameFloorInTheSun) {
    const engine::Color32 sunlit = Centre(View({8.5f, 8.0f, 8.5f}, 0, 90));
    const engine::Color32 inside = Centre(View({22.5f, 8.0f, 18.5f}, 0, 90));
    EXPECT_TRUE(Near(inside, Scaled(ORANGE_TEXEL, DARKEST)));
    EXPECT_GT(sunlit.r, 4 * inside.r);
}

TEST_P(ChunkSceneRenderTest, NoFaceShowsFromInsideABlock) {
    // In the floor, looking at the world's edge: every face around is seen from behind.
    const auto frame = View({8.5f, 1.5f, 8.5f}, -90, 0);
    const engine::Color32 sky = Bytes(OffscreenScene::SKY);
    int drawn = 0;
    for (engine::Color32 pixel : frame) drawn += Near(pixel, sky, 0) ? 0 : 1;
    EXPECT_EQ(drawn, 0);
}

TEST_P(ChunkSceneRenderTest, ALampLightsTheWallsOfItsRoomOnly) {
    // Each room's far wall, seen from just inside its near wall.
    const engine::Color32 lit = Centre(View({22.5f, 6.5f, 3.2f}, 0, 0));
    const engine::Color32 dark = Centre(View({22.5f, 6.5f, 15.2f}, 0, 0));
    EXPECT_TRUE(Near(dark, Scaled(ORANGE_TEXEL, DARKEST)));
    EXPECT_GT(lit.r, 2 * dark.r);
}

}  // namespace
}  // namespace voxisle

// Water as the player sees it, through the whole chunk path (cells, light, meshes, shaders): the
// floor shows through it, neighbouring surfaces blend once with no line where their faces
// overlap, and from below the surface is drawn and the view is tinted and fogged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "blocks/cube_family_block.h"
#include "blocks/fluid_block.h"
#include "edit/map_setup.h"
#include "engine/render/offscreen_scene.h"
#include "game/view_atmosphere.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

using engine::test::OffscreenScene;

// A stone floor over chunk (0 0 0) up to y = 2, a shallow pool (one cell deep, y = 3) on its
// first half along x and deep water (y 3 ... 12) on the other half.
struct SeaWorld {
    static constexpr int FLOOR_TOP = 2, SHALLOW_TOP = 3, DEEP_TOP = 12, DEEP_X = 16;

    CubeBlock stone;
    FluidBlock water;
    BlockSet set{"Sea", {&stone, &water}};
    Map* map = nullptr;

    static Face FaceOf(engine::Material* material, engine::test::Cell cell) {
        Face face;
        face.material = material;
        face.rect = {static_cast<float>(cell.column) / 4, static_cast<float>(cell.row) / 2, 0.25f,
                     0.5f};
        return face;
    }

    explicit SeaWorld(OffscreenScene& scene) {
        stone.name = "Stone";
        water.name = "Water";
        const Face rock = FaceOf(scene.MaterialFor("voxel/opaque"), engine::test::ORANGE);
        for (std::optional<Face>* side :
             {&stone.front, &stone.back, &stone.right, &stone.left, &stone.top, &stone.bottom}) {
            *side = rock;
        }
        water.face =
            FaceOf(scene.MaterialFor("voxel/water_alpha_cull_off"), engine::test::HALF_BLUE);
        map = MapSetup::Create();
        map->Object().Find<MapManager>()->SetBlockSet({&set});
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                for (int y = 0; y <= FLOOR_TOP; ++y) map->SetBlock(x, y, z, &stone);
                const int top = x < DEEP_X ? SHALLOW_TOP : DEEP_TOP;
                for (int y = FLOOR_TOP + 1; y <= top; ++y) map->SetBlock(x, y, z, &water);
            }
        }
        MapSetup::ComputeLight();
        MapSetup::Build(*map);
    }
};

class WorldViewRenderTest : public ::testing::TestWithParam<engine::GraphicsApi> {
protected:
    OffscreenScene scene{GetParam()};
    SeaWorld world{scene};

    std::vector<engine::Color32> View(engine::Vector3 eye, float pitch) {
        engine::Transform& camera = scene.camera->GetTransform();
        camera.SetPosition(eye);
        camera.SetRotation(glm::angleAxis(glm::radians(pitch), engine::Vector3(1, 0, 0)));
        return scene.Render();
    }
    static engine::Color32 At(const std::vector<engine::Color32>& frame, int x, int y) {
        return frame[y * OffscreenScene::WIDTH + x];
    }
};

INSTANTIATE_TEST_SUITE_P(BothApis, WorldViewRenderTest,
                         ::testing::Values(engine::GraphicsApi::OpenGL33,
                                           engine::GraphicsApi::OpenGLES30),
                         engine::test::ApiName);

using engine::test::HALF_BLUE_TEXEL;
using engine::test::Mix;
using engine::test::Near;
using engine::test::NearThroughWater;
using engine::test::ORANGE_TEXEL;
using engine::test::Scaled;

constexpr float HALF = 128.0f / 255.0f;

TEST_P(WorldViewRenderTest, TheFloorShowsThroughShallowWaterAndDeepWaterIsDarkerNotSky) {
    // Straight down from 3 cells above the pool: the floor, lit at level 13 under one cell of
    // water, under one blend of the water's surface, clear seen from above.
    const auto shallow = View({8.5f, 7.0f, 16.5f}, 90);
    const engine::Color32 floor = At(shallow, 80, 60);
    const float level13 = 0.08f + 0.92f * 0.64f;
    EXPECT_TRUE(NearThroughWater(floor, Scaled(ORANGE_TEXEL, level13), HALF_BLUE_TEXEL));
    // Over deep water the floor is in the dark, yet it is there: no sky shows through.
    const auto deep = View({24.5f, 16.0f, 16.5f}, 90);
    const engine::Color32 depths = At(deep, 80, 60);
    EXPECT_LT(depths.r, floor.r);
    EXPECT_FALSE(
        Near(depths, Mix(engine::test::Bytes(OffscreenScene::SKY), HALF_BLUE_TEXEL, HALF), 20));
}

TEST_P(WorldViewRenderTest, NoLineWhereNeighbouringWaterFacesOverlap) {
    // Straight down from just above the deep water's surface, over the border x = 24 between two
    // cells: their top faces overlap by 0.002, wider than a pixel from here. Along the middle row
    // the dark floor's light changes smoothly; a second blend would stand out as a line.
    const auto frame = View({24.0f, SeaWorld::DEEP_TOP + 1.2f, 16.5f}, 90);
    int outstanding = 0;
    for (int x = 3; x + 3 < OffscreenScene::WIDTH; ++x) {
        const int around = (At(frame, x - 3, 60).b + At(frame, x + 3, 60).b) / 2;
        outstanding += std::abs(At(frame, x, 60).b - around) > 8 ? 1 : 0;
    }
    EXPECT_EQ(outstanding, 0);
}

TEST_P(WorldViewRenderTest, FromUnderTheWaterItsSurfaceShowsAndTheViewIsTinted) {
    auto* atmosphere = scene.camera->Object().Attach<ViewAtmosphere>();
    atmosphere->viewColumns = 3;
    // Looking up from the deep water: the surface's underside is drawn, not the sky.
    const auto up = View({24.5f, 8.5f, 16.5f}, -90);
    ASSERT_TRUE(atmosphere->IsUnderFluid());
    const engine::Color32 surface = At(up, 80, 60);
    const engine::Color32 fogOnly =
        engine::test::Bytes({atmosphere->fluidColor.r * atmosphere->fluidTint.r,
                             atmosphere->fluidColor.g * atmosphere->fluidTint.g,
                             atmosphere->fluidColor.b * atmosphere->fluidTint.b, 1});
    EXPECT_FALSE(Near(surface, fogOnly, 4));
    EXPECT_GT(surface.b, surface.r);  // blue water, blue tint

    // The same look with the eye above the water is untinted sky.
    const auto open = View({24.5f, 30.5f, 16.5f}, -90);
    EXPECT_FALSE(atmosphere->IsUnderFluid());
    EXPECT_EQ(scene.camera->tint, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(Near(At(open, 80, 60), engine::test::Bytes(atmosphere->zenith), 3));
}

}  // namespace
}  // namespace voxisle

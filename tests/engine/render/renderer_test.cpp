#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/line_object.h"
#include "engine/render/packed_vertex.h"
#include "engine/render/png_reader.h"
#include "offscreen_scene.h"

namespace engine::test {
namespace {

class RendererTest : public ::testing::TestWithParam<GraphicsApi> {
protected:
    OffscreenScene scene{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(BothApis, RendererTest,
                         ::testing::Values(GraphicsApi::OpenGL33, GraphicsApi::OpenGLES30),
                         ApiName);

Quaternion Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)); }

TEST_P(RendererTest, LitQuadShowsTheTexelScaledByItsLight) {
    struct Case {
        int sky, glow;
        float ambient, brightness;
    };
    // brightness = 0.08 + 0.92 * 0.8^(15 - max(sky * ambient, glow))
    const Case cases[] = {
        {15, 0, 1.0f, 1.0f},      // full daylight shows the atlas colour itself
        {15, 0, 0.0f, 0.11237f},  // night: darkness, but not black
        {0, 15, 0.0f, 1.0f},      // a torch at night
        {10, 0, 1.0f, 0.38147f},  // five levels into the shade
        {15, 6, 0.5f, 0.25257f},  // dusk: the sky's 7.5 beats the glow's 6
    };
    SceneObject* quad = scene.AddQuad({0, 0, 2}, 1.0f, ORANGE, FULL_LIGHT);
    Mesh& mesh = *quad->Find<MeshHolder>()->GetMesh();
    for (const Case& c : cases) {
        SCOPED_TRACE("sky " + std::to_string(c.sky) + " glow " + std::to_string(c.glow) +
                     " ambient " + std::to_string(c.ambient));
        const Color32 light{static_cast<std::uint8_t>(c.sky * 17),
                            static_cast<std::uint8_t>(c.glow * 17), 0, 255};
        const std::vector<Color32> lights(4, light);
        mesh.SetColors32(lights);
        scene.renderer.SetAmbientLight(c.ambient);
        EXPECT_TRUE(Near(scene.RenderCentre(), Scaled(ORANGE_TEXEL, c.brightness)));
    }
}

TEST_P(RendererTest, FacesShowFromTheFrontOnly) {
    SceneObject* quad = scene.AddQuad({0, 0, 2}, 1.0f, ORANGE, FULL_LIGHT);
    EXPECT_TRUE(Near(scene.RenderCentre(), ORANGE_TEXEL));
    quad->GetTransform().SetLocalRotation(Yaw(180));  // now the camera sees its back
    EXPECT_TRUE(Near(scene.RenderCentre(), Bytes(OffscreenScene::SKY)));
}

TEST_P(RendererTest, CullOffMaterialsShowBothSidesAndCutOutClearTexels) {
    SceneObject* plant = scene.AddQuad({0, 0, 2}, 1.0f, GREEN, FULL_LIGHT, "voxel/plant_cull_off");
    plant->GetTransform().SetLocalRotation(Yaw(180));
    EXPECT_TRUE(Near(scene.RenderCentre(), GREEN_TEXEL));

    // A clear texel in front of an opaque face leaves the face in view.
    scene.AddQuad({0, 0, 1}, 1.0f, CLEAR, FULL_LIGHT, "voxel/plant_cull_off");
    EXPECT_TRUE(Near(scene.RenderCentre(), GREEN_TEXEL));
}

TEST_P(RendererTest, BlendedMaterialsMixOverOpaqueOnesFarToNear) {
    // Created nearest first and before the wall behind them: the order of drawing must not
    // follow the order of creation.
    scene.AddQuad({0, 0, 2}, 1.0f, HALF_BLUE, FULL_LIGHT, "voxel/alpha");
    scene.AddQuad({0, 0, 3}, 3.0f, HALF_RED, FULL_LIGHT, "voxel/alpha");
    scene.AddQuad({0, 0, 6}, 8.0f, ORANGE, FULL_LIGHT);
    const float alpha = 128.0f / 255.0f;
    const Color32 throughRed = Mix(ORANGE_TEXEL, HALF_RED_TEXEL, alpha);
    const Color32 throughBoth = Mix(throughRed, HALF_BLUE_TEXEL, alpha);
    const std::vector<Color32> frame = scene.Render();
    EXPECT_TRUE(Near(frame[60 * 160 + 80], throughBoth));
    EXPECT_TRUE(Near(frame[60 * 160 + 80 + 30], throughRed));  // beside the small blue quad
    EXPECT_EQ(frame[60 * 160 + 80].a, 255);                    // blending leaves the frame opaque
}

TEST_P(RendererTest, FogFadesIntoTheSkyTowardsTheFarPlane) {
    struct Case {
        float distance, fog;  // the scene's fog starts at 60 and ends at the far plane, 100
    };
    const Case cases[] = {{20, 0.0f}, {80, 0.5f}, {99, 0.975f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("distance " + std::to_string(c.distance));
        SceneObject* quad = scene.AddQuad({0, 0, c.distance}, c.distance, ORANGE, FULL_LIGHT);
        EXPECT_TRUE(
            Near(scene.RenderCentre(), Mix(ORANGE_TEXEL, Bytes(OffscreenScene::SKY), c.fog)));
        DestroyNow(quad);
    }
}

TEST_P(RendererTest, ChangedMeshesAreUploadedAgain) {
    SceneObject* quad = scene.AddQuad({0, 0, 2}, 1.0f, ORANGE, FULL_LIGHT);
    MeshHolder& holder = *quad->Find<MeshHolder>();
    EXPECT_TRUE(Near(scene.RenderCentre(), ORANGE_TEXEL));

    const std::vector<Color32> glow(4, Color32{0, 170, 0, 255});  // level 10
    holder.GetMesh()->SetColors32(glow);
    scene.renderer.SetAmbientLight(0.0f);
    EXPECT_TRUE(Near(scene.RenderCentre(), Scaled(ORANGE_TEXEL, 0.38147f)));

    holder.SetMesh(OffscreenScene::QuadMesh(1.0f, GREEN, FULL_LIGHT));
    scene.renderer.SetAmbientLight(1.0f);
    EXPECT_TRUE(Near(scene.RenderCentre(), GREEN_TEXEL));
}

TEST_P(RendererTest, AMeshKeptOnTheGpuOnlyStillTakesNewColours) {
    SceneObject* quad = scene.AddQuad({0, 0, 2}, 1.0f, ORANGE, FULL_LIGHT);
    Mesh& mesh = *quad->Find<MeshHolder>()->GetMesh();
    mesh.KeepGeometryOnGpuOnly();
    EXPECT_TRUE(Near(scene.RenderCentre(), ORANGE_TEXEL));
    EXPECT_FALSE(mesh.HasGeometry());
    EXPECT_TRUE(mesh.Vertices().empty());
    EXPECT_EQ(mesh.VertexCount(), 4);

    scene.renderer.SetAmbientLight(0.0f);
    mesh.SetColors32(std::vector<Color32>(4, Color32{0, 170, 0, 255}));  // glow 10
    EXPECT_TRUE(Near(scene.RenderCentre(), Scaled(ORANGE_TEXEL, 0.38147f)));
}

TEST_P(RendererTest, PackedQuadsShowTheirTileOrQuarterAtTheirCellAndTakeLightInPlace) {
    // One quad shape facing the camera, wound as QuadMesh's, centred on its cell's corner.
    auto table = std::make_shared<QuadTable>();
    table->corners = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    table->tiles = {{0.25f, 0.0f, 0.25f, 0.5f},  // HALF_BLUE's cell
                    {0.0f, 0.0f, 1.0f, 2.0f}};   // quarters of a quarter of the atlas's width
    struct Case {
        int cellX, tile;
        unsigned quarter;
        Color32 centre;  // what shows in the middle of the frame
    };
    const Case cases[] = {
        {0, 0, PackedVertex::WHOLE_TILE,
         Mix(Bytes(OffscreenScene::SKY), HALF_BLUE_TEXEL, 128.0f / 255.0f)},
        {0, 1, PackedVertex::Quarter(3, 0), GREEN_TEXEL},
        {2, 1, PackedVertex::Quarter(3, 0), Bytes(OffscreenScene::SKY)},  // two cells aside
        {0, 1, PackedVertex::Quarter(0, 0), ORANGE_TEXEL},                // lit again below
    };
    SceneObject* object = SceneObject::Create("packed");
    object->GetTransform().SetLocalPosition({0, 0, 2});
    MeshHolder* holder = object->Attach<MeshHolder>();
    object->Attach<MeshDrawer>()->materials = {scene.MaterialFor("voxel/alpha")};
    for (const Case& c : cases) {
        SCOPED_TRACE("cell x " + std::to_string(c.cellX) + " tile " + std::to_string(c.tile));
        PackedQuad quad = PackedQuad::Make(c.cellX, 0, 0, 0, 0, c.quarter, c.tile);
        for (int k = 0; k < 4; ++k) quad.SetLight(k, FULL_LIGHT);
        auto mesh = std::make_unique<Mesh>();
        mesh->SetSubMeshCount(1);
        mesh->SetQuads(std::span(&quad, 1), table,
                       {{-0.5f, -0.5f, 0}, {0.5f + static_cast<float>(c.cellX), 0.5f, 0}});
        mesh->SetQuadRange(0, 0, 1);
        holder->SetMesh(std::move(mesh));
        EXPECT_TRUE(Near(scene.RenderCentre(), c.centre));
    }

    // New light written into the vertices reaches the GPU without new geometry.
    Mesh& mesh = *holder->GetMesh();
    const auto geometry = mesh.GeometryVersion();
    for (PackedQuad& quad : mesh.EditQuadLight()) {
        for (int k = 0; k < 4; ++k) quad.SetLight(k, {0, 170, 0, 255});  // glow 10
    }
    EXPECT_EQ(mesh.GeometryVersion(), geometry);
    scene.renderer.SetAmbientLight(0.0f);
    EXPECT_TRUE(Near(scene.RenderCentre(), Scaled(ORANGE_TEXEL, 0.38147f)));
}

TEST_P(RendererTest, MeshesOutOfViewAreNotDrawn) {
    struct Case {
        Vector3 position;
        bool drawn;
    };
    const Case cases[] = {
        {{0, 0, 10}, true},     // ahead
        {{0, 0, -10}, false},   // behind
        {{40, 0, 10}, false},   // far off to the right
        {{0, 0, 120}, false},   // beyond the far plane (100)
        {{0, 0, 99.8f}, true},  // its edge inside it
        {{6.2f, 0, 10}, true},  // half out of the side of the view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position.x + c.position.z);
        SceneObject* quad = scene.AddQuad(c.position, 1.0f, ORANGE, FULL_LIGHT);
        scene.Render();
        const Renderer::FrameCounts counts = scene.renderer.LastFrameCounts();
        EXPECT_EQ(counts.meshesDrawn, c.drawn ? 1 : 0);
        EXPECT_EQ(counts.meshesCulled, c.drawn ? 0 : 1);
        scene.renderer.SetCulling(false);
        scene.Render();
        EXPECT_EQ(scene.renderer.LastFrameCounts().meshesDrawn, 1);  // drawn whatever it shows
        scene.renderer.SetCulling(true);
        DestroyNow(quad);
    }
}

TEST_P(RendererTest, WaterShowsOnlyItsNearestSurfaceBlendedOnce) {
    // Two overlapping water faces side by side, their overlap a strip down the middle, and a
    // third behind them: each pixel of water takes one blend over the wall.
    scene.AddQuad({-0.45f, 0, 2}, 1.0f, HALF_BLUE, FULL_LIGHT, "voxel/water_alpha");
    scene.AddQuad({0.45f, 0, 2}, 1.0f, HALF_BLUE, FULL_LIGHT, "voxel/water_alpha");
    scene.AddQuad({0, 0, 3}, 3.0f, HALF_BLUE, FULL_LIGHT, "voxel/water_alpha");
    scene.AddQuad({0, 0, 6}, 8.0f, ORANGE, FULL_LIGHT);
    const std::vector<Color32> frame = scene.Render();
    // In the overlap, one face in front of the far one, the far one alone.
    for (const int x : {80, 80 + 20, 80 + 45}) {
        EXPECT_TRUE(NearThroughWater(frame[60 * 160 + x], ORANGE_TEXEL, HALF_BLUE_TEXEL)) << x;
    }
    EXPECT_EQ(frame[60 * 160 + 80].a, 255);
}

// Ten seconds on, the blue of a water surface over an orange wall has moved along the middle
// row while the wall's red that shows through it stays put.
void ExpectTheWaterToMoveWithTime(OffscreenScene& scene) {
    const std::vector<Color32> before = scene.Render();
    for (int frame = 0; frame < 300; ++frame) scene.runtime.RunFrame(1.0f / 30.0f);
    const std::vector<Color32> after = scene.Render();
    int moved = 0;
    for (int x = 30; x <= 130; x += 10) {
        const Color32 a = before[60 * 160 + x], b = after[60 * 160 + x];
        EXPECT_EQ(a.r, b.r) << x;
        moved += std::abs(a.b - b.b) > 2 ? 1 : 0;
    }
    EXPECT_GE(moved, 6);  // of 11
}

TEST_P(RendererTest, TheWaterSurfaceMovesWithTimeInItsOwnColourOnly) {
    // In half light, so that its brightest ripples stay short of full blue.
    scene.AddQuad({0, 0, 6}, 8.0f, HALF_BLUE, {191, 0, 0, 255}, "voxel/water_alpha");
    scene.AddQuad({0, 0, 10}, 20.0f, ORANGE, FULL_LIGHT);
    ExpectTheWaterToMoveWithTime(scene);
}

TEST_P(RendererTest, PackedWaterQuadsRippleWithTimeAsTheGeneralOnesDo) {
    // Sea faces are packed quads: the layered pass must draw them with the water's own program.
    auto table = std::make_shared<QuadTable>();
    table->corners = {{-4, -4, 0}, {-4, 4, 0}, {4, 4, 0}, {4, -4, 0}};
    table->tiles = {{0.25f, 0.0f, 0.25f, 0.5f}};  // HALF_BLUE's cell
    PackedQuad quad = PackedQuad::Make(0, 0, 0, 0, 0, PackedVertex::WHOLE_TILE, 0);
    for (int k = 0; k < 4; ++k) quad.SetLight(k, {191, 0, 0, 255});
    auto mesh = std::make_unique<Mesh>();
    mesh->SetSubMeshCount(1);
    mesh->SetQuads(std::span(&quad, 1), table, {{-4, -4, 0}, {4, 4, 0}});
    mesh->SetQuadRange(0, 0, 1);
    SceneObject* water = SceneObject::Create("packed water");
    water->GetTransform().SetLocalPosition({0, 0, 6});
    water->Attach<MeshHolder>()->SetMesh(std::move(mesh));
    water->Attach<MeshDrawer>()->materials = {scene.MaterialFor("voxel/water_alpha")};
    scene.AddQuad({0, 0, 10}, 20.0f, ORANGE, FULL_LIGHT);
    ExpectTheWaterToMoveWithTime(scene);
}

TEST_P(RendererTest, TheSkyRunsFromTheHorizonColourUpAndTheTintColoursEverything) {
    scene.camera->skyColor = {0.0f, 0.0f, 1.0f, 1.0f};
    scene.camera->GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(-45.0f), Vector3(1, 0, 0)));  // up
    const std::vector<Color32> frame = scene.Render();
    const Color32 low = frame[0 * 160 + 80], high = frame[119 * 160 + 80];
    EXPECT_LT(low.b, high.b);  // bluer higher up
    EXPECT_GT(low.r, high.r);
    EXPECT_TRUE(Near(high,
                     Mix(Bytes(OffscreenScene::SKY), Color32{0, 0, 255, 255},
                         std::sqrt(std::sin(glm::radians(45.0f + 30.0f)))),
                     4));

    scene.camera->GetTransform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    scene.camera->tint = {0.5f, 1.0f, 0.0f, 1.0f};
    scene.AddQuad({0, 0, 2}, 1.0f, ORANGE, FULL_LIGHT);
    const Color32 tinted = scene.RenderCentre();
    EXPECT_TRUE(Near(tinted, Color32{100, 100, 0, 255}));
}

TEST_P(RendererTest, CellOutlineShowsItsEdgesUnlessAFaceIsInFront) {
    SceneObject* cursor = SceneObject::Create("cursor");
    cursor->GetTransform().SetLocalPosition({-0.5f, -0.5f, 2.0f});
    LineObject* outline = cursor->Attach<LineObject>();
    outline->color = {1, 1, 0, 1};
    outline->OutlineCell();
    auto outlinePixels = [](const std::vector<Color32>& frame) {
        return std::count(frame.begin(), frame.end(), Color32{255, 255, 0, 255});
    };
    std::vector<Color32> frame = scene.Render();
    EXPECT_GT(outlinePixels(frame), 4 * 40);  // four front edges of some 50 pixels at least
    EXPECT_TRUE(Near(frame[60 * 160 + 80], Bytes(OffscreenScene::SKY)));  // edges, no faces

    scene.AddQuad({0, 0, 1.5f}, 2.0f, ORANGE, FULL_LIGHT);
    EXPECT_EQ(outlinePixels(scene.Render()), 0);
}

TEST_P(RendererTest, ScreenshotWritesTheLastFrameTopRowFirst) {
    scene.AddQuad({0, 1, 2}, 2.0f, ORANGE, FULL_LIGHT);  // fills the top half of the view
    const std::vector<Color32> frame = scene.Render();
    const auto file = std::filesystem::path(::testing::TempDir()) /
                      ("screenshot_" + ApiName({GetParam(), 0}) + ".png");
    scene.renderer.Screenshot(file);

    // The reader turns the file's top-first rows back into bottom-first texture rows.
    const std::unique_ptr<Texture2D> shot = PngReader::Load(file);
    std::filesystem::remove(file);
    EXPECT_EQ(shot->width, OffscreenScene::WIDTH);
    EXPECT_EQ(shot->height, OffscreenScene::HEIGHT);
    EXPECT_EQ(shot->pixels, frame);
    EXPECT_TRUE(Near(shot->pixels[(OffscreenScene::HEIGHT - 5) * OffscreenScene::WIDTH + 80],
                     ORANGE_TEXEL));
    EXPECT_TRUE(Near(shot->pixels[5 * OffscreenScene::WIDTH + 80], Bytes(OffscreenScene::SKY)));
}

}  // namespace
}  // namespace engine::test

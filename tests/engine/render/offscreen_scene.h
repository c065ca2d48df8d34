#pragma once
// OffscreenScene: a headless window, a renderer and a runtime with a camera at the origin looking
// along +z, and an atlas of solid cells; render tests place quads and read pixels back.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace engine::test {

// Atlas cells, 8x8 texels each, four across and two up; row 0 is the bottom of the picture.
struct Cell {
    int column, row;
};
inline constexpr Cell ORANGE{0, 0}, HALF_BLUE{1, 0}, HALF_RED{2, 0}, GREEN{3, 0}, CLEAR{0, 1};
inline constexpr Color32 ORANGE_TEXEL{200, 100, 40, 255};
inline constexpr Color32 HALF_BLUE_TEXEL{0, 0, 255, 128};
inline constexpr Color32 HALF_RED_TEXEL{255, 0, 0, 128};
inline constexpr Color32 GREEN_TEXEL{40, 200, 80, 255};
inline constexpr Color32 FULL_LIGHT{255, 0, 0, 255};  // sky light 15, no glow

inline std::string ApiName(const ::testing::TestParamInfo<GraphicsApi>& info) {
    return info.param == GraphicsApi::OpenGL33 ? "OpenGL33" : "OpenGLES30";
}

// A headless window for a test. Closing the last window unloads the GL driver, and memory its
// globals held then reads as leaked; so the libraries loaded by the first window stay loaded
// until the test program ends.
inline WindowSettings TestWindow(GraphicsApi api, int width, int height) {
    return WindowSettings{"test", width, height, api, true, false};
}

inline void KeepLoadedLibraries() {
    static const bool kept = [] {
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void*) {
                if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                    dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
                }
                return 0;
            },
            nullptr);
        return true;
    }();
    (void)kept;
}

class OffscreenScene {
public:
    static constexpr int WIDTH = 160, HEIGHT = 120;
    static constexpr Color SKY{0.2f, 0.4f, 0.8f, 1.0f};

    explicit OffscreenScene(GraphicsApi api)
        : window(TestWindow(api, WIDTH, HEIGHT)), renderer(window) {
        KeepLoadedLibraries();
        camera = SceneObject::Create("camera")->Attach<Camera>();
        camera->backgroundColor = SKY;
        camera->skyColor = SKY;
        camera->farPlane = 100.0f;
        camera->fogStart = 60.0f;
        camera->fogEnd = 100.0f;
        atlas.name = "atlas";
        atlas.width = 32;
        atlas.height = 16;
        atlas.pixels.resize(32 * 16);
        const Color32 cells[2][4] = {
            {ORANGE_TEXEL, HALF_BLUE_TEXEL, HALF_RED_TEXEL, GREEN_TEXEL},
            {Color32{255, 255, 255, 0}, ORANGE_TEXEL, ORANGE_TEXEL, ORANGE_TEXEL}};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) atlas.pixels[y * 32 + x] = cells[y / 8][x / 8];
        }
    }

    // A material of this scene's atlas; it lives as long as the scene.
    Material* MaterialFor(const std::string& shaderName) {
        materials.push_back(std::make_unique<Material>(Material{shaderName, shaderName, &atlas}));
        return materials.back().get();
    }

    // A square of side `size` at `position`, its face towards -z (the camera, unturned), wound
    // as the mesh builders wind faces, textured with one atlas cell and lit by `light`.
    SceneObject* AddQuad(Vector3 position, float size, Cell cell, Color32 light,
                         const std::string& shaderName = "voxel/opaque") {
        SceneObject* quad = SceneObject::Create("quad");
        quad->GetTransform().SetLocalPosition(position);
        quad->Attach<MeshHolder>()->SetMesh(QuadMesh(size, cell, light));
        quad->Attach<MeshDrawer>()->materials = {MaterialFor(shaderName)};
        return quad;
    }

    static std::unique_ptr<Mesh> QuadMesh(float size, Cell cell, Color32 light) {
        const float h = size / 2;
        const std::vector<Vector3> corners{{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
        const auto u = [](int column) { return static_cast<float>(column) / 4.0f; };
        const auto v = [](int row) { return static_cast<float>(row) / 2.0f; };
        const float u0 = u(cell.column), u1 = u(cell.column + 1);
        const float v0 = v(cell.row), v1 = v(cell.row + 1);
        const std::vector<Vector2> uvs{{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        const std::vector<Color32> lights(4, light);
        const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
        auto mesh = std::make_unique<Mesh>();
        mesh->SetVertices(corners);
        mesh->SetUVs(uvs);
        mesh->SetColors32(lights);
        mesh->SetSubMeshCount(1);
        mesh->SetTriangles(triangles, 0);
        return mesh;
    }

    // Runs a frame (which renders nothing by itself) and renders it; GL must report no error.
    std::vector<Color32> Render() {
        runtime.RunFrame(1.0f / 60.0f);
        renderer.Render();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return renderer.ReadPixels();
    }

    Color32 RenderCentre() { return Render()[(HEIGHT / 2) * WIDTH + WIDTH / 2]; }

    Window window;
    Renderer renderer;
    Texture2D atlas;
    std::vector<std::unique_ptr<Material>> materials;
    Runtime runtime;  // goes first, and with it the meshes, while the renderer lives
    Camera* camera = nullptr;
};

inline Color32 Scaled(Color32 c, float factor) {
    auto channel = [&](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::lround(v * factor));
    };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

inline Color32 Mix(Color32 a, Color32 b, float t) {  // a towards b by t
    auto channel = [&](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), 255};
}

inline Color32 Bytes(Color c) {
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

// Channels within `tolerance` of each other (rasterisers round blends and curves slightly
// differently); alpha is not compared.
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
    if (std::abs(actual.r - expected.r) <= tolerance &&
        std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
           << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ")";
}

// Water seen straight on blends WATER_CLEAR of its texel's alpha over what lies behind it; its
// ripples brighten or darken its own colour by up to WATER_RIPPLE of it.
inline constexpr float WATER_CLEAR = 0.55f;
inline constexpr float WATER_RIPPLE = 0.25f;

// `behind` under one blend of the water texel seen straight on at `light` (its brightness),
// as Near checks: exactly in the channels the texel lacks, within its ripples in those it has.
inline ::testing::AssertionResult NearThroughWater(Color32 actual, Color32 behind, Color32 water,
                                                   float light = 1) {
    const float share = water.a / 255.0f * WATER_CLEAR;
    const Color32 expected = Mix(behind, Scaled(water, light), share);
    const auto off = [&](std::uint8_t got, std::uint8_t want, std::uint8_t texel) {
        const float ripple = WATER_RIPPLE * share * static_cast<float>(texel) * light;
        return std::abs(got - want) > 2 + static_cast<int>(std::ceil(ripple));
    };
    if (!off(actual.r, expected.r, water.r) && !off(actual.g, expected.g, water.g) &&
        !off(actual.b, expected.b, water.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
           << "), expected about (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ")";
}

}  // namespace engine::test

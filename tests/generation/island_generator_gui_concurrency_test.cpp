#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "generation/island_generator.h"
#include "generation/island_generator_gui.h"
#include "generation/terrain_generator.h"

namespace voxisle {
namespace {

// The preview's bands of rows, filled by several workers at once, make the same picture as one
// worker filling them all.
TEST(IslandGeneratorGUIConcurrencyTest, ThePreviewOverThePoolMatchesOneWorker) {
    engine::Runtime runtime;
    engine::SceneObject* obj = engine::SceneObject::Create("Island Generator");
    obj->Attach<TerrainGenerator>();
    obj->Attach<IslandGenerator>();
    auto* screen = obj->Attach<IslandGeneratorGUI>();
    screen->previewProcessors = 1;
    screen->Prepare();
    const std::vector<engine::Color32> alone = screen->Texture().pixels;
    for (const int pieces : {2, 7, 16}) {
        screen->previewProcessors = pieces;
        screen->UpdatePreview();
        EXPECT_EQ(screen->Texture().pixels, alone) << pieces << " pieces";
    }
}

}  // namespace
}  // namespace voxisle

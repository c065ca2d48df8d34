#include "engine/render/shader_mode.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ShaderModeTest, ShaderNamesChooseTheDrawingMode) {
    struct Case {
        const char* name;
        ShaderMode mode;  // blended, twoSided, alphaTested
    };
    const Case cases[] = {
        {"voxel/opaque", {false, false, false}},
        {"voxel/alpha", {true, false, false}},
        {"voxel/plant_cull_off", {false, true, true}},
        {"voxel/alpha_cull_off", {true, true, true}},
        {"voxel/leaves", {false, false, true}},
        {"voxel/cutout", {false, false, true}},
        {"voxel/cull_off_not_last", {false, false, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(ShaderMode::Of(c.name), c.mode) << c.name;
}

}  // namespace
}  // namespace engine

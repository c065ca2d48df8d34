/*
 * Checks that a shader's name alone decides how it is drawn, and which names count as known. Both
 * tests run a table of names through static functions of ShaderMode, with no scene or graphics
 * context, and print the name when a row fails.
 */
#include "engine/render/shader_mode.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ShaderModeTest, ShaderNamesChooseTheDrawingMode) {
    struct Case {
        const char* name;
        ShaderMode mode;  // blended, twoSided, alphaTested, singleLayer
    };
    // Rows with three values leave singleLayer at its default. The cull_off marker counts only at
    // the end of a name, so plant_cull_off is two-sided and cull_off_not_last is not.
    const Case cases[] = {
        {"voxel/opaque", {false, false, false}},
        {"voxel/alpha", {true, false, false}},
        {"voxel/plant_cull_off", {false, true, true}},
        {"voxel/alpha_cull_off", {true, true, true}},
        {"voxel/leaves", {false, false, true}},
        {"voxel/cutout", {false, false, true}},
        {"voxel/cull_off_not_last", {false, false, false}},
        // See-through by name, yet cut out rather than blended: no sorting between leaves.
        {"voxel/leaves_alpha_cutout", {false, false, true}},
        {"voxel/water_alpha_cull_off", {true, true, true, true}},
        {"voxel/water_alpha", {true, false, false, true}},
        {"voxel/water", {false, false, false, false}},  // not blended: nothing to layer
    };
    for (const Case& c : cases) EXPECT_EQ(ShaderMode::Of(c.name), c.mode) << c.name;
}

TEST(ShaderModeTest, KnowsTheShippedNamesAndNoMisspelling) {
    for (const char* name :
         {"voxel/opaque", "voxel/leaves", "voxel/cutout", "voxel/alpha", "voxel/plant_cull_off"}) {
        EXPECT_TRUE(ShaderMode::IsKnown(name)) << name;
    }
    // Matching is exact: letter case and the voxel/ prefix both matter.
    for (const char* name : {"voxel/opaqe", "Voxel/Opaque", "", "alpha"}) {
        EXPECT_FALSE(ShaderMode::IsKnown(name)) << name;
    }
}

}  // namespace
}  // namespace engine

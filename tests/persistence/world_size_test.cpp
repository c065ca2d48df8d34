/*
 * Checks that the world size menu shows the stored choice after its first frame and writes a new
 * one back. Each case seeds the preference, runs a frame, compares the selector, then saves entry
 * 0 and reads it again after a reload.
 */
#include "persistence/world_size.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "persistence/save_test_folder.h"

namespace voxisle::test {
namespace {

TEST(WorldSizeTest, TheMenuStartsOnTheStoredChoiceAndStoresANewOne) {
    struct Case {
        const char* name;
        int stored;  // -1: never stored
        int shown;
    };
    for (Case c : {Case{"never stored", -1, 0}, Case{"the second entry", 1, 1},
                   Case{"the third entry", 2, 2}}) {
        SCOPED_TRACE(c.name);
        SaveTestFolder data;
        if (c.stored >= 0) engine::Prefs::StoreInt("WSize", c.stored);
        engine::Runtime runtime;
        // Starts on 2, so the cases expecting 0 and 1 pass only if the frame really sets the
        // selector.
        WorldSizeSelector selector{{"Small", "Medium", "Large"}, 2};
        auto* worldSize = engine::SceneObject::Create("Menu")->Attach<WorldSize>();
        worldSize->WSize = &selector;
        engine::Log::Capture capture;
        runtime.RunFrame(0.02f);
        EXPECT_EQ(selector.value, c.shown);
        EXPECT_TRUE(capture.Contains(std::to_string(c.shown)));

        selector.value = 0;
        worldSize->SaveWorldSizePrefs();
        engine::Prefs::Reload();
        // The default of -1 would come back if nothing had been stored.
        EXPECT_EQ(engine::Prefs::Int("WSize", -1), 0);
    }
}

}  // namespace
}  // namespace voxisle::test

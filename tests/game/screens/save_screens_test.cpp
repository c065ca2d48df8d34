/*
 * Runs the pause and load screens against save files in a test folder and a small world. Saving
 * goes from PauseGUI::Save to a MapSaver job, and a later frame shows the outcome as the screen's
 * message. Loading goes from the listed paths through LoadMapGUI::Load, which either puts a new
 * map in place and enters the game, or returns a reason and changes nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "game/game_state.h"
#include "game/screens/load_map_gui.h"
#include "game/screens/pause_gui.h"
#include "game/screens/save_slots.h"
#include "persistence/map_saver.h"
#include "persistence/save_test_folder.h"
#include "persistence/save_utils.h"
#include "persistence/save_world.h"
#include "support/shipped_kinds.h"

namespace voxisle {
namespace {

namespace fs = std::filesystem;

class SaveScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scenes::ClearRegistry();
        // An empty builder is enough, since the tests look only at the name of the active scene.
        engine::Scenes::Register("Game", [] {});
        world.FillFewCells();
    }
    void TearDown() override {
        // The fixture's members are destroyed after TearDown, so a save still running has to end
        // here, while its folder and world exist.
        MapSaver::WaitForAll();
        engine::Scenes::ClearRegistry();
    }
    // Saves through the pause screen and returns what it then shows.
    std::string SaveFromPause(PauseGUI& pause) {
        pause.Save();
        EXPECT_EQ(pause.message, "Saving...");
        // Waiting before the frame makes sure that this single frame finds the job finished;
        // otherwise the message could still be the one for a save in progress.
        MapSaver::WaitForAll();
        world.runtime.RunFrame(1.0f / 60);
        return pause.message;
    }

    // Declared before the world, so it is created first and removed last.
    test::SaveTestFolder folder;
    test::SaveWorld world;
};

TEST_F(SaveScreensTest, ThePauseScreenSaysWhichSaveItWrote) {
    GameState::SetPause(true);  // the pause screen stays only while paused
    auto* pause = engine::SceneObject::Create("Game")->AddComponent<PauseGUI>();
    world.runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(SaveFromPause(*pause), "Saved as Map 1");
    EXPECT_EQ(SaveFromPause(*pause), "Saved as Map 2");
    EXPECT_EQ(SaveUtils::GetSaves().size(), 2u);
    GameState::SetPause(false);
}

TEST_F(SaveScreensTest, TheLoadScreenListsTheSavesInTheirOrder) {
    fs::create_directories(SaveUtils::SavesPath());
    // Created out of order on purpose: sorted as text, 10.7z would come before 2.7z, while the
    // screen must order by number.
    for (const char* name : {"10.7z", "2.7z", "1.7z"}) test::Touch(SaveUtils::SavesPath() / name);
    auto* load = engine::SceneObject::Create("Menu")->AddComponent<LoadMapGUI>();
    ASSERT_EQ(load->saves.size(), 3u);
    EXPECT_EQ(load->saves[0].filename(), "1.7z");
    EXPECT_EQ(load->saves[1].filename(), "2.7z");
    EXPECT_EQ(load->saves[2].filename(), "10.7z");
    // The caption gives the place in the list and not the number in the file name: 10.7z is third,
    // so it is Map 3.
    EXPECT_EQ(SaveSlots::CaptionOf(load->saves[2]), "Map 3");
}

TEST_F(SaveScreensTest, AFailedLoadSaysWhyAndLeavesTheWorldAlone) {
    fs::create_directories(SaveUtils::SavesPath());
    const fs::path bad = SaveUtils::SavesPath() / "1.7z";
    test::WriteBytes(bad, {'n', 'o', 't', ' ', '7', 'z'});
    Map* before = Map::instance();
    const std::string why = LoadMapGUI::Load(bad, test::ShippedAssets());
    // rfind with position 0 tests only the start of the text, so the reason after the prefix is
    // free to vary.
    EXPECT_EQ(why.rfind("Not loaded: ", 0), 0u) << why;
    EXPECT_EQ(Map::instance(), before);
    // One frame runs first, so that a scene change left pending by the failed load would show.
    world.runtime.RunFrame(1.0f / 60);
    EXPECT_NE(engine::Scenes::ActiveName(), "Game");
}

TEST_F(SaveScreensTest, ALoadedSaveHoldsTheSavedCellsAndEntersTheGame) {
    const SaveJob job =
        MapSaver::Export(SaveUtils::GetNewSavePath(), MapManager::instance()->blockSet, *world.map);
    job.Wait();
    ASSERT_TRUE(job.Succeeded()) << job.Error();
    // Taken before loading, because Load replaces the current map and the comparison needs the old
    // cells.
    const MapSnapshot saved = test::Cells(*world.map);
    EXPECT_EQ(LoadMapGUI::Load(job.Path(), test::ShippedAssets()), "");
    ASSERT_NE(Map::instance(), world.map);
    EXPECT_TRUE(test::SameCells(test::Cells(*Map::instance()), saved));
    world.runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Game");
}

}  // namespace
}  // namespace voxisle

/*
 * Checks saving, loading, deleting and importing maps through the screens and the slot functions
 * behind them, against real files in a test folder. A save runs as a job: a test starts it, waits
 * for it, and then reads the outcome from the job or, after one more frame, from the pause screen.
 * Captions such as "Map 2" come from a save's place in the sorted list and not from its file name.
 * Failures are expected as messages for the player, and a failed load or import must leave the
 * present world and saves as they were.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "game/autosave.h"
#include "game/game_state.h"
#include "game/screens/load_map_gui.h"
#include "game/screens/pause_gui.h"
#include "game/screens/save_slots.h"
#include "persistence/map_saver.h"
#include "persistence/save_error.h"
#include "persistence/save_test_folder.h"
#include "persistence/save_utils.h"
#include "persistence/save_world.h"
#include "support/shipped_kinds.h"

namespace voxisle {
namespace {

namespace fs = std::filesystem;

// The scene registry, the pause flag and the running save jobs are shared by the whole process, so
// what a test changes there has to be undone before the next one runs.
class SaveScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scenes::ClearRegistry();
        // The "Game" scene has an empty loader: a test can see that it was entered by its name
        // without building a real game.
        engine::Scenes::Register("Game", [] {});
        world.FillFewCells();
    }
    void TearDown() override {
        // Jobs have to finish before the world and the folder are destroyed, which happens right
        // after TearDown.
        MapSaver::WaitForAll();
        engine::Scenes::ClearRegistry();
    }
    // Saves through the pause screen and returns what it then shows.
    std::string SaveFromPause(PauseGUI& pause) {
        pause.Save();
        // This has to be checked before waiting: the outcome later replaces the text in the same
        // member.
        EXPECT_EQ(pause.message, "Saving...");
        MapSaver::WaitForAll();
        // Waiting ends the job but does not touch the screen; the frame lets the pause screen
        // notice the result and set its message.
        world.runtime.RunFrame(1.0f / 60);
        return pause.message;
    }

    // Declared before the world, so it is constructed first and destroyed last.
    test::SaveTestFolder folder;
    test::SaveWorld world;
};

TEST_F(SaveScreensTest, ThePauseScreenSaysWhichSaveItWrote) {
    GameState::SetPause(true);  // the pause screen stays only while paused
    auto* pause = engine::SceneObject::Create("Game")->Attach<PauseGUI>();
    world.runtime.RunFrame(1.0f / 60);
    // Captures from here on, so it has to exist before the saves that write the lines.
    const engine::Log::Capture log;
    EXPECT_EQ(SaveFromPause(*pause), "Saved as Map 1");
    EXPECT_EQ(SaveFromPause(*pause), "Saved as Map 2");
    // The browser's page and scripted runs read it from the log.
    EXPECT_TRUE(log.Contains("Saved as Map 2"));
    EXPECT_EQ(SaveUtils::GetSaves().size(), 2u);
    // The flag is static and would outlive this test.
    GameState::SetPause(false);
}

TEST_F(SaveScreensTest, TheLoadScreenListsTheSavesInTheirOrder) {
    fs::create_directories(SaveUtils::SavesPath());
    // Created out of order, and with a 10 that sorts before 2 as text, so only numeric ordering
    // gives 1, 2, 10. The third is then "Map 3" although its file is named 10.
    for (const char* name : {"10.7z", "2.7z", "1.7z"}) test::Touch(SaveUtils::SavesPath() / name);
    auto* load = engine::SceneObject::Create("Menu")->Attach<LoadMapGUI>();
    ASSERT_EQ(load->saves.size(), 3u);
    EXPECT_EQ(load->saves[0].filename(), "1.7z");
    EXPECT_EQ(load->saves[1].filename(), "2.7z");
    EXPECT_EQ(load->saves[2].filename(), "10.7z");
    EXPECT_EQ(SaveSlots::CaptionOf(load->saves[2]), "Map 3");
}

TEST_F(SaveScreensTest, TheAutosaveIsListedFirstAndTheMapsKeepTheirNumbers) {
    fs::create_directories(SaveUtils::SavesPath());
    for (const char* name : {"2.7z", "Autosave.7z", "1.7z"}) {
        test::Touch(SaveUtils::SavesPath() / name);
    }
    auto* load = engine::SceneObject::Create("Menu")->Attach<LoadMapGUI>();
    std::vector<std::string> captions;
    for (const LoadMapGUI::Row& row : load->rows) captions.push_back(row.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Autosave", "Map 1", "Map 2"}));
    // The autosave takes a row but no number: 2.7z stands in the third row and is still the second
    // map.
    EXPECT_EQ(SaveSlots::CaptionOf(SaveUtils::SavesPath() / "2.7z"), "Map 2");
    EXPECT_EQ(load->rows[1].details, "An older save") << "these are no archives at all";
}

TEST_F(SaveScreensTest, ADeletedSaveGoesToTheDeletedFolderAndOffTheList) {
    fs::create_directories(SaveUtils::SavesPath());
    for (const char* name : {"1.7z", "2.7z"}) test::Touch(SaveUtils::SavesPath() / name);
    auto* load = engine::SceneObject::Create("Menu")->Attach<LoadMapGUI>();
    const SaveSlots::Result deleted = SaveSlots::Delete(load->saves[0]);
    EXPECT_TRUE(deleted.ok);
    // The message uses the caption the save had before it was moved; afterwards "Map 1" means
    // another file.
    EXPECT_EQ(deleted.message, "Map 1 is in the Deleted folder now");
    EXPECT_TRUE(fs::exists(SaveUtils::SavesPath() / "Deleted" / "1.7z"));
    // The screen keeps its own list, which is read again here after a deletion made behind its
    // back.
    load->Refresh();
    ASSERT_EQ(load->saves.size(), 1u);
    EXPECT_EQ(load->rows[0].caption, "Map 1") << "2.7z is the first save now";

    // 1.7z has already been moved away, so this deletion must report a failure in its result and
    // not throw.
    const SaveSlots::Result gone = SaveSlots::Delete(SaveUtils::SavesPath() / "1.7z");
    EXPECT_FALSE(gone.ok);
    // A result of 0 from rfind with start 0 means that the text begins with this prefix. The
    // reason after it is left open.
    EXPECT_EQ(gone.message.rfind("Not deleted: ", 0), 0u) << gone.message;
}

// The limit is inclusive: 5 minutes are 300 seconds, so 299.9 is not due and 300.0 is. Zero or
// negative minutes mean off, however long the wait, so 1e9 seconds are still not due.
TEST(AutosaveTest, ItIsDueEveryIntervalAndNeverWhenTheIntervalIsOff) {
    const struct {
        double seconds;
        int minutes;
        bool due;
    } cases[] = {
        {299.9, 5, false}, {300.0, 5, true}, {3600.0, 5, true}, {59.0, 1, false},
        {60.0, 1, true},   {1e9, 0, false},  {1e9, -3, false},  {0.0, 5, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Autosave::Due(c.seconds, c.minutes), c.due) << c.seconds << " s at " << c.minutes;
    }
}

TEST_F(SaveScreensTest, NoAutosaveStartsOutsideTheGame) {
    EXPECT_FALSE(Autosave::SaveNow("a test")) << "the menu holds no game to save";
    // Had a job been started after all, its file would be there by the time of the check below.
    MapSaver::WaitForAll();
    EXPECT_FALSE(fs::exists(SaveUtils::AutosavePath()));
}

// One failure with the texts expected for it in both directions. The exception is held by pointer
// so that errors of different types fit in one table.
struct WordsCase {
    const char* name;
    std::exception_ptr error;
    const char* saving;
    const char* loading;
};

// Builds the exception as exactly type E, so that its dynamic type is still there when it is
// thrown again.
template <class E, class... Args>
std::exception_ptr Error(Args&&... args) {
    return std::make_exception_ptr(E(std::forward<Args>(args)...));
}

// The generic category gives the number its POSIX errno meaning, which makes it comparable with
// std::errc values.
std::error_code Errno(int value) { return {value, std::generic_category()}; }

// Causes are grouped by what the player can do: a full disk, an exceeded quota and a file over the
// size limit share one text. A missing permission reads differently by direction, as the folder
// being read-only when saving and as the save being unreadable when loading. The last case checks
// that wrapping an error with more context keeps its cause.
TEST(SaveWordsTest, AFailureIsToldInAPlayersWords) {
    const std::vector<WordsCase> cases = {
        {"no space", Error<fs::filesystem_error>("write", "/s/.1.7z.part", Errno(ENOSPC)),
         "Not saved: the disk is full", "Not loaded: the disk is full"},
        {"over quota", Error<std::system_error>(Errno(EDQUOT), "write"),
         "Not saved: the disk is full", "Not loaded: the disk is full"},
        {"file too large", Error<std::system_error>(Errno(EFBIG), "write"),
         "Not saved: the disk is full", "Not loaded: the disk is full"},
        {"read-only file system", Error<fs::filesystem_error>("mkdir", "/s", Errno(EROFS)),
         "Not saved: the save folder is read-only",
         "Not loaded: the save cannot be read (no permission)"},
        {"no permission", Error<std::system_error>(Errno(EACCES), "open"),
         "Not saved: the save folder is read-only",
         "Not loaded: the save cannot be read (no permission)"},
        {"gone", Error<SaveError>(SaveCause::Missing, "/s/3.7z: no such archive"),
         "Not saved: the save folder is gone", "Not loaded: the save is gone"},
        {"damaged", Error<SaveError>(SaveCause::Damaged, "/s/3.7z: not a 7z archive"),
         "Not saved: the archive came out damaged",
         "Not loaded: the save is damaged or from another version"},
        {"input or output error", Error<std::system_error>(Errno(EIO), "read"),
         "Not saved: the disk reported an error", "Not loaded: the disk reported an error"},
        {"anything else", Error<std::runtime_error>("libarchive: out of sorts"),
         "Not saved: something went wrong (the log has the details)",
         "Not loaded: something went wrong (the log has the details)"},
        {"a wrapped cause stays",
         std::make_exception_ptr(SaveError::Wrap(
             "cannot save /s/2.7z: ",
             fs::filesystem_error("rename", "/s/.2.7z.part", "/s/2.7z", Errno(ENOSPC)))),
         "Not saved: the disk is full", "Not loaded: the disk is full"},
    };
    for (const WordsCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Thrown again and caught by reference, so CauseOf sees a std::exception whose real
            // type is still the original one, as a catch handler in the game would.
            std::rethrow_exception(c.error);
        } catch (const std::exception& error) {
            EXPECT_EQ(SaveSlots::SaveMessage(SaveError::CauseOf(error)), c.saving);
            EXPECT_EQ(SaveSlots::LoadMessage(SaveError::CauseOf(error)), c.loading);
        }
    }
}

TEST_F(SaveScreensTest, ASaveIntoAReadOnlySaveFolderSaysSo) {
    // Permissions do not stop root: there the case cannot be made this way.
    if (geteuid() == 0) GTEST_SKIP() << "running as root";
    fs::create_directories(SaveUtils::SavesPath());
    // Read and execute still allow listing and entering the folder, so a save name can be chosen
    // and the job starts. Creating a file in it is what fails, and that shows up in the job.
    fs::permissions(SaveUtils::SavesPath(), fs::perms::owner_read | fs::perms::owner_exec);
    std::string why;
    std::optional<SaveJob> job = SaveSlots::StartSave(why);
    ASSERT_TRUE(job.has_value()) << why;
    job->Wait();
    // Write permission comes back before the result is checked, so that the folder's contents can
    // be removed again.
    fs::permissions(SaveUtils::SavesPath(), fs::perms::owner_all);
    EXPECT_EQ(SaveSlots::Outcome(*job).message, "Not saved: the save folder is read-only")
        << job->Error();
}

TEST_F(SaveScreensTest, AFailedLoadSaysWhyAndLeavesTheWorldAlone) {
    fs::create_directories(SaveUtils::SavesPath());
    const fs::path bad = SaveUtils::SavesPath() / "1.7z";
    test::WriteBytes(bad, {'n', 'o', 't', ' ', '7', 'z'});
    // Remembered to show that the failed load did not put another map in its place.
    Map* before = Map::instance();
    const std::string why = LoadMapGUI::Load(bad, test::ShippedAssets());
    EXPECT_EQ(why.rfind("Not loaded: ", 0), 0u) << why;
    EXPECT_EQ(Map::instance(), before);
    // A scene change asked for by the load would get its chance in this frame, so the check below
    // would notice it.
    world.runtime.RunFrame(1.0f / 60);
    EXPECT_NE(engine::Scenes::ActiveName(), "Game");
}

TEST_F(SaveScreensTest, ALoadedSaveHoldsTheSavedCellsAndEntersTheGame) {
    const SaveJob job =
        MapSaver::Export(SaveUtils::GetNewSavePath(), MapManager::instance()->blockSet, *world.map);
    job.Wait();
    ASSERT_TRUE(job.Succeeded()) << job.Error();
    // Taken before loading: the load puts a new map in place of world.map, so the old one is not
    // read again after it. Below, world.map serves only as an address to compare.
    const MapSnapshot saved = test::Cells(*world.map);
    EXPECT_EQ(LoadMapGUI::Load(job.Path(), test::ShippedAssets()), "");
    ASSERT_NE(Map::instance(), world.map);
    EXPECT_TRUE(test::SameCells(test::Cells(*Map::instance()), saved));
    world.runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Game");
}

// A file picked from the device becomes a new save only when it reads as one; whatever it is,
// the saves already there stay as they were and nothing is left under the landing name.
TEST_F(SaveScreensTest, AnImportedFileBecomesASaveOnlyWhenItReadsAsOne) {
    const SaveJob job =
        MapSaver::Export(SaveUtils::GetNewSavePath(), MapManager::instance()->blockSet, *world.map);
    job.Wait();
    ASSERT_TRUE(job.Succeeded()) << job.Error();
    const test::Bytes good = test::ReadBytes(job.Path());
    struct Case {
        const char* name;
        test::Bytes bytes;
        const char* message;
    };
    const char* const refused =
        "Not imported: the file is not a save of this game, or it is damaged";
    // The order matters, because accepted files add up. The exported save is Map 1 and the refused
    // files use up no number, so the first good import becomes Map 2 and the same bytes again
    // become Map 3.
    const std::vector<Case> cases = {
        {"empty", {}, refused},
        {"not 7z", test::Bytes{'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'}, refused},
        {"cut short", test::Bytes(good.begin(), good.begin() + good.size() / 2), refused},
        {"a save", good, "Imported as Map 2"},
        {"the same save again", good, "Imported as Map 3"},
    };
    // The list the folder should hold, which grows only when an import succeeds.
    std::vector<fs::path> saves = SaveUtils::GetSaves();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path landing = SaveSlots::ImportLanding();
        test::WriteBytes(landing, c.bytes);
        const SaveSlots::Result result = SaveSlots::Import(landing, test::ShippedAssets());
        EXPECT_EQ(result.message, c.message);
        EXPECT_FALSE(fs::exists(landing));
        // The new save has the highest number and so comes last. Comparing the whole list next
        // shows that one entry was added and the earlier ones are unchanged.
        if (result.ok) saves.push_back(SaveUtils::GetSaves().back());
        EXPECT_EQ(SaveUtils::GetSaves(), saves);
        EXPECT_EQ(test::ReadBytes(saves.front()), good);
    }
    EXPECT_EQ(test::ReadBytes(saves.back()), good);
}

// A page that goes away while a picked file is being imported leaves only the landing file,
// which the next start removes.
TEST_F(SaveScreensTest, AnImportCutOffIsRemovedAtTheNextStart) {
    fs::create_directories(SaveUtils::SavesPath());
    test::WriteBytes(SaveSlots::ImportLanding(), {'7', 'z'});
    // The removed paths are returned, so this shows both that the landing file was found and that
    // nothing else was taken for a leftover.
    EXPECT_EQ(SaveUtils::RemoveLeftovers(), std::vector<fs::path>{SaveSlots::ImportLanding()});
    // The cut-off import has not used up a number: the next save is still the first.
    EXPECT_EQ(SaveUtils::GetNewSaveName(), "1.7z");
}

}  // namespace
}  // namespace voxisle

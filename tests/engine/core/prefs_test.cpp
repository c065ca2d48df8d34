/*
 * Checks that integer and string preferences survive a trip through prefs.json, and what happens
 * when that file is missing, damaged or cannot be written. The fixture points the process-wide
 * data folder at a directory of its own, and Prefs::Reload between a write and a read makes the
 * value come from disk rather than memory. Teardown clears the folder override again, since it
 * would otherwise outlive the test. The last test covers how the folder is chosen from the
 * environment, with a scope guard that puts the variables back.
 */
#include "engine/core/prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/app_paths.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets its own data folder, so runs in parallel or after a crash never share prefs.
class PrefsTest : public testing::Test {
protected:
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() /
               ("voxisle-prefs-" + std::to_string(getpid()) + "-" + test->name());
        // Removes what a crashed run with the same process id and test name left behind. The data
        // folder below root is deliberately not created, so that a test can see the first write
        // create it.
        fs::remove_all(root);
        UseFolder(root / "data");
    }

    void TearDown() override {
        AppPaths::SetDataFolder({});
        Prefs::Reload();
        fs::remove_all(root);
    }

    void UseFolder(const fs::path& folder) {
        AppPaths::SetDataFolder(folder);
        Prefs::Reload();
    }

    fs::path PrefsFile() const { return AppPaths::DataFolder() / "prefs.json"; }

    void WriteFile(const std::string& text) {
        fs::create_directories(AppPaths::DataFolder());
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a following Reload or read.
        std::ofstream(PrefsFile()) << text;
    }

    fs::path root;
};

TEST_F(PrefsTest, ValuesSurviveAReloadThroughTheFile) {
    EXPECT_FALSE(fs::exists(AppPaths::DataFolder()));  // the first write creates it
    Prefs::StoreInt("volume", 7);
    Prefs::StoreInt("lowest", INT_MIN);
    Prefs::StoreInt("highest", INT_MAX);
    // The later store to the same key must win, so -3 is expected below and not 7.
    Prefs::StoreInt("volume", -3);
    Prefs::Reload();

    EXPECT_EQ(Prefs::Int("volume"), -3);
    EXPECT_EQ(Prefs::Int("lowest"), INT_MIN);
    EXPECT_EQ(Prefs::Int("highest"), INT_MAX);
    // JSON objects compare by key and value, so the order of the keys in the file does not matter.
    EXPECT_EQ(nlohmann::json::parse(ReadText(PrefsFile())),
              nlohmann::json({{"volume", -3}, {"lowest", INT_MIN}, {"highest", INT_MAX}}));
    EXPECT_EQ(std::distance(fs::directory_iterator(AppPaths::DataFolder()), {}), 1)
        << "the temporary file was left behind";
}

TEST_F(PrefsTest, MissingKeysGiveTheDefaultAndDeletionPersists) {
    EXPECT_EQ(Prefs::Int("absent"), 0);
    EXPECT_EQ(Prefs::Int("absent", 42), 42);
    EXPECT_FALSE(Prefs::Has("absent"));

    Prefs::StoreInt("keep", 1);
    Prefs::StoreInt("drop", 0);
    // A stored 0 equals the default that Int gives for a missing key, so only Has can tell the two
    // apart.
    EXPECT_TRUE(Prefs::Has("drop"));
    Prefs::DeleteKey("drop");
    Prefs::DeleteKey("never there");
    Prefs::Reload();

    EXPECT_FALSE(Prefs::Has("drop"));
    EXPECT_EQ(Prefs::Int("drop", 9), 9);
    EXPECT_EQ(Prefs::Int("keep"), 1);
}

TEST_F(PrefsTest, StringsSurviveAReloadAndReplaceAnIntOfTheSameKey) {
    Prefs::SetString("archiver", "/usr/bin/7z");
    Prefs::StoreInt("size", 1);
    Prefs::SetString("size", "large \"quoted\" \u00e9");
    Prefs::Reload();

    EXPECT_EQ(Prefs::GetString("archiver"), "/usr/bin/7z");
    EXPECT_EQ(Prefs::GetString("size"), "large \"quoted\" \u00e9");
    // A key holds one value of one type: the string took the place of the 1, so Int falls back to
    // -1. Storing 2 under "archiver" does the reverse, and there the string is gone even before a
    // reload.
    EXPECT_EQ(Prefs::Int("size", -1), -1);
    EXPECT_EQ(Prefs::GetString("absent", "fallback"), "fallback");
    Prefs::StoreInt("archiver", 2);
    EXPECT_EQ(Prefs::GetString("archiver", "gone"), "gone");
    Prefs::DeleteKey("size");
    Prefs::Reload();
    EXPECT_FALSE(Prefs::Has("size"));
    EXPECT_EQ(nlohmann::json::parse(ReadText(PrefsFile())), nlohmann::json({{"archiver", 2}}));
}

// Neither folder change is followed by Reload, so Prefs has to notice the new path by itself.
// Going back to the first folder gives 3 again, which shows that storing 5 did not touch its
// value.
TEST_F(PrefsTest, ChangingTheDataFolderReadsThatFolder) {
    Prefs::StoreInt("level", 3);
    AppPaths::SetDataFolder(root / "other");
    EXPECT_FALSE(Prefs::Has("level"));
    Prefs::StoreInt("level", 5);
    AppPaths::SetDataFolder(root / "data");
    EXPECT_EQ(Prefs::Int("level"), 3);
}

struct DamagedFileCase {
    const char* name;
    const char* contents;
    // True when nothing in the file can be used, so volume gives the default 8; false when only
    // single entries are passed over and volume keeps its 3.
    bool warnsAboutWholeFile;
};

TEST_F(PrefsTest, DamagedFileFallsBackToDefaultsWithAWarning) {
    const DamagedFileCase cases[] = {
        {"not json", "{\"volume\": 3,", true},
        {"empty", "", true},
        {"array", "[1, 2]", true},
        {"odd entries", R"({"volume": 3, "name": "x", "ratio": 0.5, "big": 99999999999})", false},
    };
    for (const DamagedFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.contents);
        Prefs::Reload();
        // Starts after Reload and still catches the warning, because the file is read at the first
        // lookup and not in Reload itself.
        Log::Capture capture;

        EXPECT_EQ(Prefs::Int("volume", 8), c.warnsAboutWholeFile ? 8 : 3);
        EXPECT_FALSE(Prefs::Has("name"));
        // A string is a string preference, never an int.
        EXPECT_EQ(Prefs::GetString("name", "none"), c.warnsAboutWholeFile ? "none" : "x");
        EXPECT_EQ(Prefs::Int("name", 4), 4);
        // In the "odd entries" case 0.5 has a fraction and 99999999999 is above INT_MAX, so both
        // count as missing while volume from the same file is kept.
        EXPECT_FALSE(Prefs::Has("ratio"));
        EXPECT_FALSE(Prefs::Has("big"));
        EXPECT_TRUE(capture.Contains("warning: prefs: "));
        EXPECT_TRUE(capture.Contains(PrefsFile().string()));
        EXPECT_EQ(ReadText(PrefsFile()), c.contents) << "left alone until the next write";

        Prefs::StoreInt("fresh", 1);
        Prefs::Reload();
        EXPECT_EQ(Prefs::Int("fresh"), 1);
        fs::remove(PrefsFile());
    }
}

TEST_F(PrefsTest, ARewriteKeepsEveryKeyItDidNotChange) {
    WriteFile(R"({"Other": 5, "WSize": 1, "Name": "x", "List": [1, 2]})");
    Prefs::Reload();
    // Both this store and the deletion rewrite the file, and the string and the array must come
    // through each time although no call here names them.
    Prefs::StoreInt("WSize", 2);
    Prefs::DeleteKey("Other");
    EXPECT_EQ(nlohmann::json::parse(ReadText(PrefsFile())),
              nlohmann::json::parse(R"({"WSize": 2, "Name": "x", "List": [1, 2]})"));
}

TEST_F(PrefsTest, ADamagedFileIsKeptAsideByTheNextWrite) {
    WriteFile("{\"volume\": 3,");
    Prefs::Reload();
    Log::Capture capture;
    Prefs::StoreInt("volume", 4);
    fs::path aside = PrefsFile();
    // Appends to the file name without a separator, giving prefs.json.damaged beside the original;
    // operator/= would make a path inside it.
    aside += ".damaged";
    EXPECT_EQ(ReadText(aside), "{\"volume\": 3,");
    EXPECT_TRUE(capture.Contains(aside.string()));
    Prefs::Reload();
    EXPECT_EQ(Prefs::Int("volume"), 4);
}

TEST_F(PrefsTest, AFolderInPlaceOfTheFileIsAnErrorNamingIt) {
    // Puts a folder at the path of the file itself, so that it can be neither read nor written as
    // a file.
    fs::create_directories(PrefsFile());
    Prefs::Reload();
    try {
        Prefs::Load();
        FAIL() << "a folder was read as preferences";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), PrefsFile().string() + " is a folder, not a file");
    }
    // Without Load, a run reads defaults and says why nothing is saved, never throwing.
    Prefs::Reload();
    Log::Capture capture;
    EXPECT_EQ(Prefs::Int("volume", 8), 8);
    Prefs::StoreInt("volume", 3);
    EXPECT_TRUE(capture.Contains("error: prefs: cannot write " + PrefsFile().string()));
    EXPECT_TRUE(fs::is_directory(PrefsFile()));
}

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* variable, const char* value) : name(variable) {
        // Copied into a string because the pointer from getenv may no longer be valid after setenv
        // or unsetenv. An unset variable leaves previous without a value, which the destructor
        // turns back into unset rather than into an empty string.
        if (const char* old = std::getenv(name)) previous = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(previous ? previous->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Kept as a pointer and used again in the destructor, so the text must outlive this object;
    // the callers pass literals.
    const char* name;
    std::optional<std::string> previous;
};

// An empty XDG_DATA_HOME counts as unset: the second case falls back to HOME just as the null
// pointer in the third does.
TEST(AppPathsTest, DataFolderFollowsXdgThenHomeUnlessOverridden) {
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/ann", "/xdg/data/voxisle"},
        {"", "/home/ann", "/home/ann/.local/share/voxisle"},
        {nullptr, "/home/bob", "/home/bob/.local/share/voxisle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(AppPaths::DataFolder(), fs::path(c.expected));

        AppPaths::SetDataFolder("/chosen/dir");
        EXPECT_EQ(AppPaths::DataFolder(), fs::path("/chosen/dir"));
        // The override beats both variables and the scope guards do not undo it, so without this
        // line the next case would get /chosen/dir.
        AppPaths::SetDataFolder({});
    }
}

}  // namespace
}  // namespace engine

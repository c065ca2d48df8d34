/*
 * Each test works on real files in a folder of its own under the system's temporary directory,
 * emptied before the test and removed after it. Together they pin what a caller of Files can rely
 * on: a rename refuses a name already in use, creating a folder tells a taken name by its result
 * and a missing parent by an exception, and removing a path that does not exist counts as success.
 * Results are read back from disk through the fixture's own helpers.
 */
#include "engine/io/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test programs running side by side out of each
        // other's folders.
        root = fs::temp_directory_path() /
               ("voxisle-files-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    static void Write(const fs::path& file, const std::string& text) {
        // The unnamed stream closes at the end of the statement, so the text is on file before the
        // next call looks.
        std::ofstream(file) << text;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
};

TEST_F(FilesTest, RenameDurablyMovesTheFileButNeverReplacesOne) {
    Write(root / "new.part", "complete");
    Files::RenameDurably(root / "new.part", root / "1.7z");
    EXPECT_EQ(Read(root / "1.7z"), "complete");
    EXPECT_FALSE(fs::exists(root / "new.part"));

    Write(root / "other.part", "second");
    // FAIL() returns from the test instead of throwing, so the handler sees only what the rename
    // threw.
    try {
        Files::RenameDurably(root / "other.part", root / "1.7z");
        FAIL() << "an existing file was replaced";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_exists);
        EXPECT_NE(std::string(error.what()).find("1.7z"), std::string::npos);
    }
    EXPECT_EQ(Read(root / "1.7z"), "complete");
    EXPECT_EQ(Read(root / "other.part"), "second");
    EXPECT_THROW(Files::RenameDurably(root / "missing", root / "2.7z"), std::system_error);
}

TEST_F(FilesTest, CreateFreshFolderTellsANewFolderFromATakenName) {
    EXPECT_TRUE(Files::CreateFreshFolder(root / ".1"));
    EXPECT_FALSE(Files::CreateFreshFolder(root / ".1"));
    Write(root / "file", "x");
    EXPECT_FALSE(Files::CreateFreshFolder(root / "file"));
    EXPECT_THROW(Files::CreateFreshFolder(root / "no" / "parent"), std::system_error);
}

TEST_F(FilesTest, RemoveQuietlyRemovesTreesAndIgnoresWhatIsNotThere) {
    fs::create_directories(root / "a" / "b");
    Write(root / "a" / "b" / "c", "x");
    EXPECT_TRUE(Files::RemoveQuietly(root / "a"));
    EXPECT_FALSE(fs::exists(root / "a"));
    EXPECT_TRUE(Files::RemoveQuietly(root / "never"));
}

}  // namespace
}  // namespace engine

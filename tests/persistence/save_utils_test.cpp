/*
 * Checks SaveUtils and the argument lists of ExternalArchiver, mostly against real files:
 * numbering a new save, clearing leftovers, listing, deleting, reserving work folders and choosing
 * the archiver. Tests that touch the disk construct a SaveTestFolder first, because SavesPath lies
 * beneath its root. The table tests construct a new one for each row, so files of one row can't
 * change the result of the next. Dot names mark work in progress: they hold their number against
 * reuse and stay out of the listing, and the cleanup removes those it recognises.
 */
#include "persistence/save_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "persistence/external_archiver.h"
#include "persistence/save_test_folder.h"

namespace voxisle::test {
namespace {

struct NameCase {
    const char* name;
    std::vector<const char*> files;    // in the save folder
    std::vector<const char*> folders;  // in the save folder
    const char* expected;
};

// The next number is one above the highest in use, so 10.7z alone gives 11.7z and the free numbers
// below it stay unused. Names are compared as numbers, hence 007 leads to 8. Eighteen nines still
// count and give a 1 with eighteen zeros, which fits a signed 64-bit integer; the 22-digit name
// would not fit and is passed over, leaving 4 as the highest.
TEST(SaveUtilsTest, TheNextSaveNumberFollowsEveryNumberInUse) {
    const std::vector<NameCase> cases = {
        {"none", {}, {}, "1.7z"},
        {"gaps and others", {"1.7z", "2.7z", "notes.7z"}, {}, "3.7z"},
        {"ten alone", {"10.7z"}, {}, "11.7z"},
        {"leading zeros", {"007.7z"}, {}, "8.7z"},
        {"signs and spaces are no numbers",
         {"+5.7z", "-6.7z", " 7.7z", "8 .7z", "0x9.7z"},
         {},
         "1.7z"},
        {"non-ASCII digits are no numbers", {"\xd9\xa1\xd9\xa2.7z"}, {}, "1.7z"},
        {"too long to follow", {"9999999999999999999999.7z", "4.7z"}, {}, "5.7z"},
        {"the longest that is followed", {"999999999999999999.7z"}, {}, "1000000000000000000.7z"},
        {"a save still packing", {"1.7z", ".3.7z.part"}, {".2"}, "4.7z"},
        {"a folder named like a save", {}, {"6.7z"}, "1.7z"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveTestFolder data;
        fs::create_directories(SaveUtils::SavesPath());
        for (const char* file : c.files) Touch(SaveUtils::SavesPath() / file);
        for (const char* folder : c.folders) fs::create_directory(SaveUtils::SavesPath() / folder);
        EXPECT_EQ(SaveUtils::GetNewSaveName(), c.expected);
        // Asking again gives the same number, since naming a save reserves nothing;
        // ReserveMapFolder is what takes a number.
        EXPECT_EQ(SaveUtils::GetNewSavePath(), SaveUtils::SavesPath() / c.expected);
    }
}

// Links have kinds of their own because the cleanup must judge the entry itself and not what it
// points to.
enum class Kind { File, Folder, LinkToFolder, LinkToFile };

struct LeftoverCase {
    const char* name;  // in the save folder
    Kind kind;
    bool removed;
};

// An entry goes only when both its name and its type fit. Folders may be a number or Autosave
// after the dot, with an optional -N, or follow .load-; files need the .7z.part ending, again with
// an optional -N. So .3 goes as a folder but stays as a file, and .autosave stays because case
// matters.
TEST(SaveUtilsTest, AtStartOnlyTheLeftoversOfUnfinishedSavesAreRemoved) {
    const std::vector<LeftoverCase> cases = {
        {".3", Kind::Folder, true},  // a pack by the program
        {".3-2", Kind::Folder, true},
        {".4.7z.part", Kind::File, true},  // a partial archive
        {".4.7z.part-2", Kind::File, true},
        {".load-2", Kind::Folder, true},    // a load by the program
        {".Autosave", Kind::Folder, true},  // the same of the autosave
        {".Autosave-2", Kind::Folder, true},
        {".Autosave.7z.part", Kind::File, true},
        {".Autosave.7z.part-3", Kind::File, true},
        {".load-Autosave", Kind::Folder, true},
        {"Autosave.7z", Kind::File, false},  // the autosave itself
        {"Deleted", Kind::Folder, false},    // the saves the player deleted
        {".autosave", Kind::Folder, false},
        {".Autosaves.7z.part", Kind::File, false},
        {"1.7z", Kind::File, false},       // a real save
        {"notes.txt", Kind::File, false},  // the player's own
        {"3", Kind::Folder, false},
        {".3", Kind::File, false},  // our names, but not what we make under them
        {".4.7z.part", Kind::Folder, false},
        {".x", Kind::Folder, false},  // names that merely look like ours
        {".3a", Kind::Folder, false},
        {".3-", Kind::Folder, false},
        {".-3", Kind::Folder, false},
        {".3.7z", Kind::File, false},
        {".3.7z.partial", Kind::File, false},
        {".3.7z.part-x", Kind::File, false},
        {".x.7z.part", Kind::File, false},
        {".load-", Kind::Folder, false},
        {".load-notes", Kind::Folder, false},
        {".5", Kind::LinkToFolder, false},  // links, even to what looks like ours
        {".6.7z.part", Kind::LinkToFile, false},
    };
    for (const LeftoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveTestFolder data;
        const fs::path saves = SaveUtils::SavesPath();
        // Lies beside the save folder's tree, so a change here can only come from following a
        // link.
        const fs::path outside = data.root / "outside";
        fs::create_directories(saves);
        fs::create_directories(outside);
        Touch(outside / "Map.bytes");
        const fs::path item = saves / c.name;
        switch (c.kind) {
            case Kind::File:
                Touch(item);
                break;
            case Kind::Folder:
                fs::create_directory(item);
                // A file inside makes the removal recursive; fs::remove alone fails on a folder
                // that isn't empty.
                Touch(item / "Map.bytes");
                break;
            case Kind::LinkToFolder:
                fs::create_directory_symlink(outside, item);
                break;
            case Kind::LinkToFile:
                fs::create_symlink(outside / "Map.bytes", item);
                break;
        }
        engine::Log::Capture capture;
        const std::vector<fs::path> removed = SaveUtils::RemoveLeftovers();
        // symlink_status looks at the link itself. A plain exists would follow it, and a link
        // whose target was deleted would pass for a removed one.
        EXPECT_EQ(!fs::exists(fs::symlink_status(item)), c.removed);
        EXPECT_EQ(removed, c.removed ? std::vector<fs::path>{item} : std::vector<fs::path>{});
        EXPECT_EQ(capture.Contains("Removed " + item.string()), c.removed);
        EXPECT_EQ(Names(outside), std::vector<std::string>{"Map.bytes"}) << "outside was touched";
    }
}

// Before the cleanup the highest number is 3, held by a partial archive, so the next is 4.
// Afterwards only 1.7z is left and 2 is free again.
TEST(SaveUtilsTest, AfterTheLeftoversGoNoNumberIsSkipped) {
    SaveTestFolder data;
    const fs::path saves = SaveUtils::SavesPath();
    fs::create_directories(saves / ".2");
    Touch(saves / "1.7z");
    Touch(saves / ".2" / "Map.bytes");
    Touch(saves / ".2.7z.part");
    Touch(saves / ".3.7z.part");
    EXPECT_EQ(SaveUtils::GetNewSaveName(), "4.7z") << "saves still packing hold their numbers";
    // The folder .2 counts once, whatever it holds, plus the two partial archives.
    EXPECT_EQ(SaveUtils::RemoveLeftovers().size(), 3u);
    EXPECT_EQ(SaveUtils::GetNewSaveName(), "2.7z");
    EXPECT_EQ(Names(saves), std::vector<std::string>{"1.7z"});
}

TEST(SaveUtilsTest, AMissingSaveFolderHasNoLeftovers) {
    SaveTestFolder data;
    EXPECT_TRUE(SaveUtils::RemoveLeftovers().empty());
    EXPECT_FALSE(fs::exists(SaveUtils::SavesPath()));
}

TEST(SaveUtilsTest, AMissingSaveFolderListsNothingAndNumbersFromOne) {
    SaveTestFolder data;
    // Pins the starting state: SaveTestFolder doesn't create the save folder, so tests that need
    // it must do so themselves.
    EXPECT_FALSE(fs::exists(SaveUtils::SavesPath()));
    EXPECT_TRUE(SaveUtils::GetSaves().empty());
    EXPECT_EQ(SaveUtils::GetNewSaveName(), "1.7z");
    EXPECT_EQ(SaveUtils::SavesPath(), data.root / "data" / "Saves");
}

// Numbered saves sort by value, so 2 comes before 10 although text order would reverse them; names
// without a number follow in text order.
TEST(SaveUtilsTest, SavesAreListedInAscendingNumberThenByName) {
    SaveTestFolder data;
    fs::create_directories(SaveUtils::SavesPath() / "5.7z");  // a folder: not a save
    fs::create_directories(SaveUtils::SavesPath() / ".4");
    fs::create_directories(SaveUtils::SavesPath() / "Deleted");
    for (const char* name : {"10.7z", "2.7z", "notes.7z", "1.7z", "a.7z", ".3.7z.part", "x.txt",
                             "Autosave.7z", "Deleted/3.7z"}) {
        Touch(SaveUtils::SavesPath() / name);
    }
    // Collected in the order returned and not sorted here, so the comparison tests the listing's
    // own order.
    std::vector<std::string> listed;
    for (const fs::path& save : SaveUtils::GetSaves()) {
        EXPECT_EQ(save.parent_path(), SaveUtils::SavesPath());
        listed.push_back(save.filename().string());
    }
    // The autosave first; what was deleted is not listed.
    EXPECT_EQ(listed, (std::vector<std::string>{"Autosave.7z", "1.7z", "2.7z", "10.7z", "a.7z",
                                                "notes.7z"}));
    EXPECT_EQ(SaveUtils::GetNewSaveName(), "11.7z") << "the autosave takes no number";
}

// Only the save folder is created here, so MoveToDeleted has to make the Deleted folder itself. A
// taken name gets -2, then -3, before the extension, and a missing source throws.
TEST(SaveUtilsTest, ADeletedSaveMovesIntoTheDeletedFolderBesideAnyOfItsName) {
    SaveTestFolder data;
    const fs::path saves = SaveUtils::SavesPath();
    fs::create_directories(saves);
    const fs::path deleted = saves / SaveUtils::DELETED_FOLDER;
    // The same name deleted three times: each keeps its bytes under a name of its own.
    const std::vector<std::string> expected = {"3.7z", "3-2.7z", "3-3.7z"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The content differs on each pass, so the read below shows that this pass's file arrived
        // under the expected name.
        WriteBytes(saves / "3.7z", Bytes(i + 1, 7));
        EXPECT_EQ(SaveUtils::MoveToDeleted(saves / "3.7z"), deleted / expected[i]);
        EXPECT_FALSE(fs::exists(saves / "3.7z"));
        EXPECT_EQ(ReadBytes(deleted / expected[i]), Bytes(i + 1, 7));
    }
    EXPECT_EQ(Names(deleted), (std::vector<std::string>{"3-2.7z", "3-3.7z", "3.7z"}));
    EXPECT_TRUE(SaveUtils::GetSaves().empty());
    EXPECT_THROW(SaveUtils::MoveToDeleted(saves / "4.7z"), std::system_error) << "no such save";
}

struct FolderCase {
    const char* archive;
    const char* folder;  // in the save folder
};

// The folder name is a dot plus the archive's name without its last extension, placed in the save
// folder wherever the archive lies. For ..7z that stem is a single dot, which would make "..", so
// the result is "._" instead; an empty name, as in folder/, gets the same.
TEST(SaveUtilsTest, TheTemporaryFolderIsAlwaysANewFolderInsideTheSaveFolder) {
    SaveTestFolder data;
    const std::vector<FolderCase> cases = {
        {"12.7z", ".12"},   {".7z", "..7z"},           {"..7z", "._"},    {"...7z", "..."},
        {"a.b.7z", ".a.b"}, {"/elsewhere/x.7z", ".x"}, {"folder/", "._"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.archive);
        const fs::path archive =
            c.archive[0] == '/' ? fs::path(c.archive) : SaveUtils::SavesPath() / c.archive;
        const fs::path folder = SaveUtils::GetMapFolder(archive);
        EXPECT_EQ(folder, SaveUtils::SavesPath() / c.folder);
        EXPECT_EQ(folder.parent_path(), SaveUtils::SavesPath());
        // "." would be the save folder itself and ".." its parent, so work done there would land
        // among other files.
        EXPECT_NE(folder.filename(), ".");
        EXPECT_NE(folder.filename(), "..");
        const fs::path load = SaveUtils::GetLoadFolder(archive);
        EXPECT_EQ(load.parent_path(), SaveUtils::SavesPath());
        // Loading and packing the same archive must not share a folder.
        EXPECT_NE(load, folder);
    }
}

// Reserving creates the folder, and that is what makes the second call see .3 as taken and move on
// to .3-2. The save folder doesn't exist beforehand, so the first call creates it too.
TEST(SaveUtilsTest, TwoReservationsForOneNameGetTwoFolders) {
    SaveTestFolder data;
    const fs::path archive = SaveUtils::SavesPath() / "3.7z";
    const fs::path first = SaveUtils::ReserveMapFolder(archive);
    const fs::path second = SaveUtils::ReserveMapFolder(archive);
    EXPECT_EQ(first, SaveUtils::SavesPath() / ".3");
    EXPECT_EQ(second, SaveUtils::SavesPath() / ".3-2");
    EXPECT_TRUE(fs::is_directory(first));
    EXPECT_TRUE(fs::is_directory(second));
    EXPECT_EQ(SaveUtils::GetNewSaveName(), "4.7z") << "a reserved number was handed out again";
}

// Each argument is an element of its own, so paths need no quoting. The output folder is joined to
// -o without a space, as 7z expects, and -y answers its prompts so that unpacking can't wait for
// input.
TEST(SaveUtilsTest, TheProgramGetsThePackAndUnpackArgumentsAsAVector) {
    EXPECT_EQ(ExternalArchiver::PackArguments("/s/.3", "/s/3.7z"),
              (std::vector<std::string>{"a", "-t7z", "-m0=lzma2", "-mx9", "/s/3.7z", "/s/.3/*"}));
    EXPECT_EQ(ExternalArchiver::UnpackArguments("/s/3.7z", "/s/.load-3"),
              (std::vector<std::string>{"e", "-y", "/s/3.7z", "-o/s/.load-3"}));
    // A relative path is made absolute, so it can never be read as a switch.
    const std::vector<std::string> relative = ExternalArchiver::PackArguments("-r", "-x.7z");
    EXPECT_EQ(relative[4], (fs::current_path() / "-x.7z").string());
    EXPECT_EQ(relative[5], (fs::current_path() / "-r" / "*").string());
}

TEST(SaveUtilsTest, TheSettingChoosesTheBackEnd) {
    SaveTestFolder data;
    // Read before the setting is stored, so this pins the default. The next call sees the new
    // value, which shows the setting is looked up again and not kept from the first call.
    EXPECT_EQ(SaveUtils::Archiver()->Name(), "libarchive");
    engine::Prefs::SetString(SaveUtils::ARCHIVER_KEY, "/usr/bin/7z");
    // Where no program can start (the browser) the setting is left aside.
    EXPECT_EQ(SaveUtils::Archiver()->Name(),
              SaveUtils::ExternalArchiverAvailable() ? "/usr/bin/7z" : "libarchive");
}

}  // namespace
}  // namespace voxisle::test

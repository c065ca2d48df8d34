/*
 * Checks the command line parser from the outside: argument lists go in, and the options or the
 * exact error text are compared. The fixture gives each test real files and folders, since several
 * options are judged by what exists on disk, and "@" in arguments and messages stands for that
 * folder. Good input is covered by separate tests, bad input by one parameterized test over a
 * table, and the usage text by a test that needs no folder.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace voxisle {
namespace {

namespace fs = std::filesystem;

// Runs in a folder of its own holding a readable file "script.txt" and a folder "dir".
class CommandLineTest : public testing::Test {
protected:
    // The process id in the name keeps test processes running side by side out of each other's
    // folders. Creating "dir" with create_directories makes the root as well.
    void SetUp() override {
        root = fs::temp_directory_path() / ("voxisle-command-line-" + std::to_string(getpid()));
        fs::create_directories(root / "dir");
        std::ofstream(root / "script.txt") << "wait 1\n";
        // An existing file that is not executable. It serves as an archive to load, as a save that
        // must not be overwritten, as a file where a folder is wanted and as an archiver that
        // cannot be run.
        std::ofstream(root / "plain") << "x";
    }
    // Runs after a failed assertion too, so a failing test doesn't leave its folder to the next
    // one.
    void TearDown() override { fs::remove_all(root); }

    // The text with every "@" standing for the test's folder.
    std::string Rooted(std::string text) const {
        // The search goes on behind the inserted path, so an "@" in the path itself is not
        // replaced again and again. A message may hold several: "@/none/x.png" and "@/none" in one
        // text are both filled in.
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
            text.replace(at, 1, root.string());
            at += root.string().size();
        }
        return text;
    }

    // The arguments are taken by value so they can be rewritten in place. The views point into
    // them and end with this call, so a result that kept a view instead of a copy would dangle by
    // the time a test reads it.
    CommandLine::Result Parse(std::vector<std::string> args) const {
        for (std::string& arg : args) arg = Rooted(arg);
        std::vector<std::string_view> views(args.begin(), args.end());
        return CommandLine::Parse(views);
    }

    fs::path root;
};

// Puts nearly all options on one line to show that they work together. The seed 4294967295 and
// world size 2 are the tops of their ranges. "@/shot.png", "@/data" and "@/dir/new.7z" don't exist
// yet and must still be accepted; the script does exist, as it has to.
TEST_F(CommandLineTest, ReadsEveryGoodOption) {
    const CommandLine::Result result =
        Parse({"--headless",    "--gles",         "--frames",     "12",         "--script",
               "@/script.txt",  "--screenshot",   "@/shot.png",   "--data-dir", "@/data",
               "--seed",        "4294967295",     "--world-size", "2",          "--overview",
               "@/dir/top.png", "--save-on-exit", "@/dir/new.7z", "--archiver", "/bin/true",
               "--fly",         "--map",          "arena",        "--view",     "9",
               "--size",        "2400x1080",      "--gui-scale",  "2.5",        "--mute"});
    // Stops here on an error, as the checks below would only add noise. The message is streamed
    // only on failure, so an empty error is not dereferenced.
    ASSERT_FALSE(result.error) << *result.error;
    const Options& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.gles);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.script, (root / "script.txt").string());
    EXPECT_EQ(o.screenshot, (root / "shot.png").string());
    EXPECT_EQ(o.dataDir, (root / "data").string());
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.worldSize, 2);
    EXPECT_EQ(o.overview, (root / "dir" / "top.png").string());
    // Parsed on its own because --load is refused together with --seed or --map, and the long line
    // above gives both.
    EXPECT_EQ(Parse({"--load", "@/plain"}).options.load, (root / "plain").string());
    EXPECT_EQ(o.saveOnExit, (root / "dir" / "new.7z").string());
    EXPECT_EQ(o.archiver, "/bin/true");
    EXPECT_TRUE(o.fly);
    EXPECT_TRUE(o.mute);
    EXPECT_FALSE(Parse({}).options.mute);
    EXPECT_TRUE(o.arena);
    EXPECT_FALSE(Parse({"--map", "island"}).options.arena);
    EXPECT_EQ(o.view, 9);
    EXPECT_EQ(o.width, 2400);
    EXPECT_EQ(o.height, 1080);
    // An exact comparison is fine because 2.5 has an exact binary form.
    EXPECT_EQ(o.guiScale, 2.5f);
}

// Volume, autosave and show-fps are given as 0 to show that zero passes as an ordinary value and
// is not refused.
TEST_F(CommandLineTest, ReadsTheSettingsKeptAsPreferences) {
    const CommandLine::Result result =
        Parse({"--fov", "75", "--look-sensitivity", "150", "--touch-sensitivity", "40",
               "--invert-look", "1", "--volume", "0", "--autosave", "0", "--show-fps", "0"});
    ASSERT_FALSE(result.error) << *result.error;
    const auto& settings = result.options.settings;
    EXPECT_EQ(settings[Settings::VERTICAL_FOV], 75);
    EXPECT_EQ(settings[Settings::LOOK_SENSITIVITY], 150);
    EXPECT_EQ(settings[Settings::TOUCH_LOOK_SENSITIVITY], 40);
    EXPECT_EQ(settings[Settings::INVERT_LOOK], 1);
    EXPECT_EQ(settings[Settings::SOUND_VOLUME], 0);
    EXPECT_EQ(settings[Settings::AUTOSAVE_MINUTES], 0);
    EXPECT_EQ(settings[Settings::SHOW_FPS], 0);
    // The view distance and the GUI scale are this run's alone, not among them.
    EXPECT_FALSE(settings[Settings::VIEW]);
    EXPECT_FALSE(settings[Settings::GUI_SCALE]);
    // Without the option the parser leaves the setting empty and does not fill in a default.
    EXPECT_FALSE(Parse({}).options.settings[Settings::VERTICAL_FOV]);
}

// The archiver is optional text: the word "builtin" yields a set value, while leaving the option
// out yields none, so the game can tell the two apart.
TEST_F(CommandLineTest, BuiltinChoosesTheArchiverInThisProgram) {
    EXPECT_EQ(Parse({"--archiver", "builtin"}).options.archiver, "");
    EXPECT_FALSE(Parse({}).options.archiver);
}

// An empty command line is valid. The parser puts no defaults of its own into these options, so a
// default added there would fail here.
TEST_F(CommandLineTest, LeavesUnsetOptionsToTheGame) {
    const CommandLine::Result result = Parse({});
    ASSERT_FALSE(result.error);
    EXPECT_FALSE(result.options.headless);
    EXPECT_FALSE(result.options.frames);
    EXPECT_FALSE(result.options.seed);
    EXPECT_FALSE(result.options.dataDir);
    EXPECT_FALSE(result.options.fly);
    EXPECT_FALSE(result.options.arena);
    EXPECT_FALSE(result.options.view);
}

TEST_F(CommandLineTest, AsksForHelpWithEitherSpelling) {
    EXPECT_TRUE(Parse({"--help"}).options.help);
    EXPECT_TRUE(Parse({"-h"}).options.help);
}

// One command line and the error it must produce. Both sides pass through the fixture's Rooted, so
// paths in the message match those in the arguments.
struct BadCase {
    std::vector<std::string> args;
    std::string message;  // the whole message, "@" for the test's folder
};

// Inheriting the fixture gives every row of the table its own SetUp and TearDown, so rows can't
// affect each other through the folder.
class BadOptionTest : public CommandLineTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadOptionTest, SaysWhatIsWrong) {
    const CommandLine::Result result = Parse(GetParam().args);
    // Must be an ASSERT: the next line dereferences the error.
    ASSERT_TRUE(result.error);
    EXPECT_EQ(*result.error, Rooted(GetParam().message));
}

// Values sit just past the limits where that matters: 4294967296 is one above the largest seed,
// and the twenty-digit one overflows even 64 bits. The views 1 and 67 are odd, so they fail by
// range alone, while 8 is in range and fails only for being even. "--frames --headless" shows that
// a following option is not swallowed as the value, yet "-1" is read as one. The --load conflicts
// come in both orders, and the message names --load first either way. Messages are compared whole,
// so rewording one in the parser means changing its row.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptionTest,
    testing::Values(
        BadCase{{"--fast"}, "unknown option \"--fast\""},
        BadCase{{"headless"}, "unknown option \"headless\""},
        BadCase{{"--frames"}, "--frames needs a value (N)"},
        BadCase{{"--frames", "--headless"}, "--frames needs a value (N)"},
        BadCase{{"--frames", "0"}, "--frames needs a whole number from 1 to 100000000, got \"0\""},
        BadCase{{"--frames", "3x"},
                "--frames needs a whole number from 1 to 100000000, got \"3x\""},
        BadCase{{"--frames", "2", "--frames", "3"}, "--frames is given twice"},
        BadCase{{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, got \"-1\""},
        BadCase{{"--seed", "4294967296"},
                "--seed needs a whole number from 0 to 4294967295, got \"4294967296\""},
        BadCase{{"--seed", "99999999999999999999"},
                "--seed needs a whole number from 0 to 4294967295, got \"99999999999999999999\""},
        BadCase{{"--world-size", "3"}, "--world-size needs a whole number from 0 to 2, got \"3\""},
        BadCase{{"--map", "moon"}, "--map is island or arena, got \"moon\""},
        BadCase{{"--view", "1"}, "--view needs a whole number from 3 to 65, got \"1\""},
        BadCase{{"--view", "67"}, "--view needs a whole number from 3 to 65, got \"67\""},
        BadCase{{"--view", "8"},
                "--view needs an odd number (the player's column in the middle), got \"8\""},
        BadCase{{"--size", "1280"},
                "--size needs WIDTHxHEIGHT with sides from 64 to 8192, got \"1280\""},
        BadCase{{"--size", "10x720"},
                "--size needs WIDTHxHEIGHT with sides from 64 to 8192, got \"10x720\""},
        BadCase{{"--gui-scale", "nan"}, "--gui-scale needs a number from 0.5 to 8, got \"nan\""},
        BadCase{{"--gui-scale", "9"}, "--gui-scale needs a number from 0.5 to 8, got \"9\""},
        BadCase{{"--data-dir", ""}, "--data-dir needs a value (DIR), got an empty one"},
        BadCase{{"--data-dir", "@/plain"}, "--data-dir \"@/plain\": is a file, not a folder"},
        BadCase{{"--script", "@/missing.txt"}, "--script \"@/missing.txt\": no such file"},
        BadCase{{"--script", "@/dir"}, "--script \"@/dir\": is a folder, not a file"},
        BadCase{{"--screenshot", ""}, "--screenshot needs a value (FILE), got an empty one"},
        BadCase{{"--screenshot", "@/dir"}, "--screenshot \"@/dir\": is a folder, not a file"},
        BadCase{{"--screenshot", "@/none/x.png"},
                "--screenshot \"@/none/x.png\": the folder \"@/none\" does not exist"},
        BadCase{{"--overview", "@/plain/x.png"},
                "--overview \"@/plain/x.png\": the folder \"@/plain\" does not exist"},
        BadCase{{"--load", "@/missing.7z"}, "--load \"@/missing.7z\": no such file"},
        BadCase{{"--load", "@/dir"}, "--load \"@/dir\": is a folder, not a file"},
        BadCase{{"--load", "@/plain", "--seed", "7"},
                "--load and --seed cannot be given together: --load plays the saved world"},
        BadCase{{"--map", "island", "--load", "@/plain"},
                "--load and --map cannot be given together: --load plays the saved world"},
        BadCase{{"--save-on-exit", "@/plain"},
                "--save-on-exit \"@/plain\": the file exists; saves are never overwritten"},
        BadCase{{"--save-on-exit", "@/none/x.7z"},
                "--save-on-exit \"@/none/x.7z\": the folder \"@/none\" does not exist"},
        BadCase{{"--archiver", "@/missing"}, "--archiver \"@/missing\": no such program"},
        BadCase{{"--archiver", "@/dir"}, "--archiver \"@/dir\": is not a program file"},
        BadCase{{"--archiver", "@/plain"}, "--archiver \"@/plain\": cannot be run"},
        BadCase{{"--fov", "30"}, "--fov needs a whole number from 40 to 100, got \"30\""},
        BadCase{{"--volume", "loud"}, "--volume needs a whole number from 0 to 100, got \"loud\""},
        BadCase{{"--invert-look", "2"},
                "--invert-look needs a whole number from 0 to 1, got \"2\""}));

// The names are listed by hand, so a new option needs a line here as well, with its value written
// as the usage text shows it.
TEST(CommandLineUsageTest, ListsEveryOptionWithItsValue) {
    const std::string usage = CommandLine::Usage();
    for (const char* option : {"--headless",
                               "--gles",
                               "--frames N",
                               "--script FILE",
                               "--screenshot FILE",
                               "--data-dir DIR",
                               "--seed N",
                               "--world-size N",
                               "--overview FILE",
                               "--load ARCHIVE",
                               "--save-on-exit ARCHIVE",
                               "--archiver PATH",
                               "--fly",
                               "--mute",
                               "--map NAME",
                               "--view N",
                               "--size WxH",
                               "--gui-scale S",
                               "--fov DEG",
                               "--look-sensitivity P",
                               "--touch-sensitivity P",
                               "--invert-look 0|1",
                               "--volume P",
                               "--autosave MIN",
                               "--show-fps 0|1",
                               "--help"}) {
        // The two spaces in front and the one behind tie the match to an entry of the list: a
        // mention in running text after a single space doesn't count, nor does a longer name that
        // merely starts the same. EXPECT lets the loop go on, so one run names every option that
        // is absent.
        EXPECT_NE(usage.find(std::string("  ") + option + " "), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace voxisle

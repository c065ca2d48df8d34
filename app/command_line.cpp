/*
 * Turns the program's arguments into an Options value by way of a table. Each row carries a
 * reader, a closure that checks the value's text and stores the result through a pointer to a
 * member of Options. Parse finds the row of an argument, takes the next argument as its value if
 * the row names one, and runs the reader. The path readers look at the file system right then, so
 * a wrong path ends the run before a window opens. Problems travel back as text, and Parse stops
 * at the first; pairs of options that exclude each other are looked for only after the loop.
 */
#include "app/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/text.h"
#include "game/view_distance.h"

namespace voxisle {
namespace {

namespace fs = std::filesystem;

// Reads an option's value into the options; returns what is wrong with it, if anything.
using Reader = std::function<std::optional<std::string>(Options&, std::string_view option,
                                                        std::string_view value)>;

// One option of the table. Whether value is empty decides how Parse treats the option: a switch
// gets an empty text passed to read, any other option consumes the next argument.
struct Row {
    std::string_view name;   // "--seed"
    std::string_view value;  // what the value is ("N", "FILE"); empty for a switch
    std::string_view help;   // lines of help, '\n' between them
    Reader read;
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The reader captures a pointer to the member, not to an object, so one table built once serves
// whatever Options each Parse call fills. It ignores the value, which Parse leaves empty for a
// switch.
Reader Switch(bool Options::*field) {
    return [field](Options& options, std::string_view, std::string_view) {
        options.*field = true;
        return std::optional<std::string>();
    };
}

// The limits are long long so that one template covers fields of different widths: --seed goes up
// to 4294967295, which a 32-bit int cannot hold. Both limits must fit T, because the cast that
// stores the value does not check.
template <class T>
Reader Whole(std::optional<T> Options::*field, long long min, long long max) {
    return [=](Options& options, std::string_view option,
               std::string_view text) -> std::optional<std::string> {
        const std::optional<long long> value = engine::ParseNumber<long long>(text);
        // The test for no value comes first; the range tests after it read the number and need one
        // to be there.
        if (!value || *value < min || *value > max) {
            return std::string(option) + " needs a whole number from " + std::to_string(min) +
                   " to " + std::to_string(max) + ", got " + Quoted(text);
        }
        options.*field = static_cast<T>(*value);
        return std::nullopt;
    };
}

// A whole number from min to max that is odd: the side of a square round a middle column.
Reader Odd(std::optional<int> Options::*field, int min, int max) {
    const Reader whole = Whole(field, min, max);
    return [=](Options& options, std::string_view option,
               std::string_view text) -> std::optional<std::string> {
        // On success the whole-number reader has already stored the value, so the parity test
        // below reads it back from the field. On failure the field was not touched.
        if (auto problem = whole(options, option, text)) return problem;
        if (*(options.*field) % 2 == 0) {
            // Takes back what the inner reader stored: an 8 within the range passes the first
            // check, leaves 8 % 2 == 0, and must not stay in the options as if accepted.
            options.*field = std::nullopt;
            return std::string(option) + " needs an odd number (the player's column in the " +
                   "middle), got " + Quoted(text);
        }
        return std::nullopt;
    };
}

using TextField = std::optional<std::string> Options::*;

// A file the run reads: it must be there, and be a file.
Reader InputFile(TextField field) {
    return [field](Options& options, std::string_view option,
                   std::string_view text) -> std::optional<std::string> {
        const std::string where = std::string(option) + " " + Quoted(text);
        std::error_code error;
        // Follows links, so a link to a missing file is reported as no such file. With the
        // error_code overload a failed lookup gives a status that does not count as existing,
        // instead of an exception.
        const fs::file_status status = fs::status(fs::path(text), error);
        if (!fs::exists(status)) return where + ": no such file";
        // Asked before the regular-file test, which a folder would fail too, so that a folder gets
        // the more exact message. Pipes and devices are left for the next line.
        if (fs::is_directory(status)) return where + ": is a folder, not a file";
        if (!fs::is_regular_file(status)) return where + ": is not a plain file";
        // A string_view need not end in a null character, which access requires; hence the copy.
        if (access(std::string(text).c_str(), R_OK) != 0) return where + ": cannot be read";
        options.*field = std::string(text);
        return std::nullopt;
    };
}

// A file the run writes: checked now, so that a bad path fails before the run and not after it.
Reader OutputFile(TextField field) {
    return [field](Options& options, std::string_view option,
                   std::string_view text) -> std::optional<std::string> {
        if (auto problem = CommandLine::OutputFileProblem(text)) {
            return std::string(option) + " " + Quoted(text) + ": " + *problem;
        }
        options.*field = std::string(text);
        return std::nullopt;
    };
}

// A folder the run may create: if something is there already, it must be a folder.
Reader Folder(TextField field) {
    return [field](Options& options, std::string_view option,
                   std::string_view text) -> std::optional<std::string> {
        std::error_code error;
        // A missing path passes, since the folder may be created later. The error_code overloads
        // keep a path that cannot be examined from throwing.
        if (fs::exists(fs::path(text), error) && !fs::is_directory(fs::path(text), error)) {
            return std::string(option) + " " + Quoted(text) + ": is a file, not a folder";
        }
        options.*field = std::string(text);
        return std::nullopt;
    };
}

// A save archive the run writes at its end: like any output file, and never one that exists.
Reader NewArchive(TextField field) {
    return [field](Options& options, std::string_view option,
                   std::string_view text) -> std::optional<std::string> {
        const std::string where = std::string(option) + " " + Quoted(text);
        if (auto problem = CommandLine::OutputFileProblem(text)) return where + ": " + *problem;
        std::error_code error;
        // symlink_status looks at the link itself and not at its target. A link that points
        // nowhere therefore counts as existing and is refused, where fs::exists on the path alone
        // would report nothing there.
        if (fs::exists(fs::symlink_status(fs::path(text), error))) {
            return where + ": the file exists; saves are never overwritten";
        }
        options.*field = std::string(text);
        return std::nullopt;
    };
}

// The archiver program: a file that can be run, kept by its full path; "builtin" for none.
Reader Program(TextField field) {
    return [field](Options& options, std::string_view option,
                   std::string_view text) -> std::optional<std::string> {
        // Tested before the file checks, so a program file of that very name in the current folder
        // has to be given as ./builtin.
        if (text == "builtin") {
            // An empty string differs from no value: no value leaves the stored archiver alone,
            // while the empty one makes PrefChange in main.cpp delete the preference.
            options.*field = std::string();
            return std::nullopt;
        }
        const std::string where = std::string(option) + " " + Quoted(text);
        std::error_code error;
        const fs::file_status status = fs::status(fs::path(text), error);
        if (!fs::exists(status)) return where + ": no such program";
        // Folders usually carry the execute permission as well, so the X_OK test below would not
        // turn them away.
        if (!fs::is_regular_file(status)) return where + ": is not a program file";
        if (access(std::string(text).c_str(), X_OK) != 0) return where + ": cannot be run";
        // The path is kept as a preference, and a later run may start in another folder: tools/7z
        // given while in /opt is stored as /opt/tools/7z.
        options.*field = fs::absolute(fs::path(text)).string();
        return std::nullopt;
    };
}

// The map the game starts on: a generated island, or the player's test ground.
Reader MapName() {
    return [](Options& options, std::string_view option,
              std::string_view text) -> std::optional<std::string> {
        if (text != "island" && text != "arena") {
            return std::string(option) + " is island or arena, got " + Quoted(text);
        }
        // Only arena leaves a trace in the options. With --map island alone, main.cpp still opens
        // on the menu, since it goes straight into the game for arena but not for island.
        options.arena = text == "arena";
        return std::nullopt;
    };
}

// A setting kept as its preference: a whole number within its range.
Reader Setting(Settings::Field field) {
    return [field](Options& options, std::string_view option,
                   std::string_view text) -> std::optional<std::string> {
        // The limits come from Settings, so the message names the range that belongs to the
        // setting. Current numbers need no copy here.
        const Settings::Range& range = Settings::RangeOf(field);
        const std::optional<int> value = engine::ParseNumber<int>(text);
        if (!value || !Settings::IsValid(field, *value)) {
            return std::string(option) + " needs a whole number from " + std::to_string(range.min) +
                   " to " + std::to_string(range.max) + ", got " + Quoted(text);
        }
        // Fields no option names stay empty; StoreCommandLineChoices in main.cpp writes only the
        // filled ones to the preferences.
        options.settings[field] = *value;
        return std::nullopt;
    };
}

// Below the largest 32-bit int, 2147483647, so neither the cast in Whole nor the int frame counter
// of RunLoop overflows.
constexpr long long MAX_FRAMES = 100'000'000;
constexpr int MIN_SIDE = 64, MAX_SIDE = 8192;

// WIDTHxHEIGHT, each side a whole number of pixels in MIN_SIDE..MAX_SIDE.
Reader Size() {
    return [](Options& options, std::string_view option,
              std::string_view text) -> std::optional<std::string> {
        const auto side = [](std::string_view part) -> std::optional<int> {
            const std::optional<int> value = engine::ParseNumber<int>(part);
            if (!value || *value < MIN_SIDE || *value > MAX_SIDE) return std::nullopt;
            return value;
        };
        // For "1280x720" x is 4: the width is read from "1280" and the height from what follows
        // position 4, "720". Only a small x separates the two.
        const std::size_t x = text.find('x');
        // Without the npos tests a lone "720" would pass as 720x720: substr(0, npos) is the whole
        // text, and npos + 1 wraps round to 0, which gives the whole text again.
        const auto width = x == std::string_view::npos ? std::nullopt : side(text.substr(0, x));
        const auto height = x == std::string_view::npos ? std::nullopt : side(text.substr(x + 1));
        if (!width || !height) {
            return std::string(option) + " needs WIDTHxHEIGHT with sides from " +
                   std::to_string(MIN_SIDE) + " to " + std::to_string(MAX_SIDE) + ", got " +
                   Quoted(text);
        }
        // Stored only once both sides are valid, so the options never hold a new width with a
        // refused height.
        options.width = width;
        options.height = height;
        return std::nullopt;
    };
}

// A number from 0.5 to 8.
Reader Scale(std::optional<float> Options::*field) {
    return [field](Options& options, std::string_view option,
                   std::string_view text) -> std::optional<std::string> {
        const std::optional<float> value = engine::ParseNumber<float>(text);
        // Written as negated comparisons so that a NaN is refused: each comparison with it is
        // false, and a plain < 0.5 or > 8 would let it through.
        if (!value || !(*value >= 0.5f) || !(*value <= 8.0f)) {
            return std::string(option) + " needs a number from 0.5 to 8, got " + Quoted(text);
        }
        options.*field = *value;
        return std::nullopt;
    };
}

// Every option of the program; a new option is one row here (and its field in Options).
const std::vector<Row>& Rows() {
    // Built on the first call and unchanged after it, so the Row pointers Find hands out stay
    // valid for the rest of the run. The order of the rows is the order of the help.
    static const std::vector<Row> rows = {
        {"--headless", "", "run without a window, drawing offscreen", Switch(&Options::headless)},
        {"--gles", "", "draw with OpenGL ES 3.0 instead of OpenGL 3.3", Switch(&Options::gles)},
        {"--frames", "N",
         "frames to run (headless: 3, or to the end of the script;\nwith a window, until it is "
         "closed)",
         Whole(&Options::frames, 1, MAX_FRAMES)},
        {"--script", "FILE", "play scripted input (see README.md)", InputFile(&Options::script)},
        {"--screenshot", "FILE", "write the last frame as PNG", OutputFile(&Options::screenshot)},
        {"--data-dir", "DIR", "folder for saves and preferences", Folder(&Options::dataDir)},
        {"--seed", "N", "generate the island from seed N (default: from the clock)",
         Whole(&Options::seed, 0, std::numeric_limits<std::uint32_t>::max())},
        {"--world-size", "N", "island size 0 (512), 1 (1024) or 2 (2048), kept as a preference",
         Whole(&Options::worldSize, 0, 2)},
        {"--overview", "FILE", "write a top-down picture of the island's heights as PNG",
         OutputFile(&Options::overview)},
        {"--load", "ARCHIVE", "start the game from a save archive (.7z); not with --seed or --map",
         InputFile(&Options::load)},
        {"--save-on-exit", "ARCHIVE", "save the world as a new archive when the run ends",
         NewArchive(&Options::saveOnExit)},
        {"--archiver", "PATH",
         "pack and unpack saves with the 7z program at PATH (kept as a\nsetting; \"builtin\" "
         "goes back to the built-in archiver)",
         Program(&Options::archiver)},
        {"--fly", "", "a free-flying camera instead of the walking player", Switch(&Options::fly)},
        {"--mute", "", "play no sound in this run", Switch(&Options::mute)},
        {"--map", "NAME",
         "start on a generated island (island, the default) or on the\nplayer's test ground "
         "(arena)",
         MapName()},
        {"--view", "N",
         "see the N x N chunk columns round the player (odd; default: the\n\"View\" preference, "
         "else 7, 3 with --gles), for this run only",
         Odd(&Options::view, ViewDistance::MIN, ViewDistance::MAX)},
        {"--size", "WxH", "the window's (headless: the surface's) size, default 1280x720", Size()},
        {"--gui-scale", "S",
         "GUI pixels per unit (a phone is 2 to 3); default: the \"GuiScale\"\nsetting, else "
         "from the display; for this run only",
         Scale(&Options::guiScale)},
        {"--fov", "DEG", "vertical field of view, 40 to 100 degrees, kept as a setting",
         Setting(Settings::VERTICAL_FOV)},
        {"--look-sensitivity", "P",
         "mouse and controller look speed, 10 to 400 %, kept as a setting",
         Setting(Settings::LOOK_SENSITIVITY)},
        {"--touch-sensitivity", "P", "a finger's look speed, 10 to 400 %, kept as a setting",
         Setting(Settings::TOUCH_LOOK_SENSITIVITY)},
        {"--invert-look", "0|1", "1: pushing up looks down, kept as a setting",
         Setting(Settings::INVERT_LOOK)},
        {"--volume", "P", "sound volume, 0 to 100 %, kept as a setting",
         Setting(Settings::SOUND_VOLUME)},
        {"--autosave", "MIN", "autosave every MIN minutes, 0 to 60; 0 is off, kept as a setting",
         Setting(Settings::AUTOSAVE_MINUTES)},
        {"--show-fps", "0|1", "show the frame rate while playing, kept as a setting",
         Setting(Settings::SHOW_FPS)},
        {"--help", "", "print this help and stop", Switch(&Options::help)},
    };
    return rows;
}

// Options that ask for different worlds: a save's, and a new one of a seed or a map kind.
constexpr std::pair<std::string_view, std::string_view> CLASHES[] = {{"--load", "--seed"},
                                                                     {"--load", "--map"}};

// Matches the whole name only: no abbreviations, and no --seed=5 form. Parse also uses it to tell
// whether the argument after an option is itself an option; nullptr means it is not.
const Row* Find(std::string_view name) {
    const auto& rows = Rows();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == name; });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

// After an error the options hold whatever was read before it, so a caller must look at error
// first. No arguments at all give the default Options and no error.
CommandLine::Result CommandLine::Parse(std::span<const std::string_view> args) {
    Result result;
    std::set<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Replaced before the lookup, so -h needs no row, and -h together with --help counts as
        // given twice.
        if (arg == "-h") arg = "--help";
        const Row* row = Find(arg);
        if (row == nullptr) {
            result.error = "unknown option " + Quoted(arg);
            return result;
        }
        // insert reports false for a name already in the set. The set holds views of the table's
        // names, which outlive it.
        if (!given.insert(row->name).second) {
            result.error = std::string(row->name) + " is given twice";
            return result;
        }
        std::string_view value;
        // The end of the arguments is tested before args[i + 1] is read. A negative number is no
        // option name, so --seed -5 gets as far as the reader, which refuses it by its range.
        if (!row->value.empty()) {
            // An option name where the value should be means the value was left out.
            if (i + 1 >= args.size() || Find(args[i + 1]) != nullptr) {
                result.error =
                    std::string(row->name) + " needs a value (" + std::string(row->value) + ")";
                return result;
            }
            // Advancing i here keeps the loop from taking the value for the next option.
            value = args[++i];
            // Refused for every option that takes a value, so no reader sees an empty path, and an
            // empty archiver can only come from "builtin".
            if (value.empty()) {
                result.error = std::string(row->name) + " needs a value (" +
                               std::string(row->value) + "), got an empty one";
                return result;
            }
        }
        // Readers run in the order of the arguments, and a problem wins over a request for help:
        // --help --frames 0 ends with the error about --frames.
        if (std::optional<std::string> error = row->read(result.options, row->name, value)) {
            result.error = std::move(error);
            return result;
        }
    }
    // Checked after the loop, so the order of the two options does not matter. It goes by the
    // names given and not by the options' values: --load with --map island clashes too, although
    // island leaves arena false.
    for (const auto& [first, second] : CLASHES) {
        if (given.contains(first) && given.contains(second)) {
            result.error = std::string(first) + " and " + std::string(second) +
                           " cannot be given together: " + std::string(first) +
                           " plays the saved world";
            return result;
        }
    }
    return result;
}

// Creates and opens nothing. A file already there is no problem here; NewArchive adds that rule
// for saves. CheckScript in main.cpp uses the same checks for a script's screenshots.
std::optional<std::string> CommandLine::OutputFileProblem(std::string_view text) {
    const fs::path file(text);
    std::error_code error;
    if (fs::is_directory(file, error)) return "is a folder, not a file";
    // A bare name such as shot.png has an empty parent path, which names no folder; "." stands for
    // the current one. For out/shot.png the folder is out.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error)) {
        return "the folder " + Quoted(folder.string()) + " does not exist";
    }
    if (access(folder.c_str(), W_OK) != 0) {
        return "the folder " + Quoted(folder.string()) + " cannot be written";
    }
    return std::nullopt;
}

// Skips argv[0], the program's name. The views point into argv only during the call: the text
// readers store their own copies.
CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

// Each row gives a head with the option and its value's name, then its help, with further help
// lines indented to the same column.
std::string CommandLine::Usage() {
    constexpr std::size_t HELP_COLUMN = 22;
    std::string usage = "usage: voxisle [OPTION]...\n";
    for (const Row& row : Rows()) {
        std::string head = "  " + std::string(row.name);
        if (!row.value.empty()) head += " " + std::string(row.value);
        // Pads to the help column, but always leaves at least one space: "  --seed N" grows from
        // 10 to 22 characters, while "  --save-on-exit ARCHIVE" has 24 and becomes 25, so its help
        // starts further right.
        head.resize(std::max(head.size() + 1, HELP_COLUMN), ' ');
        std::string_view help = row.help;
        while (true) {
            // find gives npos when no line break is left; min turns that into the end of the text,
            // which marks the last line.
            const std::size_t end = std::min(help.find('\n'), help.size());
            usage += head + std::string(help.substr(0, end)) + "\n";
            // Must come before remove_prefix, which on the last line would be asked to drop one
            // character more than there is.
            if (end == help.size()) break;
            help.remove_prefix(end + 1);
            head.assign(HELP_COLUMN, ' ');
        }
    }
    return usage;
}

}  // namespace voxisle

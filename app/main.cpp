// voxisle's entry point: reads the command line, sets up the data folder and the scenes, and runs
// the frame loop. Until the window lands, every run is headless.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/app_paths.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"

namespace {

struct Options {
    bool headless = true;
    int frames = 3;
    std::optional<std::string> dataDir;
};

constexpr const char* USAGE =
    "usage: voxisle [--headless] [--frames N] [--data-dir DIR]\n"
    "  --headless      run without a window\n"
    "  --frames N      frames to run headless (default 3)\n"
    "  --data-dir DIR  folder for saves and preferences\n";

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "voxisle: %s\n%s", message.c_str(), USAGE);
    std::exit(2);
}

int ParseCount(std::string_view option, std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        Fail(std::string(option) + " needs a whole number, got \"" + std::string(text) + "\"");
    }
    return value;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) Fail(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            options.frames = ParseCount(arg, value());
        } else if (arg == "--data-dir") {
            options.dataDir = std::string(value());
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            std::exit(0);
        } else {
            Fail("unknown option \"" + std::string(arg) + "\"");
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    if (options.dataDir) engine::AppPaths::SetDataFolder(*options.dataDir);

    engine::Runtime runtime;
    engine::Scenes::Register("Game", [] {});
    engine::Scenes::Load("Game");

    constexpr float FRAME_TIME = 1.0f / 60.0f;
    for (int frame = 0; frame < options.frames; ++frame) runtime.RunFrame(FRAME_TIME);

    engine::Log::Info("voxisle: ran scene \"" + engine::Scenes::ActiveName() + "\" headless for " +
                      std::to_string(engine::Time::FrameCount()) + " frames, " +
                      std::to_string(engine::Time::Elapsed()) + " s of game time; data folder " +
                      engine::AppPaths::DataFolder().string());
    return 0;
}

// voxisle's entry point: reads the command line, opens the window (or an offscreen surface when
// headless), registers the scenes and drives the frame loop.

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/app_paths.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_devices.h"
#include "engine/input/input_script.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/scenes/game_scene.h"
#include "generation/generation_seed.h"
#include "generation/island_generator.h"
#include "generation/overview_image.h"
#include "world/assets/asset_library.h"
#include "world/map.h"

namespace {

struct Options {
    bool headless = false;
    bool gles = false;
    int frames = -1;  // headless default 3; a window runs until it is closed
    std::optional<std::string> dataDir;
    std::optional<std::string> screenshot;
    std::optional<std::string> script;
    std::optional<int> seed;
    std::optional<int> worldSize;
    std::optional<std::string> overview;
};

constexpr const char* USAGE =
    "usage: voxisle [--headless] [--gles] [--frames N] [--script FILE] [--screenshot FILE]\n"
    "               [--data-dir DIR] [--seed N] [--world-size 0|1|2] [--overview FILE]\n"
    "  --headless         run without a window, drawing offscreen\n"
    "  --gles             draw with OpenGL ES 3.0 instead of OpenGL 3.3\n"
    "  --frames N         frames to run (headless: 3, or to the end of the script;\n"
    "                     with a window, until it is closed)\n"
    "  --script FILE      play scripted input (see README.md)\n"
    "  --screenshot FILE  write the last frame as PNG\n"
    "  --data-dir DIR     folder for saves and preferences\n"
    "  --seed N           generate the island from seed N (default: from the clock)\n"
    "  --world-size N     island size 0 (512), 1 (1024) or 2 (2048), kept as a preference\n"
    "  --overview FILE    write a top-down picture of the island's heights as PNG\n";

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
        } else if (arg == "--gles") {
            options.gles = true;
        } else if (arg == "--frames") {
            options.frames = ParseCount(arg, value());
        } else if (arg == "--script") {
            options.script = std::string(value());
        } else if (arg == "--screenshot") {
            options.screenshot = std::string(value());
        } else if (arg == "--data-dir") {
            options.dataDir = std::string(value());
        } else if (arg == "--seed") {
            options.seed = ParseCount(arg, value());
        } else if (arg == "--world-size") {
            options.worldSize = ParseCount(arg, value());
            if (*options.worldSize > 2) Fail("--world-size is 0, 1 or 2");
        } else if (arg == "--overview") {
            options.overview = std::string(value());
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            std::exit(0);
        } else {
            Fail("unknown option \"" + std::string(arg) + "\"");
        }
    }
    return options;
}

// Without a display there is nothing to open a window on; draw offscreen instead.
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (driver != nullptr && *driver != '\0') || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
}

bool PumpEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) open = false;
        engine::Input::HandleEvent(event);
    }
    return open;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    if (options.dataDir) engine::AppPaths::SetDataFolder(*options.dataDir);
    if (options.worldSize) {
        engine::Prefs::SetInt(voxisle::IslandGenerator::WORLD_SIZE_KEY, *options.worldSize);
    }
    if (options.seed) voxisle::GenerationSeed::Seed(static_cast<std::uint32_t>(*options.seed));
    if (!options.headless && !HasDisplay()) {
        engine::Log::Info("voxisle: no display found, running headless");
        options.headless = true;
    }
    // Headless, a script runs to its end; without one a few frames show that all is well.
    if (options.frames < 0 && options.headless && !options.script) options.frames = 3;

    try {
        // Authored data first: the scenes' objects point into it until the very end.
        const std::unique_ptr<voxisle::AssetLibrary> library =
            voxisle::AssetLibrary::Load(voxisle::AssetFolders::Built());
        engine::WindowSettings settings;
        settings.headless = options.headless;
        settings.api =
            options.gles ? engine::GraphicsApi::OpenGLES30 : engine::GraphicsApi::OpenGL33;
        engine::Window window(settings);
        engine::Renderer renderer(window);
        std::optional<engine::InputDevices> devices;
        if (!options.headless) devices.emplace();
        std::optional<engine::InputScript> script;
        if (options.script) script = engine::InputScript::Load(*options.script);
        engine::Runtime runtime;
        runtime.SetRenderCallback([&] {
            renderer.Render();
            renderer.Present();
            window.SwapBuffers();
        });
        voxisle::GameScene::Register(*library);
        engine::Scenes::Load(voxisle::GameScene::NAME);

        using Clock = std::chrono::steady_clock;
        constexpr float HEADLESS_FRAME_TIME = 1.0f / 60.0f;
        auto last = Clock::now();
        for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
            engine::Input::SetScreenSize(window.Width(), window.Height());
            if (!PumpEvents()) break;
            const auto now = Clock::now();
            const float dt = options.headless ? HEADLESS_FRAME_TIME
                                              : std::chrono::duration<float>(now - last).count();
            last = now;
            if (script) script->Step();
            engine::Input::BeginFrame(dt);
            runtime.RunFrame(dt);
            while (script) {
                std::optional<std::string> shot = script->TakeScreenshot();
                if (!shot) break;
                renderer.Screenshot(*shot);
            }
            if (options.headless && options.frames < 0 && script->Finished()) break;
        }
        if (options.screenshot) renderer.Screenshot(*options.screenshot);
        if (options.overview && voxisle::Map::instance() != nullptr) {
            const int size = std::min(voxisle::Map::X_SIZE,
                                      voxisle::IslandGenerator::WorldSizeFor(engine::Prefs::GetInt(
                                          voxisle::IslandGenerator::WORLD_SIZE_KEY, 0)));
            voxisle::OverviewImage::Write(*options.overview, *voxisle::Map::instance(), size, size);
        }

        engine::Log::Info("voxisle: ran scene \"" + engine::Scenes::ActiveName() + "\" " +
                          (options.headless ? "headless" : "in a window") + " on " +
                          (options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3") + " for " +
                          std::to_string(engine::Time::FrameCount()) + " frames; data folder " +
                          engine::AppPaths::DataFolder().string());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("voxisle: ") + error.what());
        return 1;
    }
    return 0;
}

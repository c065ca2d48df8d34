// voxisle's entry point: reads the command line, opens the window (or an offscreen surface when
// headless), registers the scenes and drives the frame loop.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/command_line.h"
#include "catalogue/asset_library.h"
#include "engine/core/app_paths.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_painter.h"
#include "engine/input/input.h"
#include "engine/input/input_devices.h"
#include "engine/input/input_script.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/game_initializer.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/menu_scenes.h"
#include "game/script_expectations.h"
#include "game/view_distance.h"
#include "generation/generation_seed.h"
#include "generation/island_generator.h"
#include "generation/overview_image.h"
#include "persistence/map_saver.h"
#include "persistence/save_utils.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace {

// Without a display there is nothing to open a window on; draw offscreen instead.
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (driver != nullptr && *driver != '\0') || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// Pixels per GUI unit: the drawable's pixels per window point (a high-density screen has more),
// or the display's density against a 96-dpi desktop, whichever is larger; never below 1.
float DisplayScale(const engine::Window& window, bool headless) {
    if (headless) return 1.0f;
    int points = 0, height = 0;
    SDL_GetWindowSize(window.Handle(), &points, &height);
    float scale = points > 0 ? static_cast<float>(window.Width()) / static_cast<float>(points) : 1;
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window.Handle());
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        scale = std::max(scale, std::round(dpi / 96.0f * 4.0f) / 4.0f);
    }
    return std::clamp(scale, 1.0f, 4.0f);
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

// Puts back the preference a run changed when the run fails to start: it stores nothing. An
// empty string stands for no string stored.
template <class T>
class PrefChange {
public:
    PrefChange(std::string_view prefKey, T value) : key(prefKey) {
        previous = Get();
        Set(value);
    }
    void Undo() const {
        if (previous) {
            Set(*previous);
        } else {
            engine::Prefs::DeleteKey(key);
        }
    }

private:
    std::optional<T> Get() const {
        if constexpr (std::is_same_v<T, int>) {
            if (engine::Prefs::Has(key)) return engine::Prefs::Int(key);
        } else {
            if (std::string text = engine::Prefs::GetString(key); !text.empty()) return text;
        }
        return std::nullopt;
    }
    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, int>) {
            engine::Prefs::StoreInt(key, value);
        } else if (value.empty()) {
            engine::Prefs::DeleteKey(key);
        } else {
            engine::Prefs::SetString(key, value);
        }
    }

    std::string key;
    std::optional<T> previous;
};

// The view distance of the run: --view for this run alone; else the "View" preference, said at
// start, since a large one makes every frame slow; else the default for the graphics API.
int ViewColumns(const voxisle::Options& options) {
    using voxisle::ViewDistance;
    if (options.view) return *options.view;
    if (const std::optional<int> stored = ViewDistance::Stored()) {
        engine::Log::Info("voxisle: view distance " + std::to_string(*stored) +
                          " from the \"View\" preference (--view N sets it for one run)");
        return *stored;
    }
    return options.gles ? ViewDistance::GLES_DEFAULT : ViewDistance::DESKTOP_DEFAULT;
}

}  // namespace

int main(int argc, char** argv) {
    const voxisle::CommandLine::Result parsed = voxisle::CommandLine::Parse(argc, argv);
    if (parsed.error) {
        std::fprintf(stderr, "voxisle: %s\n%s", parsed.error->c_str(),
                     voxisle::CommandLine::Usage().c_str());
        return 2;
    }
    voxisle::Options options = parsed.options;
    if (options.help) {
        std::fputs(voxisle::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.dataDir) engine::AppPaths::SetDataFolder(*options.dataDir);
    if (!options.headless && !HasDisplay()) {
        engine::Log::Info("voxisle: no display found, running headless");
        options.headless = true;
    }

    try {
        // Everything the run reads is read before anything is stored: a run that fails to start
        // leaves the preferences as they were.
        engine::Prefs::Load();
        // Authored data first: the scenes' objects point into it until the very end.
        const std::unique_ptr<voxisle::AssetLibrary> library =
            voxisle::AssetLibrary::Load(voxisle::AssetFolders::Built());
        std::optional<engine::InputScript> script;
        if (options.script) script = engine::InputScript::Load(*options.script);
        if (script) {
            for (const std::string& shot : script->ScreenshotFiles()) {
                if (auto problem = voxisle::CommandLine::OutputFileProblem(shot)) {
                    std::fprintf(stderr, "voxisle: --script \"%s\": screenshot \"%s\": %s\n",
                                 options.script->c_str(), shot.c_str(), problem->c_str());
                    return 2;
                }
            }
        }
        if (script && options.frames && script->FrameCount() > *options.frames) {
            std::fprintf(stderr, "voxisle: --script \"%s\" runs %d frames, more than --frames %d\n",
                         options.script->c_str(), script->FrameCount(), *options.frames);
            return 2;
        }

        engine::WindowSettings settings;
        settings.headless = options.headless;
        if (options.width) settings.width = *options.width;
        if (options.height) settings.height = *options.height;
        settings.api =
            options.gles ? engine::GraphicsApi::OpenGLES30 : engine::GraphicsApi::OpenGL33;
        engine::Window window(settings);
        if (!options.headless && !window.OnScreen()) {
            const char* display = std::getenv("DISPLAY");
            engine::Log::Warning(std::string("voxisle: no display can be reached (DISPLAY=") +
                                 (display != nullptr ? display : "") + "), running headless");
            options.headless = true;
        }
        // Headless, a script runs to its end; without one a few frames show that all is well.
        if (!options.frames && options.headless && !options.script) options.frames = 3;
        engine::Renderer renderer(window);
        engine::GuiPainter painter(window.Api());
        std::optional<engine::InputDevices> devices;
        if (!options.headless) devices.emplace();

        std::optional<PrefChange<int>> worldSize;
        if (options.worldSize) {
            worldSize.emplace(voxisle::IslandGenerator::WORLD_SIZE_KEY, *options.worldSize);
        }
        std::optional<PrefChange<std::string>> archiver;
        if (options.archiver) archiver.emplace(voxisle::SaveUtils::ARCHIVER_KEY, *options.archiver);
        if (options.seed) voxisle::GenerationSeed::Seed(*options.seed);
        engine::Runtime runtime;
        runtime.SetRenderCallback([&] {
            renderer.Render();
            painter.Draw(engine::Gui::DrawList(), renderer.FrameWidth(), renderer.FrameHeight());
            renderer.Present();
            window.SwapBuffers();
        });
        const int viewColumns = ViewColumns(options);
        runtime.SetGuiPassDriver(engine::Gui::RunPasses);
        voxisle::MenuScenes::Register(*library);
        voxisle::GameScene::Register(
            *library, {.flying = options.fly, .arena = options.arena, .viewColumns = viewColumns});
        // A game killed while it saved left that save's temporary files behind.
        voxisle::SaveUtils::RemoveLeftovers();
        if (options.load) {
            try {
                voxisle::GameScene::CreateLoadedMap(*library, *options.load);
            } catch (const std::exception&) {
                if (worldSize) worldSize->Undo();
                if (archiver) archiver->Undo();
                throw;
            }
        }
        // A seed, a save to load or one to write ask for a world at once; otherwise the game
        // opens on its menu.
        const bool straightIntoGame =
            options.seed || options.load || options.saveOnExit || options.arena || options.fly;
        engine::Scenes::Load(straightIntoGame ? voxisle::GameScene::NAME
                                              : voxisle::MenuScenes::MAIN_MENU);

        int failedExpectations = 0;
        using Clock = std::chrono::steady_clock;
        constexpr float HEADLESS_FRAME_TIME = 1.0f / 60.0f;
        auto last = Clock::now();
        for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
            engine::Input::SetScreenSize(window.Width(), window.Height());
            engine::Gui::SetScreenSize(
                {static_cast<float>(window.Width()), static_cast<float>(window.Height())});
            engine::Gui::SetScale(engine::GuiTheme::FitScale(
                options.guiScale ? *options.guiScale : DisplayScale(window, options.headless),
                static_cast<float>(window.Height())));
            if (!PumpEvents() || engine::Application::QuitRequested()) break;
            const auto now = Clock::now();
            const float dt = options.headless ? HEADLESS_FRAME_TIME
                                              : std::chrono::duration<float>(now - last).count();
            last = now;
            if (script) script->Step();
            engine::Input::BeginFrame(dt);
            runtime.RunFrame(dt);
            if (const auto& failure = voxisle::GameInitializer::StartFailure()) {
                if (worldSize) worldSize->Undo();
                if (archiver) archiver->Undo();
                engine::Log::Error("voxisle: the game cannot start: " + *failure);
                return 1;
            }
            while (script) {
                std::optional<std::string> shot = script->TakeScreenshot();
                if (!shot) break;
                renderer.Screenshot(*shot);
            }
            while (script) {
                const auto expectation = script->TakeExpectation();
                if (!expectation) break;
                const std::string failure = voxisle::ScriptExpectations::Check(expectation->text);
                const std::string where = *options.script + ":" +
                                          std::to_string(expectation->line) + ": expect " +
                                          expectation->text;
                if (failure.empty()) {
                    engine::Log::Info(where + ": ok");
                } else {
                    engine::Log::Error(where + ": FAILED, " + failure);
                    ++failedExpectations;
                }
            }
            if (options.headless && !options.frames && script->Finished()) break;
        }
        if (options.screenshot) renderer.Screenshot(*options.screenshot);
        if (options.overview && voxisle::Map::instance() != nullptr) {
            const int size = std::min(voxisle::Map::X_SIZE,
                                      voxisle::IslandGenerator::WorldSizeFor(engine::Prefs::Int(
                                          voxisle::IslandGenerator::WORLD_SIZE_KEY, 0)));
            voxisle::OverviewImage::Write(*options.overview, *voxisle::Map::instance(), size, size);
        }

        if (options.saveOnExit) {
            voxisle::Map* map = voxisle::Map::instance();
            voxisle::MapManager* catalogue = voxisle::MapManager::instance();
            if (map == nullptr || catalogue == nullptr) {
                throw std::runtime_error("--save-on-exit: there is no world to save");
            }
            voxisle::SaveJob job =
                voxisle::MapSaver::Export(*options.saveOnExit, catalogue->blockSet, *map);
            job.Wait();
            if (!job.Succeeded()) throw std::runtime_error(job.Error());
        }
        // A save started in the game may still be packing: let it finish.
        voxisle::MapSaver::WaitForAll();

        engine::Log::Info("voxisle: ran scene \"" + engine::Scenes::ActiveName() + "\" " +
                          (options.headless ? "headless" : "in a window") + " on " +
                          (options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3") + " for " +
                          std::to_string(engine::Time::FrameCount()) + " frames; data folder " +
                          engine::AppPaths::DataFolder().string());
        if (failedExpectations > 0) {
            engine::Log::Error("voxisle: " + std::to_string(failedExpectations) +
                               " expectation(s) of the script failed");
            return 1;
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("voxisle: ") + error.what());
        return 1;
    }
    return 0;
}

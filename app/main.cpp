// voxisle's entry point: reads the command line, opens the window (or an offscreen surface when
// headless), registers the scenes and drives the frame loop.

#include <SDL.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "app/web/web_page.h"
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/command_line.h"
#include "blocks/block_sounds.h"
#include "catalogue/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/core/app_paths.h"
#include "engine/core/application.h"
#include "engine/core/browser_storage.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_painter.h"
#include "engine/gui/gui_sounds.h"
#include "engine/input/input.h"
#include "engine/input/input_devices.h"
#include "engine/input/input_script.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/autosave.h"
#include "game/game_initializer.h"
#include "game/game_state.h"
#include "game/saved_player.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/menu_scenes.h"
#include "game/script_expectations.h"
#include "game/settings.h"
#include "game/view_distance.h"
#include "generation/generation_seed.h"
#include "generation/island_generator.h"
#include "generation/overview_image.h"
#include "persistence/map_saver.h"
#include "persistence/save_utils.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace {

// Without a display there is nothing to open a window on; draw offscreen instead. The browser's
// page always has its canvas.
bool HasDisplay() {
    if (engine::IN_BROWSER) return true;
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
    // 2560 drawable pixels over 1280 window points give 2. A width of zero points would divide by
    // zero, so it counts as 1.
    float scale = points > 0 ? static_cast<float>(window.Width()) / static_cast<float>(points) : 1;
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window.Handle());
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        // Rounded to quarter steps: 110 dpi is 1.146 times 96 and becomes 1.25, 144 dpi becomes
        // 1.5. When SDL cannot tell the density, the pixel ratio above stands alone.
        scale = std::max(scale, std::round(dpi / 96.0f * 4.0f) / 4.0f);
    }
    return std::clamp(scale, 1.0f, 4.0f);
}

// False once the window was closed. A game about to stop, by the window closing or by going to
// the background (a phone's home button: the system may end it there without a word), is
// autosaved; the run's end waits for that save to be complete.
bool PumpEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            if (open) voxisle::Autosave::SaveNow("the window closes");
            open = false;
        }
        if (event.type == SDL_APP_WILLENTERBACKGROUND) {
            voxisle::Autosave::SaveNow("the game goes to the background");
        }
        engine::Input::HandleEvent(event);
    }
    return open;
}

// Puts back the preference a run changed when the run fails to start: it stores nothing. An
// empty string stands for no string stored.
template <class T>
class PrefChange {
public:
    // The old value has to be read before the new one is stored, or Undo would put back the new
    // one. The change takes effect at once, and nothing happens on destruction: unless Undo is
    // called, it stays.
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

// The run's settings: the stored ones, under --view and --gui-scale for this run alone. The view
// distance is --view; else the "View" preference, said at start, since a large one makes every
// frame slow; else the default for the graphics API. The view distance of the run.
int StartSettings(const voxisle::Options& options) {
    using voxisle::ViewDistance;
    std::optional<int> guiScale;
    if (options.guiScale) guiScale = static_cast<int>(std::lround(*options.guiScale * 100.0f));
    voxisle::Settings::StartRun(
        options.view, guiScale,
        options.gles ? ViewDistance::GLES_DEFAULT : ViewDistance::DESKTOP_DEFAULT);
    const int view = voxisle::Settings::Current()[voxisle::Settings::VIEW];
    if (!options.view && ViewDistance::Stored()) {
        engine::Log::Info("voxisle: view distance " + std::to_string(view) +
                          " from the \"View\" preference (--view N sets it for one run)");
    }
    return view;
}

// The sound device for as long as the run lasts.
class AudioOutput {
public:
    explicit AudioOutput(engine::AudioSettings settings) { engine::Audio::Open(settings); }
    ~AudioOutput() { engine::Audio::Close(); }
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
};

// What one run is made of, in the order ReadStartData and SetUpRuntime put it together; it comes
// apart in reverse.
struct Run {
    voxisle::Options options;
    // Authored data first: the scenes' objects point into it until the very end.
    std::unique_ptr<voxisle::AssetLibrary> library;
    std::optional<engine::InputScript> script;
    std::optional<engine::Window> window;
    std::optional<engine::Renderer> renderer;
    std::optional<engine::GuiPainter> painter;
    std::optional<engine::InputDevices> devices;  // none headless
    std::optional<AudioOutput> audio;
    // What the command line changed in the preferences, put back when the run fails to start.
    std::optional<PrefChange<int>> worldSize;
    std::optional<PrefChange<std::string>> archiver;
    std::vector<PrefChange<int>> settings;
    std::optional<engine::Runtime> runtime;
    int failedExpectations = 0;  // of the script's `expect` lines
};

// The exit code of a command line the run stops at: one refused, or a request for the usage.
std::optional<int> ReadCommandLine(int argc, char** argv, voxisle::Options& options) {
    const voxisle::CommandLine::Result parsed = voxisle::CommandLine::Parse(argc, argv);
    if (parsed.error) {
        std::fprintf(stderr, "voxisle: %s\n%s", parsed.error->c_str(),
                     voxisle::CommandLine::Usage().c_str());
        return 2;
    }
    options = parsed.options;
    if (options.help) {
        std::fputs(voxisle::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.dataDir) engine::AppPaths::SetDataFolder(*options.dataDir);
    if (!options.headless && !HasDisplay()) {
        engine::Log::Info("voxisle: no display found, running headless");
        options.headless = true;
    }
    return std::nullopt;
}

// 2 for a script that cannot run as the command line asks: a screenshot it cannot write, or
// more frames than --frames allows.
std::optional<int> CheckScript(const voxisle::Options& options, const engine::InputScript& script) {
    for (const std::string& shot : script.ScreenshotFiles()) {
        if (auto problem = voxisle::CommandLine::OutputFileProblem(shot)) {
            std::fprintf(stderr, "voxisle: --script \"%s\": screenshot \"%s\": %s\n",
                         options.script->c_str(), shot.c_str(), problem->c_str());
            return 2;
        }
    }
    if (options.frames && script.FrameCount() > *options.frames) {
        std::fprintf(stderr, "voxisle: --script \"%s\" runs %d frames, more than --frames %d\n",
                     options.script->c_str(), script.FrameCount(), *options.frames);
        return 2;
    }
    return std::nullopt;
}

// What the run reads, checked: the exit code of a run that stops before it starts. Throws what a
// file it reads refuses.
std::optional<int> ReadStartData(Run& run) {
    // Everything the run reads is read before anything is stored: a run that fails to start
    // leaves the preferences as they were.
    engine::Prefs::Load();
    run.library = voxisle::AssetLibrary::Load(voxisle::AssetFolders::Built());
    if (run.options.script) run.script = engine::InputScript::Load(*run.options.script);
    return run.script ? CheckScript(run.options, *run.script) : std::nullopt;
}

// The window, or the offscreen surface when no display can be reached: the run goes headless.
void OpenWindow(Run& run) {
    voxisle::Options& options = run.options;
    engine::WindowSettings settings;
    settings.headless = options.headless;
    if (options.width) settings.width = *options.width;
    if (options.height) settings.height = *options.height;
    settings.api = options.gles ? engine::GraphicsApi::OpenGLES30 : engine::GraphicsApi::OpenGL33;
    run.window.emplace(settings);
    if (!options.headless && !run.window->OnScreen()) {
        const char* display = std::getenv("DISPLAY");
        engine::Log::Warning(std::string("voxisle: no display can be reached (DISPLAY=") +
                             (display != nullptr ? display : "") + "), running headless");
        options.headless = true;
    }
    // Headless, a script runs to its end; without one a few frames show that all is well.
    if (!options.frames && options.headless && !options.script) options.frames = 3;
}

// The wall clock's, which in the browser is the page's Date (a test can hold it still).
std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The preferences the command line sets for this run and later ones, and the world's seed.
void StoreCommandLineChoices(Run& run) {
    const voxisle::Options& options = run.options;
    if (options.worldSize) {
        run.worldSize.emplace(voxisle::IslandGenerator::WORLD_SIZE_KEY, *options.worldSize);
    }
    if (options.archiver) run.archiver.emplace(voxisle::SaveUtils::ARCHIVER_KEY, *options.archiver);
    for (int field = 0; field < voxisle::Settings::FIELD_COUNT; ++field) {
        if (const std::optional<int> value = options.settings[static_cast<std::size_t>(field)]) {
            const auto& range =
                voxisle::Settings::RangeOf(static_cast<voxisle::Settings::Field>(field));
            run.settings.emplace_back(range.key, *value);
        }
    }
    // Without --seed the clock chooses one, so that every world's seed is known to its saves.
    voxisle::GenerationSeed::Seed(options.seed ? *options.seed : ClockSeed());
}

void UndoCommandLineChoices(const Run& run) {
    if (run.worldSize) run.worldSize->Undo();
    if (run.archiver) run.archiver->Undo();
    for (const PrefChange<int>& setting : run.settings) setting.Undo();
}

// The runtime that draws each frame through the renderer and the GUI's painter, with the scenes.
void StartRuntime(Run& run) {
    run.runtime.emplace();
    run.runtime->SetRenderCallback([&run] {
        run.renderer->Render();
        run.painter->Draw(engine::Gui::DrawList(), run.renderer->FrameWidth(),
                          run.renderer->FrameHeight());
        run.renderer->Present();
        run.window->SwapBuffers();
    });
    const int viewColumns = StartSettings(run.options);
    run.runtime->SetGuiPassDriver(engine::Gui::RunPasses);
    voxisle::MenuScenes::Register(*run.library);
    voxisle::GameScene::Register(
        *run.library,
        {.flying = run.options.fly, .arena = run.options.arena, .viewColumns = viewColumns});
}

// A seed, a save to load or one to write ask for a world at once; otherwise the game opens on
// its menu.
void LoadFirstScene(const Run& run) {
    const voxisle::Options& options = run.options;
    if (options.load) {
        try {
            voxisle::GameScene::CreateLoadedMap(*run.library, *options.load);
        } catch (const std::exception&) {
            UndoCommandLineChoices(run);
            throw;
        }
    }
    const bool straightIntoGame =
        options.seed || options.load || options.saveOnExit || options.arena || options.fly;
    engine::Scenes::Load(straightIntoGame ? voxisle::GameScene::NAME
                                          : voxisle::MenuScenes::MAIN_MENU);
}

// Everything the frames run on, after the checks have passed. Throws what refuses to start.
void SetUpRuntime(Run& run) {
    OpenWindow(run);
    run.renderer.emplace(*run.window);
    run.painter.emplace(run.window->Api());
    if (!run.options.headless) run.devices.emplace();
    // Headless runs mix on SDL's dummy driver: the audio thread runs, nothing is heard.
    run.audio.emplace(
        engine::AudioSettings{.muted = run.options.mute, .dummy = run.options.headless});
    engine::GuiSounds::Load();
    voxisle::BlockSounds::Load();
    StoreCommandLineChoices(run);
    StartRuntime(run);
    // A game killed while it saved left that save's temporary files behind.
    if (!voxisle::SaveUtils::RemoveLeftovers().empty()) engine::BrowserStorage::MarkChanged();
    LoadFirstScene(run);
}

// The screen's size and the GUI's scale, as the window has them this frame.
void FitScreen(const Run& run) {
    const engine::Window& window = *run.window;
    engine::Input::SetScreenSize(window.Width(), window.Height());
    engine::Gui::SetScreenSize(
        {static_cast<float>(window.Width()), static_cast<float>(window.Height())});
    const int percent = voxisle::Settings::Current(voxisle::Settings::GUI_SCALE);
    engine::Gui::SetScale(
        engine::GuiTheme::FitScale(percent > 0 ? static_cast<float>(percent) / 100.0f
                                               : DisplayScale(window, run.options.headless),
                                   static_cast<float>(window.Height())));
}

// One of the script's checks, logged with its line; a failure counts against the run.
void Report(Run& run, const engine::InputScript::Expectation& expectation, const char* kind,
            const std::string& failure) {
    const std::string where = *run.options.script + ":" + std::to_string(expectation.line) + ": " +
                              kind + " " + expectation.text;
    if (failure.empty()) {
        engine::Log::Info(where + ": ok");
    } else {
        engine::Log::Error(where + ": FAILED, " + failure);
        ++run.failedExpectations;
    }
}

// The screenshots the script asked for this frame, then its checks, then the awaited one, which
// fails only on the last frame of its wait.
void AnswerScript(Run& run) {
    engine::InputScript& script = *run.script;
    while (std::optional<std::string> shot = script.TakeScreenshot()) {
        run.renderer->Screenshot(*shot);
    }
    while (const auto expectation = script.TakeExpectation()) {
        Report(run, *expectation, "expect", voxisle::ScriptExpectations::Check(expectation->text));
    }
    if (const auto awaited = script.Awaited()) {
        const std::string failure = voxisle::ScriptExpectations::Check(awaited->text);
        if (failure.empty() || script.AwaitOver()) {
            Report(run, *awaited, "await", failure);
            script.EndAwait();
        }
    }
}

// The map's overview picture, when there is a map.
void WriteOverview(const std::filesystem::path& file) {
    if (voxisle::Map::instance() == nullptr) return;
    const int size =
        std::min(voxisle::Map::X_SIZE, voxisle::IslandGenerator::WorldSizeFor(engine::Prefs::Int(
                                           voxisle::IslandGenerator::WORLD_SIZE_KEY, 0)));
    voxisle::OverviewImage::Write(file, *voxisle::Map::instance(), size, size);
}

void SaveOnExit(const std::filesystem::path& file) {
    voxisle::Map* map = voxisle::Map::instance();
    voxisle::MapManager* catalogue = voxisle::MapManager::instance();
    if (map == nullptr || catalogue == nullptr) {
        throw std::runtime_error("--save-on-exit: there is no world to save");
    }
    voxisle::SaveJob job =
        voxisle::MapSaver::Export(file, catalogue->blockSet, *map, voxisle::SavedPlayer::Capture());
    job.Wait();
    if (!job.Succeeded()) throw std::runtime_error(job.Error());
}

// What the command line asks for once the frames are over, the run's summary and its exit code.
int WindUp(Run& run) {
    const voxisle::Options& options = run.options;
    if (options.screenshot) run.renderer->Screenshot(*options.screenshot);
    if (options.overview) WriteOverview(*options.overview);
    if (options.saveOnExit) SaveOnExit(*options.saveOnExit);
    // A save started in the game may still be packing: let it finish.
    voxisle::MapSaver::WaitForAll();
    engine::Log::Info("voxisle: ran scene \"" + engine::Scenes::ActiveName() + "\" " +
                      (options.headless ? "headless" : "in a window") + " on " +
                      (options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3") + " for " +
                      std::to_string(engine::Time::FrameCount()) + " frames; data folder " +
                      engine::AppPaths::DataFolder().string());
    if (run.failedExpectations == 0) return 0;
    engine::Log::Error("voxisle: " + std::to_string(run.failedExpectations) +
                       " expectation(s) of the script failed");
    return 1;
}

// How a frame left the run.
enum class FrameEnd {
    Going,   // on to the next frame
    Over,    // the window closed, the game quit or (headless) the script is over
    Failed,  // the game could not start
};

// One frame of dt seconds: the events, the script's step, the runtime's frame, the script's
// checks.
FrameEnd RunOneFrame(Run& run, float dt) {
    FitScreen(run);
    if (!PumpEvents() || engine::Application::QuitRequested()) return FrameEnd::Over;
    if (run.script) run.script->Step();
    engine::Audio::ApplyVolumePreference();
    engine::Input::BeginFrame(dt);
    run.runtime->RunFrame(dt);
    if (const auto& failure = voxisle::GameInitializer::StartFailure()) {
        UndoCommandLineChoices(run);
        engine::Log::Error("voxisle: the game cannot start: " + *failure);
        return FrameEnd::Failed;
    }
    if (run.script) AnswerScript(run);
    if (run.options.headless && !run.options.frames && run.script->Finished()) {
        return FrameEnd::Over;
    }
    return FrameEnd::Going;
}

// The seconds since the last call (the first call: 0); headless, always a fixed step.
float FrameDelta(const Run& run) {
    using Clock = std::chrono::steady_clock;
    static std::optional<Clock::time_point> last;
    const auto now = Clock::now();
    const float dt = last ? std::chrono::duration<float>(now - *last).count() : 0.0f;
    last = now;
    return run.options.headless ? 1.0f / 60.0f : dt;
}

#if !defined(__EMSCRIPTEN__)

// The frames, until the window closes, the game quits, --frames are run or (headless, without
// --frames) the script is over; then WindUp. The exit code.
int RunLoop(Run& run) {
    const voxisle::Options& options = run.options;
    for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
        const FrameEnd end = RunOneFrame(run, FrameDelta(run));
        if (end == FrameEnd::Failed) return 1;
        if (end == FrameEnd::Over) break;
    }
    return WindUp(run);
}

#else

// In the browser the page owns the loop: each of its animation frames runs one call of
// BrowserFrame, which must return without waiting for anything. The run goes through these
// phases, each frame asking whether the one under way is done.
enum class BrowserPhase {
    ReadingStorage,  // the saves and preferences coming in from the browser's storage
    Starting,        // the assets, the window and the scenes (one frame)
    Playing,
    Closing,  // over: saves still packing, then the storage written back
    Done,
};

struct BrowserRun {
    Run run;
    BrowserPhase phase = BrowserPhase::ReadingStorage;
    std::string scene;    // the scene the page was last told of
    std::string endText;  // what the page says once the run is over
};

// "menu", "generator" or "game" for the page's voxisle.state.
std::string PageState(const std::string& scene) {
    if (scene == voxisle::GameScene::NAME) return "game";
    if (scene == voxisle::MenuScenes::MAIN_MENU) return "menu";
    return "generator";
}

void Close(BrowserRun& browser, const std::string& text) {
    browser.endText = text;
    browser.phase = BrowserPhase::Closing;
}

void PlayBrowserFrame(BrowserRun& browser) {
    Run& run = browser.run;
    const FrameEnd end = RunOneFrame(run, FrameDelta(run));
    if (end == FrameEnd::Failed) {
        voxisle::WebPage::Fail("The game cannot start; the console has the details.");
        browser.phase = BrowserPhase::Done;
        return;
    }
    if (end == FrameEnd::Over) {
        Close(browser, "The game has ended. Reload the page to play again.");
        return;
    }
    // The browser let go of the locked pointer (Escape): the game pauses, as Escape does on
    // the desktop. A pause screen already up keeps its state.
    if (voxisle::WebPage::PointerLockLost(engine::Input::CursorLocked()) &&
        voxisle::GameState::instance() != nullptr && !voxisle::GameState::IsPause()) {
        voxisle::GameState::SetPause(true);
    }
    if (const std::string scene = engine::Scenes::ActiveName(); scene != browser.scene) {
        browser.scene = scene;
        voxisle::WebPage::SetState(PageState(scene));
    }
}

void BrowserFrame(void* argument) {
    BrowserRun& browser = *static_cast<BrowserRun*>(argument);
    try {
        switch (browser.phase) {
            // The page draws the bar only between frames: each step says what the next does.
            case BrowserPhase::ReadingStorage:
                if (!engine::BrowserStorage::Ready()) return;
                voxisle::WebPage::Progress("Starting the game", 0.95f);
                browser.phase = BrowserPhase::Starting;
                return;
            case BrowserPhase::Starting:
                if (ReadStartData(browser.run)) throw std::runtime_error("the game did not start");
                // Before SDL starts: setting the filter later would drop the events queued
                // by then (the controllers found at start).
                voxisle::WebPage::HoldLookUntilLocked();
                SetUpRuntime(browser.run);
                browser.phase = BrowserPhase::Playing;
                return;
            case BrowserPhase::Playing:
                PlayBrowserFrame(browser);
                break;
            case BrowserPhase::Closing:
                if (voxisle::MapSaver::Packing()) break;
                WindUp(browser.run);
                voxisle::WebPage::Ended(browser.endText);
                browser.phase = BrowserPhase::Done;
                break;
            case BrowserPhase::Done:
                if (!engine::BrowserStorage::WritingBack()) emscripten_cancel_main_loop();
                break;
        }
        engine::BrowserStorage::WriteBack();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("voxisle: ") + error.what());
        voxisle::WebPage::Fail(std::string("The game stopped: ") + error.what());
        browser.phase = BrowserPhase::Done;
    }
}

// Reads the command line (the page passes none) and hands the run to the page's frames; the
// run lives as long as the page. 0, or the exit code of a command line that stops the run.
int StartInBrowser(int argc, char** argv) {
    auto* browser = new BrowserRun;
    if (const std::optional<int> stop = ReadCommandLine(argc, argv, browser->run.options)) {
        delete browser;
        return *stop;
    }
    browser->run.options.gles = true;  // WebGL 2
    engine::BrowserStorage::Open(engine::AppPaths::DataFolder());
    voxisle::WebPage::Progress("Reading your saves", 0.9f);
    emscripten_set_main_loop_arg(BrowserFrame, browser, 0, false);
    return 0;
}

#endif

}  // namespace

int main(int argc, char** argv) {
    // Set here rather than by MALLOC_ variables in the environment: a game started from a
    // desktop or a phone's launcher has none, and the same build must hold its memory alike.
    engine::Memory::MapLargeBlocksApart();
#if defined(__EMSCRIPTEN__)
    try {
        return StartInBrowser(argc, argv);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("voxisle: ") + error.what());
        return 1;
    }
#else
    try {
        Run run;
        if (const std::optional<int> stop = ReadCommandLine(argc, argv, run.options)) return *stop;
        if (const std::optional<int> stop = ReadStartData(run)) return *stop;
        SetUpRuntime(run);
        return RunLoop(run);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("voxisle: ") + error.what());
        return 1;
    }
#endif
}

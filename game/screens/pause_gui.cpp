/*
 * Runs the pause screen: dims the ambient light, starts and follows a save, and arranges the
 * controls to suit the screen's shape. OnWake captures the light and OnGone gives it back; between
 * them the slider sets a share of the captured value. Save only starts a job, which OnFrame polls
 * until it can show the outcome. OnFrame also watches the pause flag and returns to GameGUI once
 * it is cleared.
 */
#include "game/screens/pause_gui.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "game/autosave.h"
#include "game/game_state.h"
#include "game/screens/game_gui.h"
#include "game/screens/menu_layout.h"
#include "game/screens/save_slots.h"
#include "game/screens/settings_gui.h"
#include "world/chunk.h"
#include "world/chunk_grid.h"
#include "world/map.h"

namespace voxisle {
namespace {
float ambient = 1.0f;  // without a renderer (tests), the value it would have
}

float PauseGUI::Ambient() {
    if (const engine::Renderer* renderer = engine::Renderer::Current()) {
        return renderer->AmbientLight();
    }
    return ambient;
}

void PauseGUI::SetAmbient(float value) {
    ambient = std::clamp(value, 0.0f, 1.0f);
    if (engine::Renderer* renderer = engine::Renderer::Current()) renderer->SetAmbientLight(value);
}

void PauseGUI::OnWake() {
    // Must be read before the dimming below. With a light of 1 and a level of 0.6 the scene is lit
    // at 0.6; were OnGone not to restore the 1, the next pause would capture 0.6 and dim it to
    // 0.36.
    sunColor = Ambient();
    SetAmbient(sunColor * sunLevel);
}

void PauseGUI::OnGone() { SetAmbient(sunColor); }

void PauseGUI::SetSunLevel(float level) {
    sunLevel = std::clamp(level, MIN_SUN, 1.0f);
    // Multiplies the captured light, not the current one, so DrawSunSlider can call this on each
    // pass without the light sinking further.
    SetAmbient(sunColor * sunLevel);
}

void PauseGUI::Save() {
    if (saving && !saving->IsDone()) return;  // one at a time; the button says so meanwhile
    // The time logged covers StartSave alone; the job goes on after it returns.
    const double start = engine::Time::RealTime();
    std::string why;
    saving = SaveSlots::StartSave(why);
    std::ostringstream line;
    line << "Time " << engine::Time::RealTime() - start;
    engine::Log::Info(line.str());
    message = saving ? "Saving..." : why;
    // A started save keeps its message up until OnFrame replaces it, hence the huge limit; the
    // reason for not starting goes after 4 seconds.
    messageUntil = engine::Time::RealTime() + (saving ? 1e9 : MESSAGE_SECONDS);
}

void PauseGUI::OnFrame() {
    if (saving && saving->IsDone()) {
        message = SaveSlots::Outcome(*saving).message;
        // In the log too, where a scripted run or the browser's console sees it.
        engine::Log::Info("pause screen: " + message);
        messageUntil = engine::Time::RealTime() + MESSAGE_SECONDS;
        // Without this the branch would run again on each frame, logging the outcome anew and
        // pushing messageUntil on without end.
        saving.reset();
    }
    // "Resume" only clears the pause flag, so this is where the screen changes.
    if (!GameState::IsPause()) SetScreen<GameGUI>();
}

void PauseGUI::OnGuiPass() { DrawMenu(); }

std::string_view PauseGUI::HelpText(engine::InputDevice device) {
    switch (device) {
        case engine::InputDevice::Touch:
            return "II - Pause, E - Inventory\n"
                   "Left half - Walk, right half - Look\n"
                   "Arrow - Jump, cross or tap - Dig\n"
                   "Plus or long press - Place";
        case engine::InputDevice::Controller:
            return "Start - Pause, Y - Inventory\n"
                   "Left stick - Walk, right stick - Look\n"
                   "A - Jump, RT - Dig, LT - Place\n"
                   "LB, RB - Choose a block";
        case engine::InputDevice::KeysAndMouse:
            break;
    }
    return "Esc - Pause, E - Inventory\n"
           "W A S D - Walk, Space - Jump\n"
           "Left click - Dig, right click - Place\n"
           "1 - 9, wheel - Choose a block";
}

void PauseGUI::DrawSunSlider() {
    using engine::Gui;
    {
        engine::HorizontalLayout row(Gui::Theme().panel, engine::Sizing::Stretch(true, false));
        Gui::Caption("Sun", engine::Sizing::Natural());
        SetSunLevel(Gui::Slider(sunLevel, MIN_SUN, 1.0f, engine::Sizing::Stretch(true, false)));
    }
}

void PauseGUI::DrawHelp(float room) {
    using engine::Gui;
    // Where the room is short the help takes what there is and shrinks its text to fit.
    const std::string_view help = HelpText(engine::Input::LastDevice());
    const engine::Vector2 needs = Gui::Measure(Gui::Theme().panel, help);
    // Between half and all of the text's height: for a text of 80, a room of 30 gives 40, 60 gives
    // 60 and 200 gives 80. A negative room therefore still gives half.
    const float height = std::round(std::clamp(room, needs.y * 0.5f, needs.y));
    Gui::Panel(Gui::Reserve({needs.x, height}, engine::Sizing::Tall(height).StretchWidth(true)),
               help);
}

// Two flags because the tall column draws the slider and the help between the two groups, while
// the other layouts ask for both at once.
void PauseGUI::DrawButtons(bool resume, bool others) {
    using engine::Gui;
    const engine::Sizing natural = engine::Sizing::Natural();
    if (resume) {
        engine::HorizontalLayout row(0, 0, natural);
        if (Gui::PushButton("Resume", natural)) GameState::SetPause(false);
        if (Gui::PushButton("Settings", natural)) SetScreen<SettingsGUI>();
    }
    if (!others) return;
    if (Gui::PushButton("Save")) Save();
    if (Gui::PushButton("Menu", natural)) {
        // The autosave comes first, while this scene is still loaded; scene 0 is loaded only at
        // the end of the frame.
        Autosave::SaveNow("quitting to the menu");
        GameState::SetPause(false);
        engine::Input::SetCursorVisible(true);
        engine::Scenes::LoadAtEndOfFrame(0);
    }
    if (Gui::PushButton("Test")) {
        const double start = engine::Time::RealTime();
        if (Map* map = Map::instance()) Test(*map);
        std::ostringstream line;
        line << "Test time " << engine::Time::RealTime() - start;
        engine::Log::Info(line.str());
    }
}

void PauseGUI::DrawMenu() {
    using engine::Gui;
    const engine::Vector2 screen = Gui::ScreenSize();
    const engine::GuiTheme& theme = Gui::Theme();
    MenuLayout layout;
    float room = MenuLayout::Area().height;
    if (!message.empty() && engine::Time::RealTime() < messageUntil) {
        engine::GuiLook look = theme.panel;
        look.wrapWidth = MenuLayout::Area().width - 2 * look.padX;
        Gui::Panel(message, engine::Sizing::Natural(), &look);
        room -= Gui::Measure(look, message).y + theme.spacing;
    }
    const float sunRow = theme.slider.minHeight + 2 * theme.panel.padY;
    if (screen.x <= screen.y) {
        const float help = Gui::Measure(theme.panel, HelpText(engine::Input::LastDevice())).y;
        // Six items with five gaps: the "Resume" row, the slider, the help, "Save", "Menu" and
        // "Test". With buttons of 50, a slider row of 40, help of 100 and gaps of 10 that is 390.
        const float column = 4 * theme.button.minHeight + sunRow + help + 5 * theme.spacing;
        if (column <= room) {
            DrawButtons(true, false);
            DrawSunSlider();
            DrawHelp(help);
            DrawButtons(false, true);
            return;
        }
        // Short and narrow: the buttons in one row over the slider and the help.
        {
            engine::HorizontalLayout buttons(0, 0, engine::Sizing::Stretch(true, false));
            DrawButtons(true, true);
        }
        DrawSunSlider();
        // Three items here, so two gaps; the help gets what is left.
        DrawHelp(room - theme.button.minHeight - sunRow - 2 * theme.spacing);
        return;
    }
    // Landscape: the buttons on the left, what the player reads and sets beside them.
    engine::HorizontalLayout sides(0, 0);
    {
        engine::VerticalLayout buttons(0, 0, engine::Sizing::Stretch(false, false));
        DrawButtons(true, true);
    }
    engine::VerticalLayout info(0, 0, engine::Sizing::Stretch(true, false));
    DrawSunSlider();
    DrawHelp(room - sunRow - theme.spacing);
}

// Visits each cell of the chunks present and counts an alpha cell once, however many opaque
// neighbours it has. Looking cells up through the map, not the chunk, lets a neighbour lie in the
// next chunk.
int PauseGUI::Test(Map& map) {
    int count = 0;
    for (int slot = 0; slot < ChunkGrid::ARRAY_SIZE; ++slot) {
        const Chunk* chunk = map.GetChunk(slot);
        if (chunk == nullptr) continue;
        const Vector3i cell = static_cast<Vector3i>(chunk->position);
        // The chunk's position counts in chunks; times the chunk's size it gives the map
        // coordinates of its first cell.
        const Vector3i origin(cell.x * Chunk::X_SIZE, cell.y * Chunk::Y_SIZE,
                              cell.z * Chunk::Z_SIZE);
        for (int z = 0; z < Chunk::Z_SIZE; ++z) {
            for (int x = 0; x < Chunk::X_SIZE; ++x) {
                for (int y = 0; y < Chunk::Y_SIZE; ++y) {
                    const Vector3i p = origin + Vector3i(x, y, z);
                    if (!map.GetBlock(p.x, p.y, p.z).IsAlpha()) continue;
                    static constexpr int STEPS[6][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 0, 1},
                                                        {0, 0, -1}, {0, 1, 0},  {0, -1, 0}};
                    for (const auto& s : STEPS) {
                        if (!map.GetBlock(p.x + s[0], p.y + s[1], p.z + s[2]).IsAlpha()) {
                            ++count;
                            break;
                        }
                    }
                }
            }
        }
    }
    engine::Log::Info("Count " + std::to_string(count));
    return count;
}

}  // namespace voxisle

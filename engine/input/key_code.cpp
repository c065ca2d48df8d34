/*
 * Translates script names and SDL scancodes into the keys the game reads. Both lookups scan the
 * same table from the front and return the first match, so one row serves both.
 */
#include "engine/input/key_code.h"

#include <SDL.h>

#include <array>

#include "engine/core/text.h"

namespace engine {
namespace {

struct KeyEntry {
    KeyCode key;
    std::string_view name;
    SDL_Scancode scancode;
};

// Each KeyCode needs its row. KEY_COUNT follows the enum's last value: surplus rows do not
// compile, but a missing one leaves a zero-filled entry that reads as KeyCode::Escape with
// scancode 0.
constexpr std::array<KeyEntry, KEY_COUNT> KEYS{{
    {KeyCode::Escape, "escape", SDL_SCANCODE_ESCAPE},
    {KeyCode::Tab, "tab", SDL_SCANCODE_TAB},
    {KeyCode::Space, "space", SDL_SCANCODE_SPACE},
    {KeyCode::E, "e", SDL_SCANCODE_E},
    {KeyCode::W, "w", SDL_SCANCODE_W},
    {KeyCode::A, "a", SDL_SCANCODE_A},
    {KeyCode::S, "s", SDL_SCANCODE_S},
    {KeyCode::D, "d", SDL_SCANCODE_D},
    {KeyCode::UpArrow, "up", SDL_SCANCODE_UP},
    {KeyCode::DownArrow, "down", SDL_SCANCODE_DOWN},
    {KeyCode::LeftArrow, "left", SDL_SCANCODE_LEFT},
    {KeyCode::RightArrow, "right", SDL_SCANCODE_RIGHT},
    {KeyCode::LeftControl, "leftcontrol", SDL_SCANCODE_LCTRL},
    {KeyCode::RightControl, "rightcontrol", SDL_SCANCODE_RCTRL},
    {KeyCode::Alpha1, "1", SDL_SCANCODE_1},
    {KeyCode::Alpha2, "2", SDL_SCANCODE_2},
    {KeyCode::Alpha3, "3", SDL_SCANCODE_3},
    {KeyCode::Alpha4, "4", SDL_SCANCODE_4},
    {KeyCode::Alpha5, "5", SDL_SCANCODE_5},
    {KeyCode::Alpha6, "6", SDL_SCANCODE_6},
    {KeyCode::Alpha7, "7", SDL_SCANCODE_7},
    {KeyCode::Alpha8, "8", SDL_SCANCODE_8},
    {KeyCode::Alpha9, "9", SDL_SCANCODE_9},
}};

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (const KeyEntry& entry : KEYS) {
        // "E" and "e" both give KeyCode::E.
        if (EqualsIgnoringCase(entry.name, name)) return entry.key;
    }
    return std::nullopt;
}

std::optional<KeyCode> KeyFromScancode(int scancode) {
    for (const KeyEntry& entry : KEYS) {
        // Scancodes without a row, such as the shift keys, end in nullopt, so callers must expect
        // it.
        if (entry.scancode == scancode) return entry.key;
    }
    return std::nullopt;
}

}  // namespace engine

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
}};

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (const KeyEntry& entry : KEYS) {
        if (EqualsIgnoringCase(entry.name, name)) return entry.key;
    }
    return std::nullopt;
}

std::optional<KeyCode> KeyFromScancode(int scancode) {
    for (const KeyEntry& entry : KEYS) {
        if (entry.scancode == scancode) return entry.key;
    }
    return std::nullopt;
}

}  // namespace engine

#pragma once
// The keys the game reads, named by their place on a US keyboard: a key is a physical position,
// so movement stays under the left hand on every layout.

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    Escape,
    Tab,
    Space,
    E,
    W,
    A,
    S,
    D,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftControl,
    RightControl,
};

constexpr int KEY_COUNT = static_cast<int>(KeyCode::RightControl) + 1;

// By the script's name ("escape", "e", "up", "leftcontrol") in any case; nullopt for a key we
// do not read.
std::optional<KeyCode> KeyFromName(std::string_view name);
std::optional<KeyCode> KeyFromScancode(int scancode);  // from an SDL_Scancode

}  // namespace engine

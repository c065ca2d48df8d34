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
    Alpha1,  // the digit keys above the letters
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
};

constexpr int KEY_COUNT = static_cast<int>(KeyCode::Alpha9) + 1;

// By the script's name ("escape", "e", "up", "leftcontrol") in any case; nullopt for a key we
// do not read.
std::optional<KeyCode> KeyFromName(std::string_view name);
std::optional<KeyCode> KeyFromScancode(int scancode);  // from an SDL_Scancode

}  // namespace engine

#pragma once
// The game's scenes, registered by name with a function that builds their objects; loading one
// replaces the current runtime's scene. Index 0 is the main menu.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scenes {
public:
    // Its index is the registration order. Throws std::invalid_argument for a taken name.
    static void Register(std::string name, std::function<void()> build);
    static int Count();
    static int IndexOf(std::string_view name);  // -1 when unknown
    static const std::string& ActiveName();     // "" before the runtime's first load
    static int ActiveIndex();                   // -1 before the runtime's first load

    // Now: every root object not kept across scene changes is destroyed (children with it),
    // then the scene's build function runs. An unknown name or an index out of range throws
    // std::out_of_range naming it; without a runtime, std::logic_error.
    static void Load(std::string_view name);
    static void Load(int index);
    // The same at the end of the current frame (the last request wins); at once outside a frame.
    static void LoadAtEndOfFrame(std::string_view name);
    static void LoadAtEndOfFrame(int index);

    static void ClearRegistry();  // forget every scene (tests)
};

}  // namespace engine

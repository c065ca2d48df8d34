#pragma once
// GuiSounds: what the GUI sounds like: a short tick when a control is clicked.

#include <string_view>

namespace engine {

class GuiSounds {
public:
    static constexpr std::string_view CLICK = "click";

    GuiSounds() = delete;
    static void Load();   // makes and keeps the sounds; a later call (or a click) does nothing more
    static void Click();  // a button or tab pressed, by pointer, finger or focus
};

}  // namespace engine

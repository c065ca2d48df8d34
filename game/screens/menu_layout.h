#pragma once
// MenuLayout: the layout the menu, load and pause screens share: a region of 0.8 x the screen
// centred on it, whose controls stack one under the other at its lower left.

#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"

namespace voxisle {

class MenuLayout {
public:
    static engine::Rect Area() {
        const engine::Vector2 screen = engine::Gui::ScreenSize();
        return {screen.x * 0.1f, screen.y * 0.1f, screen.x * 0.8f, screen.y * 0.8f};
    }

private:
    engine::AreaLayout area{Area()};
    engine::HorizontalLayout row{0, 1};
    // As wide as its widest control, so the menu keeps to the left of the screen.
    engine::VerticalLayout column{1, 0, engine::Sizing{}.StretchWidth(false)};
};

}  // namespace voxisle

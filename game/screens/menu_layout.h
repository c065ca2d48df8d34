#pragma once
// MenuLayout: the layout the menu, load and pause screens share: a region centred on the screen
// (0.8 x the screen, or all of it but a spacing's margin on a side too short or narrow for that),
// whose controls stack one under the other at its lower left.

#include <algorithm>
#include <cmath>

#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"

namespace voxisle {

class MenuLayout {
public:
    static engine::Rect Area() {
        const engine::Vector2 screen = engine::Gui::ScreenSize();
        const engine::Vector2 margin(Margin(screen.x), Margin(screen.y));
        return {margin.x, margin.y, screen.x - 2 * margin.x, screen.y - 2 * margin.y};
    }
    // A tenth of the side, less where the side holds fewer than eight controls' worth besides.
    static float Margin(float side) {
        const engine::GuiTheme& theme = engine::Gui::Theme();
        const float room = (side - 8 * theme.button.minHeight) * 0.5f;
        return std::round(std::max(theme.spacing, std::min(side * 0.1f, room)));
    }

private:
    engine::AreaLayout area{Area()};
    engine::HorizontalLayout row{0, 1};
    // As wide as its widest control, so the menu keeps to the left of the screen.
    engine::VerticalLayout column{1, 0, engine::Sizing{}.StretchWidth(false)};
};

}  // namespace voxisle

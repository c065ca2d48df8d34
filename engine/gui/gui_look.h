#pragma once
// GuiLook: how one kind of control is drawn (colours of its states, text size, padding, the
// smallest height, whether it stretches across a column); GuiTheme: the looks of every control
// at one pixel scale. The default theme is dark, rounded and framed, readable over the world,
// and no control is less than 48 pixels high at scale 1.

#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture2d.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct GuiLook {
    Color text{1, 1, 1, 1};
    Color fill{0, 0, 0, 0};  // fully clear: no background
    Color hoverFill{0, 0, 0, 0};
    Color pressedFill{0, 0, 0, 0};
    Color border{0, 0, 0, 0};
    float fontSize = 22;
    float padX = 12, padY = 8;  // around the text
    float minHeight = 0;
    float minWidth = 0;
    // > 0: the text breaks into lines between words to be at most this wide (padding aside),
    // or as wide as the control's rectangle when that is narrower.
    float wrapWidth = 0;
    bool stretchWidth = false;  // in a column: as wide as the column
    TextAlign align = TextAlign::Left;
};

struct GuiTheme {
    static constexpr float CONTROL_HEIGHT = 48;  // at scale 1

    float scale = 1;
    float spacing = 8;       // between the entries of a row or a column
    float radius = 10;       // of the rounded frames
    float scrollBar = 14;    // width of a scroll bar
    float focusRing = 3;     // how far the focus ring reaches out of its control
    float titleHeight = 48;  // of a dialog's title bar
    GuiLook caption, panel, button, tab, tabOn, dialog, slider, thumb, scrollTrack, scrollThumb;
    // Masks of a rounded frame's fill and of its one-pixel rim, drawn in nine slices.
    std::shared_ptr<Texture2D> roundFill, roundRim;

    static constexpr float ROWS_THAT_FIT = 11;  // control rows a screen's height holds at least

    static GuiTheme Default(float scale);  // every length multiplied by scale
    // The display's scale, lowered (never below 1) so that a short screen still holds
    // ROWS_THAT_FIT rows of controls: the menus then fit a phone held sideways.
    static float FitScale(float wanted, float screenHeight);
};

}  // namespace engine

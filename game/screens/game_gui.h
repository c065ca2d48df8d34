#pragma once
// GameGUI: the overlay while playing: the frame rate at the top left (unless the settings hide
// it), the cross-hair in the middle, the hotbar along the bottom and the kind in hand at the
// lower right, and for fingers a pause and a blocks button at the right, with a flight button
// (for the walking player) beside the pause button. Pausing switches to the pause screen.

#include <string>

#include "game/screens/gui_screen.h"
#include "game/screens/hand_gui.h"

namespace voxisle {

class GameGUI : public GUIScreen {
public:
    static std::string FpsText(float frameSeconds);  // "FPS 60"; "FPS -" for no time at all

protected:
    void OnFrame() override;
    void OnGuiPass() override;

private:
    static engine::Rect Buttons();  // the column of the pause and blocks buttons
    void DrawHotbar();              // with the hand; nothing without a walking player
    HandGUI hand;
    bool touchLayout = false;  // the bar was last drawn clear of the touch controls
};

}  // namespace voxisle

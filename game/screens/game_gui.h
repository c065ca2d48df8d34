#pragma once
// GameGUI: the overlay while playing: the frame rate at the top left, the cross-hair in the
// middle, and for fingers a pause and a blocks button at the top right. Pausing switches to the
// pause screen.

#include <string>

#include "game/screens/gui_screen.h"

namespace voxisle {

class GameGUI : public GUIScreen {
public:
    static std::string FpsText(float frameSeconds);  // "FPS 60"; "FPS -" for no time at all

protected:
    void OnFrame() override;
    void OnGuiPass() override;
};

}  // namespace voxisle

#pragma once
// bPause: a button handler that leaves the game for the main menu, unpaused.

#include "engine/core/component.h"

namespace voxisle {

class bPause : public engine::Component {
public:
    void Pause();  // a full-screen advert, the game unpaused, then "Main Menu"
};

}  // namespace voxisle

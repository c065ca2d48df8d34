#pragma once
// GuiPictures: the small pictures the screens show, painted in code at start: the inventory's
// close button (a light cross on red) and the generator's button (an island on the sea).

#include "engine/render/texture2d.h"

namespace voxisle {

class GuiPictures {
public:
    static const engine::Texture2D& CloseButton();
    static const engine::Texture2D& GenerateButton();
};

}  // namespace voxisle

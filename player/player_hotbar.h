#pragma once
// PlayerHotbar: the player's hotbar and the kind in hand. The digit keys 1 to 9 select a slot,
// the mouse wheel and a controller's shoulder buttons step through the nine; the Builder places
// the selected slot's kind. It starts from the "Hotbar" preference (the kit when there is none)
// and keeps the preference in step whenever the slots change.

#include "engine/core/component.h"
#include "player/hotbar.h"

namespace voxisle {

class Block;
class Builder;

class PlayerHotbar : public engine::Component {
public:
    Builder* builder = nullptr;  // from the same object, at start

    static PlayerHotbar* Find();  // the one on the object tagged "Player", or null
    const Hotbar& Get() const { return hotbar; }
    // Takes `next` (a load, a pick, a key): the Builder's kind follows its selection, and the
    // preference is written when the slots differ from those held.
    void Set(const Hotbar& next);
    void Put(Block* kind);  // into the selected slot: the inventory's pick

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Hotbar hotbar;
};

}  // namespace voxisle

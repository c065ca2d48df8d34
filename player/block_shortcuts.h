#pragma once
// BlockShortcuts: picks the Builder's selected kind from the catalogue without a screen: the
// digit keys 1 to 9 take the first nine kinds, the mouse wheel and a controller's shoulder
// buttons step through all of them. It
// hands the Builder the first kind at start when it holds none.

#include "engine/core/component.h"

namespace voxisle {

class Block;
class Builder;

class BlockShortcuts : public engine::Component {
public:
    Builder* builder = nullptr;  // from the same object, at start
    // The kind `steps` places after `current` in id order, wrapping; the first kind for none.
    static Block* Step(const Block* current, int steps);
    static Block* Numbered(int number);  // the kind with id `number`, or null

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Select(Block* block);
};

}  // namespace voxisle

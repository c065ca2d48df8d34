#include "player/block_shortcuts.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "player/builder.h"
#include "world/map_manager.h"

namespace voxisle {

void BlockShortcuts::OnStart() {
    builder = Object().Find<Builder>();
    // A game starts with the catalogue's first kind in hand (the first building block), so the
    // first place puts something down.
    if (builder != nullptr && builder->selectedBlock == nullptr)
        builder->selectedBlock = Numbered(1);
}

Block* BlockShortcuts::Numbered(int number) {
    const auto& blocks = MapManager::blocks;
    // Entry 0 is refused, so valid numbers run from 1 to size - 1.
    if (number <= 0 || number >= static_cast<int>(blocks.size())) return nullptr;
    return blocks[static_cast<std::size_t>(number)];
}

Block* BlockShortcuts::Step(const Block* current, int steps) {
    const int count = static_cast<int>(MapManager::blocks.size()) - 1;  // entry 0 is empty
    if (count <= 0) return nullptr;
    // Turns ids 1 to count into positions 0 to count - 1 for the modulo below; -1 stands for no
    // selection.
    const int from = current != nullptr ? current->blockID - 1 : -1;
    if (from < 0 && steps > 0) --steps;  // the first step lands on the first kind
    // steps % count can be negative, and adding count lifts the sum to 0 or more. With 5 kinds,
    // one step back from id 1 gives (0 - 1 + 5) % 5 = 4, which is id 5.
    const int index = ((from < 0 ? 0 : from) + steps % count + count) % count;
    return Numbered(index + 1);
}

void BlockShortcuts::Select(Block* block) {
    if (builder == nullptr || block == nullptr || block == builder->selectedBlock) return;
    builder->selectedBlock = block;
    engine::Log::Info("Selected " + block->name);
}

void BlockShortcuts::OnFrame() {
    if (builder == nullptr) return;
    constexpr engine::KeyCode DIGITS[] = {
        engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3,
        engine::KeyCode::Alpha4, engine::KeyCode::Alpha5, engine::KeyCode::Alpha6,
        engine::KeyCode::Alpha7, engine::KeyCode::Alpha8, engine::KeyCode::Alpha9};
    for (int i = 0; i < 9; ++i) {
        if (engine::Input::KeyWentDown(DIGITS[i])) Select(Numbered(i + 1));
    }
    // Turning the wheel away goes back in the list; the wheel over the GUI scrolls it (the
    // inventory's grid) and selects nothing. The shoulder buttons step either way.
    const int wheel = engine::Input::WheelTakenByGui() ? 0 : engine::Input::WheelSteps();
    const int steps =
        -wheel + engine::Input::ButtonWentDown("Next") - engine::Input::ButtonWentDown("Previous");
    if (steps != 0) Select(Step(builder->selectedBlock, steps));
}

}  // namespace voxisle

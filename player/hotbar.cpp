/*
 * Converts nine slots of block pointers to and from names, with every way of building a bar ending
 * in FromNames, which falls back to the kit slot by slot.
 */
#include "player/hotbar.h"

#include "world/block.h"
#include "world/map_manager.h"

namespace voxisle {

Hotbar Hotbar::Kit() { return FromNames({}); }

Hotbar Hotbar::FromNames(const std::vector<std::string>& names) {
    Hotbar hotbar;
    for (std::size_t i = 0; i < SLOTS; ++i) {
        Block* kind =
            i < names.size() && !names[i].empty() ? MapManager::FindBlock(names[i]) : nullptr;
        hotbar.slots[i] = kind != nullptr ? kind : MapManager::FindBlock(KIT[i]);
    }
    return hotbar;
}

std::vector<std::string> Hotbar::Names() const {
    std::vector<std::string> names;
    for (const Block* kind : slots) names.push_back(kind != nullptr ? kind->name : std::string());
    return names;
}

Hotbar Hotbar::FromPref(std::string_view text) {
    std::vector<std::string> names;
    std::size_t at = 0;
    // Empty text yields no names and so the whole kit; otherwise the break after the last name
    // ends the loop. "Brick,,Dirt" keeps its empty middle name, so Dirt stays in the third slot.
    while (!text.empty()) {
        const std::size_t end = text.find(',', at);
        names.emplace_back(text.substr(at, end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return FromNames(names);
}

std::string Hotbar::ToPref() const {
    const std::vector<std::string> names = Names();
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += (i > 0 ? "," : "") + names[i];
    return text;
}

Block* Hotbar::Slot(int slot) const {
    return slot >= 0 && slot < SLOTS ? slots[static_cast<std::size_t>(slot)] : nullptr;
}

void Hotbar::Select(int slot) {
    if (slot >= 0 && slot < SLOTS) selected = slot;
}

// The remainder of a negative number is negative, hence the second wrap: from slot 0, one step
// back gives -1, then 8.
void Hotbar::Step(int steps) { selected = ((selected + steps) % SLOTS + SLOTS) % SLOTS; }

// Needs no range check, as Select and Step keep the selection within 0 ... 8.
void Hotbar::Put(Block* kind) { slots[static_cast<std::size_t>(selected)] = kind; }

}  // namespace voxisle

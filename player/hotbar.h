#pragma once
// Hotbar: the nine kinds kept at hand and which of them is in hand. A value: the player's
// component holds one, the preferences and a save keep it as the kinds' names.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace voxisle {

class Block;

class Hotbar {
public:
    static constexpr int SLOTS = 9;
    static constexpr const char* PREF_KEY = "Hotbar";  // the names, separated by ','
    // What a new game holds, in slot order; a name the catalogue lacks leaves its slot empty.
    static constexpr std::array<std::string_view, SLOTS> KIT{
        "Brick", "Planks", "Grass", "Dirt", "Rock", "Glass", "Stairs", "Door", "Lamp"};

    static Hotbar Kit();  // KIT from the installed catalogue, slot 1 selected
    // The kinds named in slot order (a name in any case); a slot whose name is empty, unknown to
    // the installed catalogue or missing takes the kit's kind for that slot; names past the
    // ninth are ignored. Slot 1 selected.
    static Hotbar FromNames(const std::vector<std::string>& names);
    std::vector<std::string> Names() const;  // one per slot, "" for an empty one

    static Hotbar FromPref(std::string_view text);  // FromNames of the ','-separated names
    std::string ToPref() const;                     // the names joined by ','

    Block* Slot(int slot) const;  // the kind in slot 0 ... 8, or null
    Block* Selected() const { return Slot(selected); }
    int SelectedSlot() const { return selected; }
    void Select(int slot);  // 0 ... 8; other numbers change nothing
    void Step(int steps);   // the selection `steps` slots on, wrapping round the nine
    void Put(Block* kind);  // into the selected slot
    bool SameKinds(const Hotbar& other) const { return slots == other.slots; }

private:
    std::array<Block*, SLOTS> slots{};
    int selected = 0;
};

}  // namespace voxisle

/*
 * String constants fixed at compile time, to be passed to lookups such as BlockSet::FindBlock,
 * where a name without a matching kind in the searched list comes back as null.
 */
#pragma once
// Blocks: the names of the block kinds that code looks up (matched ignoring case).

namespace voxisle {

// Compare these as text, through std::string_view or a name lookup: == on two const char pointers
// compares addresses.
struct Blocks {
    static constexpr const char* dirt = "Dirt";
    static constexpr const char* grass = "Grass";
    static constexpr const char* snow = "Snow";
    static constexpr const char* sand = "Sand";
    static constexpr const char* rock = "Rock";
    static constexpr const char* water = "Water";
    static constexpr const char* ice = "Ice";
    static constexpr const char* fire = "Fire";
    static constexpr const char* wood = "Wood";
    static constexpr const char* leaf = "Leaf";
    static constexpr const char* cactus = "Cactus";
    static constexpr const char* pumpkin = "Pumpkin";
    static constexpr const char* flower = "Flower";
    static constexpr const char* fungus = "Fungus";
    static constexpr const char* bedrock = "Bedrock";
    static constexpr const char* brick = "Brick";
    static constexpr const char* TNT = "TNT";
    static constexpr const char* fireplace = "Fireplace";
};

}  // namespace voxisle

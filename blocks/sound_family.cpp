/*
 * Picks a sound family for a kind from its name, with a fallback for names that have no row. Of
 * asks Listed first and looks at the kind's fluid flag only when that finds nothing; Name turns
 * the family into its lower-case word. Nothing here keeps state, so the calls may come in any
 * order.
 */
#include "blocks/sound_family.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "world/block.h"

namespace voxisle {

namespace {
// Grass stands for everything soft and living (dirt, leaves, plants); sand for loose grains
// (snow, the powder of TNT); glass for what rings (ice, the lamps).
constexpr std::pair<std::string_view, SoundFamily> TABLE[] = {
    {"Bedrock", SoundFamily::Stone},   {"Brick", SoundFamily::Stone},
    {"Fireplace", SoundFamily::Stone}, {"Rock", SoundFamily::Stone},
    {"Door", SoundFamily::Wood},       {"Fence", SoundFamily::Wood},
    {"Planks", SoundFamily::Wood},     {"Pumpkin", SoundFamily::Wood},
    {"Stairs", SoundFamily::Wood},     {"Stool", SoundFamily::Wood},
    {"Wood", SoundFamily::Wood},       {"Cactus", SoundFamily::Grass},
    {"Dirt", SoundFamily::Grass},      {"Fire", SoundFamily::Grass},
    {"Flower", SoundFamily::Grass},    {"Fungus", SoundFamily::Grass},
    {"Grass", SoundFamily::Grass},     {"Leaf", SoundFamily::Grass},
    {"Sand", SoundFamily::Sand},       {"Snow", SoundFamily::Sand},
    {"TNT", SoundFamily::Sand},        {"Glass", SoundFamily::Glass},
    {"Ice", SoundFamily::Glass},       {"Lamp", SoundFamily::Glass},
    {"Lantern", SoundFamily::Glass},   {"Water", SoundFamily::Water},
};
}  // namespace

// Compares whole names, case included: "Grass" is found, while "grass" or "Tall Grass" is not. The
// empty result lets a caller tell an unlisted kind from one listed as stone.
std::optional<SoundFamily> SoundFamilies::Listed(std::string_view kindName) {
    const auto row =
        std::find_if(std::begin(TABLE), std::end(TABLE),
                     [kindName](const auto& entry) { return entry.first == kindName; });
    if (row == std::end(TABLE)) return std::nullopt;
    return row->second;
}

SoundFamily SoundFamilies::Of(const Block& kind) {
    // A row wins over the fluid flag, so a fluid named "Sand" would sound like sand, while one
    // named "Lava" falls through to water.
    if (const std::optional<SoundFamily> listed = Listed(kind.name)) return *listed;
    return kind.IsFluid() ? SoundFamily::Water : SoundFamily::Stone;
}

// The views point at string literals and so stay valid for the whole run.
std::string_view SoundFamilies::Name(SoundFamily family) {
    switch (family) {
        case SoundFamily::Stone:
            return "stone";
        case SoundFamily::Wood:
            return "wood";
        case SoundFamily::Grass:
            return "grass";
        case SoundFamily::Sand:
            return "sand";
        case SoundFamily::Glass:
            return "glass";
        case SoundFamily::Water:
            return "water";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from a number.
    return "stone";
}

}  // namespace voxisle

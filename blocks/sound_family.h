#pragma once
// SoundFamily: what a kind of block sounds like when dug, placed or walked on, by what it is
// made of. Each shipped kind has a row in the table by its name; a kind without one (from a
// block set of someone else's) sounds like stone, or like water if it is a fluid.

#include <optional>
#include <string_view>

namespace voxisle {

class Block;

enum class SoundFamily { Stone, Wood, Grass, Sand, Glass, Water };

class SoundFamilies {
public:
    static constexpr SoundFamily ALL[] = {SoundFamily::Stone, SoundFamily::Wood,
                                          SoundFamily::Grass, SoundFamily::Sand,
                                          SoundFamily::Glass, SoundFamily::Water};

    SoundFamilies() = delete;
    static SoundFamily Of(const Block& kind);
    static std::optional<SoundFamily> Listed(std::string_view kindName);  // the table's row
    static std::string_view Name(SoundFamily family);  // "stone", "wood", "grass", ...
};

}  // namespace voxisle

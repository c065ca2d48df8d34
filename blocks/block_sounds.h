#pragma once
// BlockSounds: the world's sound effects, made by Load at start: a block dug, placed or stepped
// on, by its kind's sound family; a splash, a swimming stroke, a door opening and closing. Each
// is kept in engine::Audio under the name Name gives ("dig_stone", "place_wood", "step_grass",
// "splash", "swim", "door_open", "door_close"), which scripted runs can expect.

#include <string>
#include <string_view>
#include <vector>

#include "blocks/sound_family.h"

namespace voxisle {

class Block;

enum class BlockAction { Dig, Place, Step };

class BlockSounds {
public:
    static constexpr std::string_view SPLASH = "splash", SWIM = "swim", DOOR_OPEN = "door_open",
                                      DOOR_CLOSE = "door_close";

    BlockSounds() = delete;
    static void Load();  // makes and keeps every effect; a later call (or a play) does nothing more
    static void Play(BlockAction action, const Block& kind, float gain = 1);
    static void Splash(float gain);
    static void Swim();
    static void Door(bool opened);

    static std::string Name(BlockAction action, SoundFamily family);  // "dig_stone"
    static std::vector<std::string> Names();                          // every effect's
};

}  // namespace voxisle

#pragma once
// CatalogueTables: the installed catalogue's per-id tables, the one copy every reader consults
// (mesh workers included). Each holds 256 entries, so every id a cell can hold reads a defined
// answer: an id beyond the installed kinds reads as empty and see-through. An install replaces
// them as a whole, only while no mesh is being built in the background.

#include <array>
#include <cstddef>
#include <cstdint>

#include "world/kind_shape.h"

namespace voxisle {

class Block;

struct CatalogueTables {
    static constexpr std::size_t SIZE = 256;  // a cell's id is one byte
    using Flags = std::array<std::uint8_t, SIZE>;

    static constexpr Flags Filled(std::uint8_t value) {
        Flags flags{};
        flags.fill(value);
        return flags;
    }

    static inline std::array<Block*, SIZE> kinds{};      // id -> kind; null: empty or unused
    static inline Flags alpha = Filled(1);               // id -> 1: light and sight pass
    static inline Flags fluid{};                         // id -> 1: a fluid kind
    static inline Flags opacity = Filled(1);             // id -> light lost entering: 1, 2, 15
    static inline Flags hiddenWhenEnclosed{};            // id -> 1: Block::IsHiddenWhenEnclosed
    static inline Flags takesFenceBars{};                // id -> 1: Block::TakesFenceBars
    static inline std::array<KindShape, SIZE> shapes{};  // id -> Block::GetKindShape
    static inline Flags glow{};                          // id -> the level the kind emits
    // id -> what a chunk keeps of the kind on every write, as these bits: it stops the sky
    // (opacity above 1), it is a fluid, it costs 2 to enter, it glows.
    static constexpr std::uint8_t LIGHT_STOPS = 1, LIGHT_FLUID = 2, LIGHT_DIM = 4, LIGHT_GLOWS = 8;
    static inline Flags light{};
    // Bumped by every reset, so what was worked out from the tables before (what a chunk keeps)
    // can tell that it is out of date.
    static inline std::uint32_t serial = 0;

    // The light bits of a kind with these entries.
    static constexpr std::uint8_t LightBits(int cost, bool isFluid, int glowLevel) {
        return static_cast<std::uint8_t>((cost != 1 ? LIGHT_STOPS : 0) |
                                         (isFluid ? LIGHT_FLUID : 0) | (cost == 2 ? LIGHT_DIM : 0) |
                                         (glowLevel != 0 ? LIGHT_GLOWS : 0));
    }

    static void Reset() {  // every id empty
        kinds.fill(nullptr);
        alpha = Filled(1);
        fluid.fill(0);
        opacity = Filled(1);
        hiddenWhenEnclosed.fill(0);
        takesFenceBars.fill(0);
        shapes.fill({});
        glow.fill(0);
        light.fill(0);
        ++serial;
    }
};

}  // namespace voxisle

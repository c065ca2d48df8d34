/*
 * Holds the colour ramps and the two ways to read them: Pick maps a fraction onto a ramp of any
 * length, while Shade takes an entry number directly. Painters name entries by number, so the
 * order and length of a ramp are part of its contract: inserting a colour shifts the entries after
 * it and changes tiles that were already right. The ramps convert to a Ramp view without being
 * copied.
 */
#pragma once
// The colours every tile is painted with. Each material has a short ramp from dark to light;
// keeping to a few shades per material is what makes 16-pixel tiles read as pixel art rather
// than as blurred photographs, and sharing hues between ramps keeps the atlas coherent.

#include <algorithm>
#include <array>
#include <span>

#include "tools/image.h"

namespace voxisle::tools::palette {

using Ramp = std::span<const Rgba>;

// The shade at t in [0, 1): 0 is the darkest entry, values near 1 the lightest.
inline Rgba Pick(Ramp ramp, float t) {
    // The ramp must have at least one entry, since clamp needs its upper bound to be no less than
    // its lower one.
    const int n = static_cast<int>(ramp.size());
    // Each entry covers an equal slice of t: with 5 entries, t = 0.5 gives 2.5 and so entry 2. The
    // clamp catches t of 1 or more, which would index past the end, and negative t.
    const int i = std::clamp(static_cast<int>(t * static_cast<float>(n)), 0, n - 1);
    return ramp[static_cast<std::size_t>(i)];
}
inline Rgba Shade(Ramp ramp, int i) {  // entry i, clamped into the ramp
    const int n = static_cast<int>(ramp.size());
    // Clamping lets painters add to or subtract from a shade without checking the length; entry 4
    // of a three-colour ramp gives its last colour.
    return ramp[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
}

// Dirt noise uses entries 1 to 3; 0 serves for specks and shadows and 4 for the lit pebbles.
inline constexpr std::array DIRT{Hex(0x3b2718), Hex(0x553a25), Hex(0x6b4a30), Hex(0x7f5a3b),
                                 Hex(0x946c49)};
// Six entries, one more than the other ground ramps. The last one is the lit blade tip, so
// removing it would make tips merge with the brightest turf.
inline constexpr std::array GRASS{Hex(0x2c5220), Hex(0x3a6b26), Hex(0x4a822d),
                                  Hex(0x5d9a35), Hex(0x74b142), Hex(0x92c955)};
inline constexpr std::array SAND{Hex(0xb39864), Hex(0xc8af78), Hex(0xd6be88), Hex(0xe2cc98),
                                 Hex(0xecdaab)};
inline constexpr std::array ROCK{Hex(0x4a4d52), Hex(0x5d6065), Hex(0x6f7277), Hex(0x818489),
                                 Hex(0x95989b)};
inline constexpr std::array BEDROCK{Hex(0x151518), Hex(0x26262b), Hex(0x3a3a41), Hex(0x55555c),
                                    Hex(0x76767d)};
// Stored opaque, like ice below; their painters set the alpha when they write the pixel.
inline constexpr std::array WATER{Hex(0x1d4a93), Hex(0x275ca8), Hex(0x326fbd), Hex(0x4687cf),
                                  Hex(0x6aa5e0)};
inline constexpr std::array ICE{Hex(0x8dbbe6), Hex(0xa3cbef), Hex(0xbad9f6), Hex(0xd3e8fb),
                                Hex(0xf0f8ff)};
inline constexpr std::array SNOW{Hex(0xc4cfdb), Hex(0xdae2eb), Hex(0xe8eef4), Hex(0xf3f7fa),
                                 Hex(0xffffff)};
inline constexpr std::array BARK{Hex(0x2f2012), Hex(0x422d19), Hex(0x553b21), Hex(0x684a2b),
                                 Hex(0x7b5a36)};
inline constexpr std::array HEARTWOOD{Hex(0x94693c), Hex(0xa97c49), Hex(0xbd9058), Hex(0xcfa468),
                                      Hex(0xdcb679)};
// Entry 0 is used for the dark veins and also, with alpha 0, as the hidden colour of the gaps
// between leaves.
inline constexpr std::array LEAVES{Hex(0x1a3f16), Hex(0x24541c), Hex(0x306a23), Hex(0x3e812b),
                                   Hex(0x519a36)};
inline constexpr std::array BRICK{Hex(0x6b271d), Hex(0x833225), Hex(0x983e2d), Hex(0xab4c37),
                                  Hex(0xbd5d45)};
inline constexpr std::array MORTAR{Hex(0x7d766d), Hex(0x958e84), Hex(0xaaa398)};
inline constexpr std::array GLASS{Hex(0x8fb2c0), Hex(0xb7d3dd), Hex(0xe3f1f5), Hex(0xffffff)};
inline constexpr std::array EXPLOSIVE{Hex(0x6e1511), Hex(0x93201a), Hex(0xb52d22), Hex(0xd04433),
                                      Hex(0xe2685a)};
inline constexpr std::array PAPER{Hex(0xb9ab8c), Hex(0xd5c8aa), Hex(0xe8dec6)};
// A single colour, not a ramp, so it is used directly and not through Pick or Shade.
inline constexpr Rgba INK = Hex(0x1f1815);
inline constexpr std::array CACTUS{Hex(0x174a22), Hex(0x21602d), Hex(0x2b7638), Hex(0x3a8b45),
                                   Hex(0x52a25a)};
// Only two entries. The darker one is also mixed with cactus green for the cut underside.
inline constexpr std::array SPINE{Hex(0xbfb88a), Hex(0xeae3b8)};
inline constexpr std::array PETAL{Hex(0x8c1c2a), Hex(0xc2303a), Hex(0xe65550), Hex(0xf58a7a)};
inline constexpr std::array POLLEN{Hex(0xd99a1e), Hex(0xf6cd3c)};
inline constexpr std::array CAP{Hex(0x7e1a16), Hex(0xa82820), Hex(0xc8392b), Hex(0xe05a45)};
inline constexpr std::array STEM{Hex(0xa99c7e), Hex(0xc9bd9f), Hex(0xe6ddc5), Hex(0xf5efde)};
inline constexpr std::array FLAME{Hex(0x8c1d0c), Hex(0xc93a10), Hex(0xee6c14),
                                  Hex(0xf9a826), Hex(0xffdd5e), Hex(0xfff6c8)};
inline constexpr std::array PUMPKIN{Hex(0x8f3c0a), Hex(0xb2520f), Hex(0xcf6a15), Hex(0xe5841f),
                                    Hex(0xf3a03a)};
// The pumpkin's stem uses all three entries: the middle one as its body, the lightest and darkest
// at opposite corners.
inline constexpr std::array VINE{Hex(0x34461a), Hex(0x4d6624), Hex(0x6a8430)};
inline constexpr std::array PLANKS{Hex(0x5c401f), Hex(0x8b6434), Hex(0x9f763f), Hex(0xb3894d),
                                   Hex(0xc39a5b)};
inline constexpr std::array IRON{Hex(0x24211e), Hex(0x37332e), Hex(0x4d4740), Hex(0x6e675d)};
inline constexpr std::array BRASS{Hex(0x8a6a1c), Hex(0xd0ac3c), Hex(0xf2dc82)};
inline constexpr std::array GLOW{Hex(0xe8962a), Hex(0xf6b73c), Hex(0xffd766), Hex(0xffef9e),
                                 Hex(0xfffbe0)};
inline constexpr Rgba SOOT = Hex(0x1a1311);

}  // namespace voxisle::tools::palette

#include <algorithm>
#include <array>
#include <vector>

#include "tools/palette.h"
#include "tools/pixel_noise.h"
#include "tools/tile_painters.h"

namespace voxisle::tools {

namespace {

using palette::Pick;
using palette::Shade;

// Low-frequency variation at the scale of one block (cell 16) only shows in pictures spanning
// several blocks; at 16 pixels the lattice has one point and the term is constant.
float Patches(int x, int y, const Image& image, std::uint32_t seed) {
    return TiledValueNoise(x, y, 16, image.Width(), image.Height(), seed);
}

// A few lighter stones with a dark shadow under them, wrapped across the edges.
void ScatterPebbles(Image& image, std::uint32_t seed, int count) {
    // The pebble number and a channel (0, 1 or 2) take the place of pixel coordinates in the hash,
    // which gives a pebble its own column, row and width.
    for (int i = 0; i < count; ++i) {
        // The modulo is taken unsigned, before the cast to int; a large hash cast first would turn
        // negative and so would the column.
        const int x =
            static_cast<int>(Hash(i, 0, seed) % static_cast<std::uint32_t>(image.Width()));
        const int y =
            static_cast<int>(Hash(i, 1, seed) % static_cast<std::uint32_t>(image.Height()));
        const bool wide = Hash01(i, 2, seed) < 0.5f;
        image.SetWrapped(x, y, Shade(palette::DIRT, 4));
        image.SetWrapped(x, y + 1, Shade(palette::DIRT, 0));
        if (wide) {
            image.SetWrapped(x + 1, y, Shade(palette::DIRT, 3));
            image.SetWrapped(x + 1, y + 1, Shade(palette::DIRT, 0));
        }
    }
}

// One term of a mixed ground picture: a tiled value noise with cells of cellX x cellY pixels,
// or (cellX 0) the pixel's own grain, times its weight.
struct NoiseTerm {
    int cellX, cellY;
    std::uint32_t seedOffset;
    float weight;
};

// A ground picture that mixes its terms per pixel and maps the mix onto its ramp: the shade
// base + mix * spread, the given shades where the grain is below low or above high; or, for a
// stretched ramp, a pick along the ramp at (mix - stretchFrom) * 2.
struct MixedGround {
    palette::Ramp ramp;
    std::vector<NoiseTerm> terms;
    std::uint32_t grainSeed = 0;  // the seed offset of the grain the thresholds read
    int base = 1;
    float spread = 3.0f;
    float low = -1, high = 2;  // grain thresholds; outside 0 ... 1 they never apply
    int lowShade = 0, highShade = 4;
    bool stretched = false;
    float stretchFrom = 0;
};

const MixedGround SAND{.ramp = palette::SAND,
                       .terms = {{4, 4, 0, 0.35f}, {0, 0, 1, 0.35f}, {8, 2, 2, 0.3f}},
                       .grainSeed = 1,
                       .low = 0.04f,
                       .high = 0.97f};
const MixedGround ROCK{.ramp = palette::ROCK,
                       .terms = {{8, 8, 0, 0.4f}, {4, 4, 1, 0.35f}, {0, 0, 2, 0.25f}},
                       .grainSeed = 2,
                       .low = 0.05f,
                       .high = 0.94f};
// Stretched contrast: bedrock reads as chaotic dark and light chunks.
const MixedGround BEDROCK{.ramp = palette::BEDROCK,
                          .terms = {{4, 4, 0, 0.45f}, {2, 2, 1, 0.35f}, {0, 0, 2, 0.2f}},
                          .stretched = true,
                          .stretchFrom = 0.25f};
const MixedGround SNOW{.ramp = palette::SNOW,
                       .terms = {{8, 8, 0, 0.6f}, {0, 0, 1, 0.4f}},
                       .grainSeed = 1,
                       .base = 2,
                       .low = 0.04f,
                       .lowShade = 1};

void PaintMixedGround(Image& image, std::uint32_t seed, const MixedGround& recipe) {
    const int w = image.Width(), h = image.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float t = 0;
            for (const NoiseTerm& term : recipe.terms) {
                const std::uint32_t s = seed + term.seedOffset;
                t += term.weight * (term.cellX == 0
                                        ? Hash01(x, y, s)
                                        : TiledValueNoise(x, y, term.cellX, term.cellY, w, h, s));
            }
            if (recipe.stretched) {
                const float along = std::clamp((t - recipe.stretchFrom) * 2.0f, 0.0f, 0.999f);
                image.Set(x, y, Pick(recipe.ramp, along));
                continue;
            }
            const float grain = Hash01(x, y, seed + recipe.grainSeed);
            int shade = recipe.base + static_cast<int>(t * recipe.spread);
            if (grain < recipe.low) shade = recipe.lowShade;
            if (grain > recipe.high) shade = recipe.highShade;
            image.Set(x, y, Shade(recipe.ramp, shade));
        }
    }
}

}  // namespace

// Both sides must be multiples of 16, the cell used by Patches.
void PaintDirt(Image& image, std::uint32_t seed) {
    const int w = image.Width(), h = image.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float blotch = TiledValueNoise(x, y, 4, w, h, seed);
            const float grain = Hash01(x, y, seed + 1);
            const float patch = Patches(x, y, image, seed + 2);
            // The patch term is centred on zero, so it shifts whole areas without changing the
            // average. t runs from -0.15 to just under 1.
            float t = 0.5f * blotch + 0.35f * grain + 0.3f * (patch - 0.5f);
            // The cast truncates towards zero, so a slightly negative t still gives shade 1 and
            // the range is 1 to 3. With blotch 0.6, grain 0.4 and patch 0.5, t is 0.44, t * 3 is
            // 1.32 and the shade is 2. Entry 4 stays free for the pebbles.
            int shade = 1 + static_cast<int>(t * 3.0f);
            if (grain < 0.05f) shade = 0;
            image.Set(x, y, Shade(palette::DIRT, shade));
        }
    }
    // The count follows the area: 6 pebbles at 16 x 16, 25 at 32 x 32.
    ScatterPebbles(image, seed + 3, w * h / 40);
}

void PaintGrassTop(Image& image, std::uint32_t seed) {
    const int w = image.Width(), h = image.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float blotch = TiledValueNoise(x, y, 4, w, h, seed);
            const float grain = Hash01(x, y, seed + 1);
            const float patch = Patches(x, y, image, seed + 2);
            const float t = 0.45f * blotch + 0.4f * grain + 0.35f * (patch - 0.5f);
            // t peaks near 1.025, so the factor 3.2 lets shade 4 appear, but only from t = 0.9375
            // up. Entry 5 is left for the blade tips.
            int shade = 1 + static_cast<int>(t * 3.2f);
            if (grain < 0.04f) shade = 0;
            image.Set(x, y, Shade(palette::GRASS, shade));
        }
    }
    // Blades seen from above: a lit tip with its own shadow just below it.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // About 9 pixels in 100 become tips, some 23 on a 16 x 16 tile. This needs a pass of
            // its own, as the base loop would paint over a shadow when it reached the next row.
            if (Hash01(x, y, seed + 3) >= 0.09f) continue;
            image.SetWrapped(x, y, Shade(palette::GRASS, 5));
            image.SetWrapped(x, y + 1, Shade(palette::GRASS, 1));
        }
    }
}

// Dirt goes first and the fringe is painted over it. PaintDirt uses seed to seed + 3, so the
// fringe starts at seed + 4 to stay unrelated to the soil beneath.
void PaintGrassSide(Image& image, std::uint32_t seed) {
    PaintDirt(image, seed);
    const int w = image.Width(), h = image.Height();
    // Every block of a tall picture shows its own top edge, so every 16 rows gets a fringe.
    for (int band = 0; band < h; band += 16) {
        for (int x = 0; x < w; ++x) {
            // Depth is 3 to 5 rows, and about one column in seven hangs 2 lower. The deepest, 7
            // rows plus one of shadow, still ends well inside its 16-row band.
            int depth = 3 + static_cast<int>(Hash01(x, band, seed + 4) * 3.0f);
            if (Hash01(x, band, seed + 5) < 0.15f) depth += 2;
            for (int r = 0; r < depth; ++r) {
                int shade = 2 + static_cast<int>(Hash01(x, band + r, seed + 6) * 2.0f);
                if (r == 0) shade = 4;
                if (r == depth - 1) shade = 1;
                image.Set(x, band + r, Shade(palette::GRASS, shade));
            }
            // Row band + depth is the first dirt row under the fringe; darkening it in about 60 %
            // of the columns gives a broken shadow.
            if (Hash01(x, band, seed + 7) < 0.6f)
                image.Set(x, band + depth, Shade(palette::DIRT, 0));
        }
    }
}

// Only blade pixels are written. Everything below a blade keeps what the image held before, so the
// gaps are transparent only if the caller passes a transparent image.
void PaintGrassWing(Image& image, std::uint32_t seed) {
    // Each band hangs from a block's top edge: its top row is the root line, fully covered so the
    // flap joins the grass top, and blades thin out towards the free edge at the band's bottom.
    constexpr std::array CONTINUE{0.9f, 0.72f, 0.55f, 0.4f};
    const int bands = 4;
    const int bandHeight = image.Height() / bands;
    for (int band = 0; band < bands; ++band) {
        const int top = band * bandHeight;
        for (int x = 0; x < image.Width(); ++x) {
            int length = 1;
            // A blade grows one row at a time while the hash stays under the chance for its
            // present length; from length 4 on the chance stays at 0.4. About 36 % of columns
            // reach 4 rows (0.9 * 0.72 * 0.55). The band number enters the hash so that the bands
            // get different outlines.
            while (length < bandHeight &&
                   Hash01(x, band * 16 + length, seed) <
                       CONTINUE[static_cast<std::size_t>(std::min(length - 1, 3))]) {
                ++length;
            }
            for (int r = 0; r < length; ++r) {
                int shade = 2 + static_cast<int>(Hash01(x, top + r, seed + 1) * 2.0f);
                if (r == length - 1 && length > 1) shade = 5;
                // Tested last so that the root row has one even shade, even where a blade is a
                // single pixel long.
                if (r == 0) shade = 3;
                image.Set(x, top + r, Shade(palette::GRASS, shade));
            }
        }
    }
}

void PaintSand(Image& image, std::uint32_t seed) { PaintMixedGround(image, seed, SAND); }

void PaintRock(Image& image, std::uint32_t seed) {
    PaintMixedGround(image, seed, ROCK);
    const int w = image.Width(), h = image.Height();
    // Short cracks: a dark line with a lit lip under it, as if chiselled.
    const int cracks = w * h / 100;
    for (int i = 0; i < cracks; ++i) {
        int x = static_cast<int>(Hash(i, 0, seed + 3) % static_cast<std::uint32_t>(w));
        int y = static_cast<int>(Hash(i, 1, seed + 3) % static_cast<std::uint32_t>(h));
        const int steps = 3 + static_cast<int>(Hash(i, 2, seed + 3) % 4u);
        const int dx = Hash01(i, 3, seed + 3) < 0.5f ? -1 : 1;
        for (int s = 0; s < steps; ++s) {
            image.SetWrapped(x, y, Shade(palette::ROCK, 0));
            image.SetWrapped(x, y + 1, Shade(palette::ROCK, 4));
            x += dx;
            if (Hash01(i, 10 + s, seed + 3) < 0.45f) ++y;
        }
    }
}

void PaintBedrock(Image& image, std::uint32_t seed) { PaintMixedGround(image, seed, BEDROCK); }

void PaintSnow(Image& image, std::uint32_t seed) { PaintMixedGround(image, seed, SNOW); }

void PaintWater(Image& image, std::uint32_t seed) {
    constexpr std::uint8_t ALPHA = 179;  // about 0.7: the bottom shows through shallow water
    const int w = image.Width(), h = image.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Calm and soft: a tile repeated over a sea shows any line or strong spot of it as a
            // grid to the horizon; the shader's drifting ripples give the surface its life.
            const float body = TiledValueNoise(x, y, 8, w, h, seed + 1);
            const float grain = Hash01(x, y, seed + 2);
            const int shade = 1 + static_cast<int>((0.8f * body + 0.2f * grain) * 1.99f);
            image.Set(x, y, WithAlpha(Shade(palette::WATER, shade), ALPHA));
        }
    }
}

void PaintIce(Image& image, std::uint32_t seed) {
    const int w = image.Width(), h = image.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float blotch = TiledValueNoise(x, y, 8, w, h, seed);
            const float grain = Hash01(x, y, seed + 1);
            const int shade = 1 + static_cast<int>((0.7f * blotch + 0.3f * grain) * 2.0f);
            image.Set(x, y, WithAlpha(Shade(palette::ICE, shade), 165));
        }
    }
    // Frozen streaks along the diagonal, broken up, nearly opaque: they give the clear ice depth.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The lines lie 8 pixels apart, and the noise already requires sides that are
            // multiples of 8, so they join up across the edges. The glints sit on the diagonal
            // next to each streak.
            const int d = ((x + y) % 16 + 16) % 16;
            const bool streak = (d == 3 || d == 11) && Hash01(x, y, seed + 2) < 0.75f;
            const bool glint = (d == 4 || d == 12) && Hash01(x, y, seed + 3) < 0.3f;
            // Set replaces the pixel together with its alpha; nothing is blended with the ice
            // painted before.
            if (streak) image.Set(x, y, WithAlpha(Shade(palette::ICE, 4), 235));
            if (glint) image.Set(x, y, WithAlpha(Shade(palette::ICE, 3), 210));
        }
    }
}

}  // namespace voxisle::tools

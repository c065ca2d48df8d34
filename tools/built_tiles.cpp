#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "tools/palette.h"
#include "tools/pixel_noise.h"
#include "tools/tile_painters.h"

namespace voxisle::tools {

namespace {

using palette::Shade;

// Courses of blocks four rows high (three of block, one of mortar) and eight pixels long,
// every other course shifted by half a block. Calls paint(x, y, row in block, block id) for
// block pixels and mortar(x, y) for joints.
template <typename Block, typename Joint>
void Courses(const Image& image, Block paint, Joint mortar) {
    for (int y = 0; y < image.Height(); ++y) {
        const int course = y / 4, row = y % 4;
        for (int x = 0; x < image.Width(); ++x) {
            const int shifted = x + (course % 2) * 4;
            if (row == 3 || shifted % 8 == 7) {
                mortar(x, y);
                continue;
            }
            const int block = (shifted / 8) % (image.Width() / 8);
            paint(x, y, row, course * 16 + block);
        }
    }
}

// Wood with its grain along x (planks, rails) or along y (stiles, posts).
Rgba Grain(int x, int y, bool vertical, int base, std::uint32_t seed) {
    const float streak = vertical ? TiledValueNoise(x, y, 1, 8, 16, 32, seed)
                                  : TiledValueNoise(x, y, 8, 1, 16, 16, seed);
    int shade = base;
    if (streak > 0.7f) ++shade;
    if (streak < 0.28f) --shade;
    return Shade(palette::PLANKS, std::clamp(shade, 1, 4));
}

void Bevel(Image& image, int left, int top, int w, int h, std::uint32_t seed) {
    for (int y = top; y < top + h; ++y) {
        for (int x = left; x < left + w; ++x) {
            Rgba c = Grain(x, y, true, 2, seed);
            if (y == top || x == left) c = Shade(palette::PLANKS, 1);  // the sunk edge in shade
            if (y == top + h - 1 || x == left + w - 1)
                c = Shade(palette::PLANKS, 4);  // the lit lip
            image.Set(x, y, c);
        }
    }
}

}  // namespace

void PaintBrick(Image& image, std::uint32_t seed) {
    Courses(
        image,
        [&](int x, int y, int row, int block) {
            int shade = 1 + static_cast<int>(Hash01(block, 0, seed) * 3.0f);
            if (row == 0) ++shade;  // the top arris catches the light
            if (Hash01(x, y, seed + 1) < 0.15f) --shade;
            image.Set(x, y, Shade(palette::BRICK, shade));
        },
        [&](int x, int y) {
            image.Set(x, y, Shade(palette::MORTAR, Hash01(x, y, seed + 2) < 0.3f ? 0 : 1));
        });
}

void PaintGlass(Image& image, std::uint32_t seed) {
    (void)seed;
    image.Fill(0, 0, 16, 16, WithAlpha(Shade(palette::GLASS, 1), 0));
    for (int i = 0; i < 16; ++i) {
        image.Set(i, 0, Shade(palette::GLASS, 2));
        image.Set(0, i, Shade(palette::GLASS, 2));
        image.Set(i, 15, Shade(palette::GLASS, 0));
        image.Set(15, i, Shade(palette::GLASS, 0));
    }
    // Two glints across the clear pane, the kind light leaves on a window.
    for (int i = 0; i < 4; ++i) image.Set(3 + i, 6 - i, WithAlpha(Shade(palette::GLASS, 3), 190));
    for (int i = 0; i < 2; ++i) image.Set(4 + i, 8 - i, WithAlpha(Shade(palette::GLASS, 3), 150));
    for (int i = 0; i < 3; ++i) image.Set(10 + i, 12 - i, WithAlpha(Shade(palette::GLASS, 2), 150));
}

void PaintExplosiveSide(Image& image, std::uint32_t seed) {
    constexpr int STICK_SHADE[4] = {0, 3, 2, 1};  // gap, lit, body, shade
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            int shade = STICK_SHADE[x % 4];
            if (shade > 1 && Hash01(x, y, seed) < 0.12f) --shade;
            image.Set(x, y, Shade(palette::EXPLOSIVE, shade));
        }
    }
    // A paper band round the bundle with its warning stencilled on.
    image.Fill(0, 4, 16, 1, Shade(palette::PAPER, 0));
    image.Fill(0, 5, 16, 7, Shade(palette::PAPER, 2));
    image.Fill(0, 12, 16, 1, Shade(palette::PAPER, 0));
    for (int x = 0; x < 16; ++x)
        if (Hash01(x, 5, seed + 1) < 0.25f)
            image.Set(x, 5 + static_cast<int>(Hash(x, 6, seed + 1) % 7u), Shade(palette::PAPER, 1));
    constexpr std::array<std::string_view, 5> LETTERING{
        "###.#..#.###", ".#..##.#..#.", ".#..#.##..#.", ".#..#..#..#.", ".#..#..#..#.",
    };
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 12; ++i)
            if (LETTERING[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] == '#')
                image.Set(2 + i, 6 + r, palette::INK);
}

namespace {

void StickEnds(Image& image, int darken, std::uint32_t seed) {
    // Sixteen round stick ends, lit from the top left, with dark gaps between the sticks.
    constexpr std::array<std::string_view, 4> END{".lr.", "lrrd", "rrCd", ".dd."};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const char k = END[static_cast<std::size_t>(y % 4)][static_cast<std::size_t>(x % 4)];
            Rgba c = palette::INK;
            if (k == 'l') c = Shade(palette::EXPLOSIVE, 4 - darken);
            if (k == 'r') c = Shade(palette::EXPLOSIVE, 3 - darken);
            if (k == 'd') c = Shade(palette::EXPLOSIVE, 1 - darken);
            if (k == 'C') c = Shade(palette::EXPLOSIVE, 2 - darken);
            if (k == 'r' && Hash01(x, y, seed) < 0.15f) c = Shade(palette::EXPLOSIVE, 2 - darken);
            image.Set(x, y, c);
        }
    }
}

}  // namespace

void PaintExplosiveTop(Image& image, std::uint32_t seed) {
    StickEnds(image, 0, seed);
    // The fuse, a twisted cord with a spark at its tip, stands in the middle of the bundle.
    image.Set(7, 8, Shade(palette::PAPER, 1));
    image.Set(8, 8, Shade(palette::PAPER, 0));
    image.Set(8, 7, Shade(palette::PAPER, 2));
    image.Set(7, 7, Shade(palette::PAPER, 0));
    image.Set(8, 6, Shade(palette::PAPER, 1));
    image.Set(9, 5, Shade(palette::FLAME, 5));
    image.Set(9, 6, Shade(palette::FLAME, 3));
}

void PaintExplosiveBottom(Image& image, std::uint32_t seed) { StickEnds(image, 1, seed); }

void PaintPlanks(Image& image, std::uint32_t seed) {
    for (int board = 0; board < 4; ++board) {
        const int top = board * 4;
        const int seam = static_cast<int>(Hash(board, 0, seed) % 16u);
        const int base = 2 + static_cast<int>(Hash(board, 1, seed) % 2u);
        for (int x = 0; x < 16; ++x) {
            for (int r = 0; r < 3; ++r) {
                Rgba c = Grain(x, top + r, false, base, seed + 2);
                if (r == 0 && Hash01(x, board, seed + 3) < 0.5f)
                    c = Shade(palette::PLANKS, base + 1);
                if (x == seam) c = Shade(palette::PLANKS, 0);
                image.Set(x, top + r, c);
            }
            image.Set(x, top + 3, Shade(palette::PLANKS, 0));
        }
        // Nail heads either side of the butt joint.
        image.Set((seam + 2) % 16, top + 1, Shade(palette::IRON, 2));
        image.Set((seam + 14) % 16, top + 1, Shade(palette::IRON, 2));
    }
}

void PaintDoor(Image& image, std::uint32_t seed) {
    // Rows 0..15 are the upper cell, 16..31 the lower one. The slab's thin edges show the
    // picture's outer columns and its bottom three rows, so those are plain frame wood.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) image.Set(x, y, Grain(x, y, true, 3, seed));
    for (int i = 0; i < 32; ++i) {
        image.Set(0, i, Shade(palette::PLANKS, 1));
        image.Set(15, i, Shade(palette::PLANKS, 1));
    }
    image.Fill(0, 0, 16, 1, Shade(palette::PLANKS, 1));
    image.Fill(0, 31, 16, 1, Shade(palette::PLANKS, 1));

    // A window of four panes in the upper cell; the panes are clear.
    image.Fill(2, 2, 12, 11, Shade(palette::PLANKS, 1));
    for (const int py : {3, 8}) {
        for (const int px : {3, 9}) {
            image.Fill(px, py, 4, 4, WithAlpha(Shade(palette::GLASS, 1), 0));
            image.Set(px, py, WithAlpha(Shade(palette::GLASS, 3), 200));
            image.Set(px + 1, py, WithAlpha(Shade(palette::GLASS, 2), 160));
            image.Set(px, py + 1, WithAlpha(Shade(palette::GLASS, 2), 160));
        }
    }
    image.Fill(7, 3, 2, 9, Grain(7, 3, true, 3, seed));
    image.Fill(3, 7, 10, 1, Grain(3, 7, false, 3, seed));

    // Two sunk panels in the lower cell, and the handle just above them on the latch side.
    Bevel(image, 3, 18, 10, 5, seed + 1);
    Bevel(image, 3, 24, 10, 5, seed + 2);
    image.Set(12, 15, Shade(palette::BRASS, 2));
    image.Set(13, 15, Shade(palette::BRASS, 1));
    image.Set(12, 16, Shade(palette::BRASS, 1));
    image.Set(13, 16, Shade(palette::BRASS, 0));
}

void PaintFence(Image& image, std::uint32_t seed) {
    // Fence boxes are textured by projecting the cell's picture: the post shows columns 6..9,
    // the rails rows 2..5 and 10..12. The grain follows the wood in each of those places.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool post = x >= 5 && x <= 10;
            Rgba c = Grain(x, y, post, post ? 2 : 3, seed);
            if (post && (x == 5 || x == 10)) c = Shade(palette::PLANKS, 1);
            image.Set(x, y, c);
        }
    }
}

void PaintLamp(Image& image, std::uint32_t seed) {
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int ring = static_cast<int>(std::max(std::fabs(static_cast<float>(x) - 7.5f),
                                                       std::fabs(static_cast<float>(y) - 7.5f)));
            if (ring >= 6) {
                image.Set(x, y, Shade(palette::IRON, ring == 7 ? 1 : 2));
                continue;
            }
            const float r = std::hypot(static_cast<float>(x) - 7.5f, static_cast<float>(y) - 7.5f);
            const float glow = 1.0f - r / 8.0f + 0.15f * (Hash01(x, y, seed) - 0.5f);
            image.Set(x, y, palette::Pick(palette::GLOW, std::clamp(glow * 1.25f, 0.0f, 0.999f)));
        }
    }
    for (const int c : {1, 14}) {  // rivets at the frame's corners
        image.Set(c, 1, Shade(palette::IRON, 3));
        image.Set(c, 14, Shade(palette::IRON, 3));
    }
    image.Fill(7, 1, 2, 1, Shade(palette::IRON, 3));
    image.Fill(7, 14, 2, 1, Shade(palette::IRON, 3));
}

void PaintFireplace(Image& image, std::uint32_t seed) {
    Courses(
        image,
        [&](int x, int y, int row, int block) {
            int shade = 2 + static_cast<int>(Hash01(block, 0, seed) * 2.0f);
            if (row == 0) ++shade;
            if (Hash01(x, y, seed + 1) < 0.15f) --shade;
            image.Set(x, y, Shade(palette::ROCK, shade));
        },
        [&](int x, int y) { image.Set(x, y, Shade(palette::ROCK, 0)); });
    // The mantel shelf, the sooty opening under it with logs and flames, and the hearth stone.
    image.Fill(0, 4, 16, 1, Shade(palette::ROCK, 4));
    image.Fill(0, 5, 16, 1, Shade(palette::ROCK, 2));
    image.Fill(3, 7, 10, 8, palette::SOOT);
    image.Set(3, 7, Shade(palette::ROCK, 0));
    image.Set(12, 7, Shade(palette::ROCK, 0));
    image.Fill(4, 14, 8, 1, Shade(palette::BARK, 2));
    image.Set(4, 14, Shade(palette::HEARTWOOD, 2));
    image.Set(11, 14, Shade(palette::HEARTWOOD, 2));
    image.Fill(5, 13, 6, 1, Shade(palette::BARK, 3));
    constexpr std::array HEIGHT{2, 3, 5, 4, 6, 5, 3, 2};
    for (int i = 0; i < 8; ++i) {
        const int x = 4 + i;
        for (int k = 0; k < HEIGHT[static_cast<std::size_t>(i)]; ++k) {
            const float heat = 1.0f - static_cast<float>(k) /
                                          static_cast<float>(HEIGHT[static_cast<std::size_t>(i)]);
            const int y = 12 - k;
            image.Set(x, y, Shade(palette::FLAME, 1 + static_cast<int>(heat * 4.5f)));
        }
    }
    image.Fill(0, 15, 16, 1, Shade(palette::ROCK, 3));
}

}  // namespace voxisle::tools

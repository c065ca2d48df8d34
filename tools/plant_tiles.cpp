#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/palette.h"
#include "tools/pixel_noise.h"
#include "tools/tile_painters.h"

namespace voxisle::tools {

namespace {

using palette::Shade;

constexpr Rgba CLEAR{};

// Distance and angle (0..2 pi) of a pixel centre from the middle of a 16 x 16 tile.
float Radius(int x, int y) {
    return std::hypot(static_cast<float>(x) - 7.5f, static_cast<float>(y) - 7.5f);
}
float Angle(int x, int y) {
    const float a = std::atan2(static_cast<float>(y) - 7.5f, static_cast<float>(x) - 7.5f);
    return a < 0.0f ? a + 2.0f * std::numbers::pi_v<float> : a;
}
// How close the angle is to one of `count` evenly spaced rays, 0 on a ray, 1 halfway between.
float OffRay(float angle, int count, float phase) {
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(count);
    const float f = std::fmod(angle + phase, step) / step;
    return 2.0f * std::min(f, 1.0f - f);
}
int Chebyshev(int x, int y) {  // 0 at the middle ring, 7 at the tile's border
    return static_cast<int>(
        std::max(std::fabs(static_cast<float>(x) - 7.5f), std::fabs(static_cast<float>(y) - 7.5f)));
}

}  // namespace

void PaintWoodBark(Image& image, std::uint32_t seed) {
    const int w = image.Width(), h = image.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float streak = TiledValueNoise(x, y, 2, 8, w, h, seed);
            const float grain = Hash01(x, y, seed + 1);
            image.Set(
                x, y,
                Shade(palette::BARK, 1 + static_cast<int>((0.7f * streak + 0.3f * grain) * 3.0f)));
        }
    }
    // Furrows two to four pixels apart that wander by a pixel and break now and then; the ridge
    // to the right of each is lit.
    int x = static_cast<int>(Hash(0, 0, seed + 2) % 3u);
    for (int n = 0; x < w; ++n) {
        for (int y = 0; y < h; ++y) {
            if (TiledValueNoise(x, y, 1, 4, w, h, seed + 3) > 0.8f) continue;
            const int fx = x + (TiledValueNoise(x, y, 1, 8, w, h, seed + 4) > 0.62f ? 1 : 0);
            image.SetWrapped(fx, y, Shade(palette::BARK, 0));
            if (Hash01(fx, y, seed + 5) < 0.6f)
                image.SetWrapped(fx + 1, y, Shade(palette::BARK, 4));
        }
        x += 3 + static_cast<int>(Hash(n, 1, seed + 2) % 2u);
    }
}

void PaintWoodRings(Image& image, std::uint32_t seed) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const int ring = Chebyshev(x, y);
            if (ring == 7) {  // the bark seen end-on
                image.Set(x, y,
                          Shade(palette::BARK, 1 + static_cast<int>(Hash01(x, y, seed) * 2.0f)));
                continue;
            }
            const float wobble = 0.8f * (TiledValueNoise(x, y, 4, 16, 16, seed + 1) - 0.5f);
            const float r = Radius(x, y) + wobble;
            const float phase = std::fmod(r / 2.2f, 1.0f);
            int shade = phase < 0.4f ? 1 : 3;
            if (Hash01(x, y, seed + 2) < 0.12f) shade += 1;
            if (ring == 6) shade = 0;  // the darker sapwood just under the bark
            if (r < 1.0f) shade = 0;   // the pith
            image.Set(x, y, Shade(palette::HEARTWOOD, shade));
        }
    }
}

void PaintLeaves(Image& image, std::uint32_t seed) {
    // Leaves are cells round jittered centres, one per 4 x 4 block: pixels near a centre are
    // leaf, lit on the side facing the top left; where two leaves meet there is a dark vein; and
    // pixels far from every centre are gaps (alpha 0) for the alpha-tested material.
    const int w = image.Width(), h = image.Height();
    const int cellsX = w / 4, cellsY = h / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float nearest = 1e9f, second = 1e9f, dxNear = 0, dyNear = 0;
            int idNear = 0;
            for (int j = y / 4 - 1; j <= y / 4 + 1; ++j) {
                for (int i = x / 4 - 1; i <= x / 4 + 1; ++i) {
                    const int ci = (i % cellsX + cellsX) % cellsX,
                              cj = (j % cellsY + cellsY) % cellsY;
                    const float cx = static_cast<float>(i * 4) + 0.5f + 3.0f * Hash01(ci, cj, seed);
                    const float cy =
                        static_cast<float>(j * 4) + 0.5f + 3.0f * Hash01(ci, cj, seed + 1);
                    const float dx = static_cast<float>(x) + 0.5f - cx,
                                dy = static_cast<float>(y) + 0.5f - cy;
                    const float d = std::hypot(dx, dy);
                    if (d < nearest) {
                        second = nearest;
                        nearest = d, dxNear = dx, dyNear = dy, idNear = cj * cellsX + ci;
                    } else if (d < second) {
                        second = d;
                    }
                }
            }
            const float size = 1.7f + 1.1f * Hash01(idNear, 0, seed + 2);
            if (nearest > size) {
                image.Set(x, y, WithAlpha(Shade(palette::LEAVES, 0), 0));
                continue;
            }
            int shade = 2 + static_cast<int>(Hash01(idNear, 1, seed + 2) * 2.0f);
            if (dxNear + dyNear < -1.2f) ++shade;
            if (dxNear + dyNear > 1.2f) --shade;
            if (second - nearest < 0.6f) shade = 0;
            image.Set(x, y, Shade(palette::LEAVES, shade));
        }
    }
}

void PaintCactusSide(Image& image, std::uint32_t seed) {
    // Column shading across the inset body (columns 1..14): two creases split it into three
    // rounded ribs, lighter in the middle of each.
    constexpr int COLUMN_SHADE[16] = {0, 1, 2, 3, 3, 2, 0, 2, 4, 3, 2, 0, 2, 3, 2, 1};
    const int h = image.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 1; x < 15; ++x) {
            int shade = COLUMN_SHADE[x];
            if (shade > 0 && Hash01(x, y, seed) < 0.15f) --shade;
            image.Set(x, y, Shade(palette::CACTUS, shade));
        }
        image.Set(0, y, CLEAR);
        image.Set(15, y, CLEAR);
    }
    // Spines in the creases every four rows, and a few poking past the body's edge; the outer
    // columns are otherwise clear because the block's sides sit one pixel inside the cell.
    for (int y = 0; y < h; y += 4) {
        for (const int x : {6, 11}) {
            const int sy = y + (x == 6 ? 1 : 3);
            image.SetWrapped(x, sy, Shade(palette::SPINE, 1));
            image.SetWrapped(x, sy + 1, Shade(palette::CACTUS, 0));
        }
        image.SetWrapped(0, y + 2, Shade(palette::SPINE, 0));
        image.SetWrapped(15, y, Shade(palette::SPINE, 0));
    }
}

void PaintCactusTop(Image& image, std::uint32_t seed) {
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int ring = Chebyshev(x, y);
            if (ring == 7) {
                image.Set(x, y, CLEAR);
                continue;
            }
            int shade = ring == 6 ? 1 : 3;
            if (ring < 6 && OffRay(Angle(x, y), 8, 0.2f) < 0.3f) shade = 2;
            if (ring < 6 && Hash01(x, y, seed) < 0.1f) shade += 1;
            image.Set(x, y, Shade(palette::CACTUS, shade));
        }
    }
    image.Fill(7, 7, 2, 2, Shade(palette::SPINE, 1));  // the growing tip
}

void PaintCactusBottom(Image& image, std::uint32_t seed) {
    const Rgba pith = Mix(Shade(palette::CACTUS, 4), Shade(palette::SPINE, 0), 0.55f);
    const Rgba pithDark = Mix(Shade(palette::CACTUS, 3), Shade(palette::SPINE, 0), 0.35f);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int ring = Chebyshev(x, y);
            if (ring == 7) {
                image.Set(x, y, CLEAR);
                continue;
            }
            const float r = Radius(x, y);
            Rgba c = ring == 6 ? Shade(palette::CACTUS, 1)
                               : (ring == 5 ? Shade(palette::CACTUS, 2) : pith);
            if (ring < 5 && ((r > 2.6f && r < 3.6f) || Hash01(x, y, seed) < 0.08f)) c = pithDark;
            image.Set(x, y, c);
        }
    }
}

void PaintPumpkinSide(Image& image, std::uint32_t seed) {
    constexpr int RIB_SHADE[4] = {0, 2, 4, 3};  // crease, rising flank, lit crest, falling flank
    const int w = image.Width(), h = image.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int shade = RIB_SHADE[x % 4];
            if (y == 0 || y == h - 1)
                shade = std::max(shade - 2, 0);  // the rind curves away
            else if (y == 1 || y == h - 2)
                shade = std::max(shade - 1, 0);
            if (shade > 0 && Hash01(x, y, seed) < 0.12f) --shade;
            image.Set(x, y, Shade(palette::PUMPKIN, shade));
        }
    }
}

void PaintPumpkinTop(Image& image, std::uint32_t seed) {
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float r = Radius(x, y);
            const float off = OffRay(Angle(x, y), 8, 0.0f);
            int shade = off < 0.25f ? 1 : (off < 0.55f ? 2 : 3);
            if (r > 6.5f) shade = std::max(shade - 1, 1);
            if (r < 3.2f) shade = 2;
            if (Hash01(x, y, seed) < 0.1f) shade = std::max(shade - 1, 0);
            image.Set(x, y, Shade(palette::PUMPKIN, shade));
        }
    }
    // The cut stem in the middle, darker round its foot.
    for (int y = 5; y <= 10; ++y)
        for (int x = 5; x <= 10; ++x)
            if (Radius(x, y) < 2.9f) image.Set(x, y, Shade(palette::PUMPKIN, 0));
    image.Fill(7, 6, 2, 4, Shade(palette::VINE, 1));
    image.Set(7, 6, Shade(palette::VINE, 2));
    image.Set(8, 9, Shade(palette::VINE, 0));
}

}  // namespace voxisle::tools

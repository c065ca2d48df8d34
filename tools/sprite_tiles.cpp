#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "tools/palette.h"
#include "tools/pixel_noise.h"
#include "tools/tile_painters.h"

namespace voxisle::tools {

namespace {

using palette::Shade;

// Paints a small pixel map: each character picks a colour from `keys`/`colours`, '.' is left
// alone. Rows are listed top first, so the map reads like the picture.
template <std::size_t N>
void Stamp(Image& image, int left, int top, std::initializer_list<std::string_view> rows,
           std::string_view keys, const std::array<Rgba, N>& colours) {
    int y = top;
    for (const std::string_view row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::size_t k = keys.find(row[i]);
            if (k != std::string_view::npos && k < N)
                image.Set(left + static_cast<int>(i), y, colours[k]);
        }
        ++y;
    }
}

}  // namespace

void PaintFlower(Image& image, std::uint32_t seed) {
    const auto& g = palette::GRASS;
    const auto& p = palette::PETAL;
    const auto& c = palette::POLLEN;
    Stamp(image, 3, 1,
          {
              "....ww....",
              "..wwRRw...",
              ".wRRRRRw..",
              ".RRryyRRr.",
              "wRRrYyRRr.",
              ".rRRyyRrr.",
              "..rrRRrr..",
              "...rr.r...",
              "....s.....",
              "....s.....",
              "..LLs.....",
              ".Lls..ll..",
              "..ls.lLL..",
              "....sl....",
              "....s.....",
          },
          "slLrRwyY", std::array{g[1], g[2], g[4], p[0], p[1], p[3], c[0], c[1]});
    (void)seed;  // the flower is drawn by hand; the seed keeps the painter signature uniform
}

void PaintFungus(Image& image, std::uint32_t seed) {
    const auto& cap = palette::CAP;
    const auto& stem = palette::STEM;
    Stamp(image, 1, 3,
          {
              ".....cccc.....",
              "...ccCCWCcc...",
              "..cCWWCCCCCc..",
              ".cCCWCCCCWWCc.",
              ".cCCCCCCCWCCc.",
              "ccCCCCWCCCCCcc",
              "dccccccccccccd",
              "..gggggggggg..",
              ".....sSLL.....",
              ".....sSSL.....",
              ".....sSSL.....",
              "....ssSSLL....",
              "....ssSSSL....",
          },
          "cCWdgsSL",
          std::array{cap[1], cap[2], stem[3], cap[0], stem[0], stem[1], stem[2], stem[3]});
    (void)seed;
}

void PaintFire(Image& image, std::uint32_t seed) {
    // Three tongues of flame rising from the bottom row; the heat is greatest low down in the
    // middle of each tongue and falls off towards its tip and its edges.
    struct Tongue {
        float centre, height, halfWidth;
    };
    constexpr std::array TONGUES{Tongue{3.5f, 10.0f, 3.5f}, Tongue{8.0f, 15.0f, 4.5f},
                                 Tongue{12.0f, 11.5f, 3.5f}};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float up = 15.5f - static_cast<float>(y);  // height of the pixel centre
            const float jitter = 1.6f * (TiledValueNoise(x, y, 2, 4, 16, 16, seed) - 0.5f);
            float heat = 0.0f;
            for (const Tongue& t : TONGUES) {
                const float across =
                    std::fabs(static_cast<float>(x) + 0.5f - t.centre) / t.halfWidth;
                const float top = t.height * (1.0f - across * across) + jitter;
                if (up >= top || top <= 0.0f) continue;
                heat = std::max(heat, (1.0f - up / top) * (1.0f - 0.6f * across));
            }
            if (heat <= 0.02f) continue;
            const int shade = std::clamp(static_cast<int>(heat * 7.0f), 0, 5);
            image.Set(x, y, Shade(palette::FLAME, shade));
        }
    }
    // Loose sparks above the flames.
    for (int i = 0; i < 3; ++i) {
        const int x = 2 + static_cast<int>(Hash(i, 0, seed + 1) % 12u);
        const int y = static_cast<int>(Hash(i, 1, seed + 1) % 4u);
        if (image.At(x, y).a == 0) image.Set(x, y, Shade(palette::FLAME, 3));
    }
}

}  // namespace voxisle::tools

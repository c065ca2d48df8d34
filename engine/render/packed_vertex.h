#pragma once
// PackedVertex: one corner of a grid quad in 8 bytes, the form most of a voxel world's faces take:
// a cell of a 32-cell grid, which corner of which quad shape it is (a point of the table's
// corners, relative to the cell), a tile of the table's texture rectangles and the corner of it
// shown there (optionally of one quarter of it), and the two light bytes the lit shader reads
// (r: sky, g: glow; b reads 0 and a 255). QuadTable holds the corners and tiles the vertices
// name; the lit quad shader reads the same table from a uniform block.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct PackedVertex {
    // place: x, y, z of the cell in bits 0-4, 5-9, 10-14; the corner point in 15-21; the tile's
    // corner in 22-23 (0 xMin yMin, 1 xMin yMax, 2 xMax yMax, 3 xMax yMin); in 24-28 a quarter
    // of the tile when bit 28 is set (bits 24-25 its column, 26-27 its row).
    std::uint32_t place = 0;
    std::uint32_t look = 0;  // the tile in bits 0-15, sky light in 16-23, glow in 24-31

    static constexpr int MAX_CORNERS = 128;
    static constexpr unsigned WHOLE_TILE = 0;

    static constexpr unsigned Quarter(int column, int row) {
        return 16u | static_cast<unsigned>(column) | static_cast<unsigned>(row) << 2;
    }

    constexpr int X() const { return static_cast<int>(place & 31u); }
    constexpr int Y() const { return static_cast<int>(place >> 5 & 31u); }
    constexpr int Z() const { return static_cast<int>(place >> 10 & 31u); }
    constexpr int Corner() const { return static_cast<int>(place >> 15 & 127u); }
    constexpr int TileCorner() const { return static_cast<int>(place >> 22 & 3u); }
    constexpr unsigned QuarterBits() const { return place >> 24 & 31u; }
    constexpr int Tile() const { return static_cast<int>(look & 0xFFFFu); }
    constexpr Color32 Light() const {
        return {static_cast<std::uint8_t>(look >> 16), static_cast<std::uint8_t>(look >> 24), 0,
                255};
    }
    friend constexpr bool operator==(PackedVertex, PackedVertex) = default;
};
static_assert(sizeof(PackedVertex) == 8);

// PackedQuad: the four packed vertices of a quad as they are kept on the CPU, 16 bytes: corner
// C0's place, the tile and the light of each corner. Corner k takes C0's corner point + k and
// C0's tile corner + k (round the four), the rest as C0; the light is written here in place.
struct PackedQuad {
    std::uint32_t place = 0;               // of C0, as PackedVertex::place
    std::uint16_t tile = 0;                // as the low bits of PackedVertex::look
    std::array<std::uint16_t, 4> light{};  // per corner: sky | glow << 8

    // C0 of a quad at cell (x, y, z) with corner point `corner` and tile corner `tileCorner`.
    static constexpr PackedQuad Make(int x, int y, int z, int corner, int tileCorner,
                                     unsigned quarter, int tile) {
        return {static_cast<std::uint32_t>(x | y << 5 | z << 10 | corner << 15 | tileCorner << 22) |
                    quarter << 24,
                static_cast<std::uint16_t>(tile)};
    }
    constexpr PackedVertex Vertex(int k) const {
        const auto corner = ((place >> 15 & 127u) + static_cast<unsigned>(k)) & 127u;
        const auto tileCorner = ((place >> 22) + static_cast<unsigned>(k)) & 3u;
        return {(place & ~(127u << 15 | 3u << 22)) | corner << 15 | tileCorner << 22,
                tile | static_cast<std::uint32_t>(light[static_cast<std::size_t>(k)]) << 16};
    }
    constexpr void SetLight(int k, Color32 c) {
        light[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(c.r | c.g << 8);
    }
    friend constexpr bool operator==(const PackedQuad&, const PackedQuad&) = default;
};
static_assert(sizeof(PackedQuad) == 16);

// What packed vertices name: corner points relative to their cell and texture rectangles.
struct QuadTable {
    static constexpr std::size_t MAX_TILES = 1024 - PackedVertex::MAX_CORNERS;

    std::vector<Vector3> corners;  // at most MAX_CORNERS
    std::vector<Rect> tiles;       // at most MAX_TILES

    // The vertex's point in grid units and its texture coordinate, computed as the shader does
    // (up to its float rounding).
    Vector3 Position(PackedVertex v) const {
        return corners[static_cast<std::size_t>(v.Corner())] + Vector3(static_cast<float>(v.X()),
                                                                       static_cast<float>(v.Y()),
                                                                       static_cast<float>(v.Z()));
    }
    Vector2 UV(PackedVertex v) const {
        Rect rect = tiles[static_cast<std::size_t>(v.Tile())];
        const unsigned quarter = v.QuarterBits();
        if (quarter & 16u) {
            const float width = rect.width * 0.25f, height = rect.height * 0.25f;
            rect = {rect.x + width * static_cast<float>(quarter & 3u),
                    rect.y + height * static_cast<float>(quarter >> 2 & 3u), width, height};
        }
        const int c = v.TileCorner();
        return {c < 2 ? rect.XMin() : rect.XMax(), c == 1 || c == 2 ? rect.YMax() : rect.YMin()};
    }
    friend bool operator==(const QuadTable&, const QuadTable&) = default;
};

}  // namespace engine

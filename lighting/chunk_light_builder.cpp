#include "lighting/chunk_light_builder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/scene_object.h"
#include "world/chunk_block_index.h"
#include "world/data_block.h"
#include "world/world_position.h"

namespace voxisle {
namespace {

using engine::Color32;

constexpr int LEVEL_TO_BYTE = 17;  // level 15 is 255
constexpr Color32 DARK{0, 0, 0, 0};
constexpr ChunkBlockIndex OFF_MAP{-1, -1};

constexpr std::uint8_t ToByte(int level) {
    return static_cast<std::uint8_t>(level * LEVEL_TO_BYTE);
}

// The neighbour one cell along the unit axis step D. One step from a cell off the map stays off
// it, which is as far as the layer ever steps from such a cell.
template <Vector3i D>
constexpr ChunkBlockIndex Step(ChunkBlockIndex cell) {
    static_assert(Vector3i::Abs(D).x + Vector3i::Abs(D).y + Vector3i::Abs(D).z == 1);
    if constexpr (D.x > 0) {
        return ChunkBlockIndex::AddX(cell);
    } else if constexpr (D.x < 0) {
        return ChunkBlockIndex::SubX(cell);
    } else if constexpr (D.y > 0) {
        return ChunkBlockIndex::AddY(cell);
    } else if constexpr (D.y < 0) {
        return ChunkBlockIndex::SubY(cell);
    } else if constexpr (D.z > 0) {
        return ChunkBlockIndex::AddZ(cell);
    } else {
        return ChunkBlockIndex::SubZ(cell);
    }
}

// Both light maps are final, so these reads are direct calls the compiler inlines.
Color32 LightColor(const SunLightmap& sun, const GlowLightmap& glow, ChunkBlockIndex cell) {
    if (!cell.Check()) return DARK;
    return {ToByte(sun.GetLight(cell, cell.GetWorldY())), ToByte(glow.GetLight(cell)), 0, 0};
}

bool IsOpen(const Map& map, ChunkBlockIndex cell) {
    const DataBlock block = cell.Check() ? map.GetBlock(cell) : DataBlock();
    return block.IsAlpha();
}

// The points table read as two axes across the side: offset i is (1 - i / 3) along U,
// (i % 3 - 1) along V and one cell along the outward normal N.
template <CubeSide SIDE>
constexpr bool PointsFollowAxes(Vector3i u, Vector3i v, Vector3i n) {
    const auto& p = ChunkLightBuilder::points[static_cast<std::size_t>(SIDE)];
    for (int i = 0; i < 9; ++i) {
        if (p[static_cast<std::size_t>(i)] != u * (1 - i / 3) + v * (i % 3 - 1) + n) return false;
    }
    return true;
}

template <CubeSide SIDE>
void FaceLight(Color32* out, Vector3i pos, const Map& map, const SunLightmap& sun,
               const GlowLightmap& glow) {
    constexpr Vector3i U = CubeSides::TransformVector(SIDE, {1, 0, 0});
    constexpr Vector3i V = CubeSides::TransformVector(SIDE, {0, 1, 0});
    constexpr Vector3i N = CubeSides::TransformVector(SIDE, {0, 0, 1});
    static_assert(PointsFollowAxes<SIDE>(U, V, N));
    const auto& p = ChunkLightBuilder::points[static_cast<std::size_t>(SIDE)];

    // Cells of the layer in the points table's order, OFF_MAP where it leaves the map.
    ChunkBlockIndex cells[9];
    const Vector3i front = pos + N;
    if (WorldPosition::Check(front)) {
        // From the cell the side faces, the rest of the layer is one or two checked steps away.
        const ChunkBlockIndex mid = WorldPosition::ToChunkAndBlockIndex(front);
        const ChunkBlockIndex rows[3] = {Step<U>(mid), mid, Step<-U>(mid)};
        for (int r = 0; r < 3; ++r) {
            cells[3 * r] = Step<-V>(rows[r]);
            cells[3 * r + 1] = rows[r];
            cells[3 * r + 2] = Step<V>(rows[r]);
        }
    } else {
        // Only a block off the map can have part of its layer on it; such a block is rare
        // enough to take each cell by world position.
        for (std::size_t i = 0; i < 9; ++i) {
            const Vector3i cell = pos + p[i];
            cells[i] =
                WorldPosition::Check(cell) ? WorldPosition::ToChunkAndBlockIndex(cell) : OFF_MAP;
        }
    }

    Color32 c[9];
    for (int i = 0; i < 9; ++i) c[i] = LightColor(sun, glow, cells[i]);
    const bool e1 = IsOpen(map, cells[1]), e3 = IsOpen(map, cells[3]);
    const bool e5 = IsOpen(map, cells[5]), e7 = IsOpen(map, cells[7]);

    // A corner shut in by both its edge cells does not see the diagonal cell behind them.
    out[0] = e3 || e1 ? ChunkLightBuilder::Average(c[0], c[1], c[3], c[4])
                      : ChunkLightBuilder::Average(c[1], c[3], c[4]);
    out[1] = e1 || e5 ? ChunkLightBuilder::Average(c[1], c[2], c[4], c[5])
                      : ChunkLightBuilder::Average(c[1], c[4], c[5]);
    out[2] = e5 || e7 ? ChunkLightBuilder::Average(c[4], c[5], c[7], c[8])
                      : ChunkLightBuilder::Average(c[4], c[5], c[7]);
    out[3] = e7 || e3 ? ChunkLightBuilder::Average(c[3], c[4], c[6], c[7])
                      : ChunkLightBuilder::Average(c[3], c[4], c[7]);
}

std::string Describe(const Chunk& chunk) {
    return "chunk (" + std::to_string(chunk.position.x) + " " + std::to_string(chunk.position.y) +
           " " + std::to_string(chunk.position.z) + ")";
}

}  // namespace

std::vector<Color32> ChunkLightBuilder::BuildLight(std::span<const BlockTopology> topology,
                                                   int vertexCount, const Chunk& chunk) {
    // The light maps live on the map's own object, next to the map.
    const Map* map = chunk.map;
    const SunLightmap* sun = map ? map->Object().Find<SunLightmap>() : nullptr;
    const GlowLightmap* glow = map ? map->Object().Find<GlowLightmap>() : nullptr;
    if (map == nullptr || sun == nullptr || glow == nullptr) {
        throw std::logic_error("ChunkLightBuilder: " + Describe(chunk) +
                               " lit without a map and its light maps");
    }
    if (vertexCount < 0) {
        throw std::invalid_argument("ChunkLightBuilder: " + Describe(chunk) + " has " +
                                    std::to_string(vertexCount) + " vertices");
    }

    std::vector<Color32> colors(static_cast<std::size_t>(vertexCount), DARK);
    int next = 0;
    for (std::size_t e = 0; e < topology.size(); ++e) {
        const BlockTopology& entry = topology[e];
        const Vector3i pos = WorldPosition::ToWorldPosition(chunk.position, entry.pos);
        const bool run =
            entry.type == BlockTopologyType::Vertex || entry.type == BlockTopologyType::Model;
        const int count = run ? entry.vertexCount : 4;
        if (count > vertexCount - next) {
            throw std::out_of_range("ChunkLightBuilder: topology entry " + std::to_string(e) +
                                    " of " + Describe(chunk) + " runs past its " +
                                    std::to_string(vertexCount) + " vertices");
        }
        if (run) {
            std::fill_n(colors.begin() + next, count, GetLightColor(*sun, *glow, pos));
            next += count;
        } else {
            BuildFaceLight(colors, next, static_cast<CubeSide>(entry.type), pos, *map, *sun, *glow);
        }
    }
    return colors;
}

void ChunkLightBuilder::BuildFaceLight(std::span<Color32> colors, int& index, CubeSide side,
                                       Vector3i pos, const Map& map, const SunLightmap& sun,
                                       const GlowLightmap& glow) {
    if (index < 0 || static_cast<std::size_t>(index) + 4 > colors.size()) {
        throw std::out_of_range("ChunkLightBuilder: a face at colour " + std::to_string(index) +
                                " does not fit in " + std::to_string(colors.size()) + " colours");
    }
    Color32* out = colors.data() + index;
    switch (side) {
        case CubeSide::Front:
            FaceLight<CubeSide::Front>(out, pos, map, sun, glow);
            break;
        case CubeSide::Back:
            FaceLight<CubeSide::Back>(out, pos, map, sun, glow);
            break;
        case CubeSide::Right:
            FaceLight<CubeSide::Right>(out, pos, map, sun, glow);
            break;
        case CubeSide::Left:
            FaceLight<CubeSide::Left>(out, pos, map, sun, glow);
            break;
        case CubeSide::Top:
            FaceLight<CubeSide::Top>(out, pos, map, sun, glow);
            break;
        case CubeSide::Bottom:
            FaceLight<CubeSide::Bottom>(out, pos, map, sun, glow);
            break;
        default:
            throw std::invalid_argument("ChunkLightBuilder: no cube side " +
                                        std::to_string(static_cast<int>(side)) + " at " +
                                        pos.ToString());
    }
    index += 4;
}

Color32 ChunkLightBuilder::GetLightColor(const SunLightmap& sun, const GlowLightmap& glow,
                                         Vector3i pos) {
    if (!WorldPosition::Check(pos)) return DARK;
    return LightColor(sun, glow, WorldPosition::ToChunkAndBlockIndex(pos));
}

}  // namespace voxisle

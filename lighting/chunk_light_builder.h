#pragma once
// ChunkLightBuilder: the colour of every vertex of a chunk's mesh from the sky and glow light
// around it, built again whenever the chunk's light changes while its geometry stays. A colour
// holds sky level × 17 in r and glow level × 17 in g; a is 255 for the smoothly shaded corners
// of cube faces and 0 for the one colour of a Vertex or Model run. Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "world/block_topology.h"
#include "world/chunk.h"
#include "world/cube_side.h"
#include "world/map.h"
#include "world/vector3i.h"

namespace voxisle {

class ChunkLightBuilder {
public:
    ChunkLightBuilder() = delete;

    using FacePoints = std::array<Vector3i, 9>;

    // The nine cells of the 3 × 3 layer in front of a side, as offsets from the block: 4 is the
    // cell the side faces, 1, 3, 5, 7 its edge neighbours and 0, 2, 6, 8 its corners.
    static constexpr FacePoints CreateFacePoints(CubeSide side);
    static const std::array<FacePoints, 6> points;  // CreateFacePoints of each side, by number

    // One colour per vertex of the chunk's mesh, walking its topology in order; vertices no
    // entry covers stay (0, 0, 0, 0). Reads the chunk's map and the light maps on its object;
    // throws when there are none, or when the topology covers more than vertexCount vertices.
    static std::vector<engine::Color32> BuildLight(std::span<const BlockTopology> topology,
                                                   int vertexCount, const Chunk& chunk);
    // The four corner colours of the side of the block at world position pos, written at index
    // in face-corner order; index advances by 4. Throws when they do not fit in colors.
    static void BuildFaceLight(std::span<engine::Color32> colors, int& index, CubeSide side,
                               Vector3i pos, const Map& map, const SunLightmap& sun,
                               const GlowLightmap& glow);
    // (sky × 17, glow × 17, 0, 0) of a cell, each product cut to a byte; dark off the map.
    static engine::Color32 GetLightColor(const SunLightmap& sun, const GlowLightmap& glow,
                                         Vector3i pos);

    // Per-channel integer means of r and g, with b = 0 and a = 255.
    static constexpr engine::Color32 Average(engine::Color32 c0, engine::Color32 c1,
                                             engine::Color32 c2, engine::Color32 c3);
    static constexpr engine::Color32 Average(engine::Color32 c0, engine::Color32 c1,
                                             engine::Color32 c2);
};

// The front side's layer sits at z = +1 with x falling and y rising along the index; the other
// sides turn it like their quads.
constexpr ChunkLightBuilder::FacePoints ChunkLightBuilder::CreateFacePoints(CubeSide side) {
    FacePoints result{};
    for (int i = 0; i < 9; ++i) {
        result[static_cast<std::size_t>(i)] =
            CubeSides::TransformVector(side, Vector3i(1 - i / 3, i % 3 - 1, 1));
    }
    return result;
}

inline constexpr std::array<ChunkLightBuilder::FacePoints, 6> ChunkLightBuilder::points{
    CreateFacePoints(CubeSide::Front), CreateFacePoints(CubeSide::Back),
    CreateFacePoints(CubeSide::Right), CreateFacePoints(CubeSide::Left),
    CreateFacePoints(CubeSide::Top),   CreateFacePoints(CubeSide::Bottom)};

constexpr engine::Color32 ChunkLightBuilder::Average(engine::Color32 c0, engine::Color32 c1,
                                                     engine::Color32 c2, engine::Color32 c3) {
    return {static_cast<std::uint8_t>((c0.r + c1.r + c2.r + c3.r) / 4),
            static_cast<std::uint8_t>((c0.g + c1.g + c2.g + c3.g) / 4), 0, 255};
}

constexpr engine::Color32 ChunkLightBuilder::Average(engine::Color32 c0, engine::Color32 c1,
                                                     engine::Color32 c2) {
    return {static_cast<std::uint8_t>((c0.r + c1.r + c2.r) / 3),
            static_cast<std::uint8_t>((c0.g + c1.g + c2.g) / 3), 0, 255};
}

}  // namespace voxisle

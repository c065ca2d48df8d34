#pragma once
// CrossBuilder: meshes plants as two upright quads on the diagonals of the cell, never hidden by
// neighbours, lit as one run with the light of their own cell.

#include <array>

#include "engine/core/math.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/block_position.h"

namespace voxisle {

struct CrossShape;

class CrossBuilder {
public:
    CrossBuilder() = delete;

    // Quad A runs from corner (1, 1) to (0, 0) of the cell's x-z square, quad B across it; both
    // stop 0.001 below the top so they never touch the cell above.
    static const std::array<engine::Vector3, 8> vertices;
    // Set 0 faces the way the quads are wound, set 1 the other way; the components are +-0.7,
    // close enough to unit length for lighting.
    static const std::array<std::array<engine::Vector3, 8>, 2> normals;
    // The picture shrunk by 0.01 at the left, right and top, so neighbouring atlas cells never
    // bleed in.
    static const std::array<engine::Vector2, 8> texCoords;
    static const std::array<int, 12> indices;     // both quads, two triangles each
    static const std::array<int, 12> invIndices;  // the same triangles turned over

    static void Build(ChunkMeshBuilder& builder, const CrossShape& cross, BlockPosition pos);
    static ChunkMeshBuilder Build(const CrossShape& cross);  // preview: the plant at the origin
};

inline constexpr std::array<engine::Vector3, 8> CrossBuilder::vertices{
    engine::Vector3(1, 0, 1),      engine::Vector3(1, 0.999f, 1), engine::Vector3(0, 0.999f, 0),
    engine::Vector3(0, 0, 0),      engine::Vector3(1, 0, 0),      engine::Vector3(1, 0.999f, 0),
    engine::Vector3(0, 0.999f, 1), engine::Vector3(0, 0, 1)};

inline constexpr std::array<std::array<engine::Vector3, 8>, 2> CrossBuilder::normals = [] {
    constexpr engine::Vector3 a(-0.7f, 0, 0.7f), b(0.7f, 0, 0.7f);
    return std::array<std::array<engine::Vector3, 8>, 2>{
        {{a, a, a, a, b, b, b, b}, {-a, -a, -a, -a, -b, -b, -b, -b}}};
}();

inline constexpr std::array<engine::Vector2, 8> CrossBuilder::texCoords{
    engine::Vector2(0.01f, 0),     engine::Vector2(0.01f, 0.99f), engine::Vector2(0.99f, 0.99f),
    engine::Vector2(0.99f, 0),     engine::Vector2(0.01f, 0),     engine::Vector2(0.01f, 0.99f),
    engine::Vector2(0.99f, 0.99f), engine::Vector2(0.99f, 0)};

inline constexpr std::array<int, 12> CrossBuilder::indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};

inline constexpr std::array<int, 12> CrossBuilder::invIndices = [] {
    std::array<int, 12> reversed{};
    for (std::size_t i = 0; i < reversed.size(); ++i) reversed[i] = indices[indices.size() - 1 - i];
    return reversed;
}();

}  // namespace voxisle

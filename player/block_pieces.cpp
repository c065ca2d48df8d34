/*
 * Simulates the small cubes thrown by a removed block and turns them into one mesh. Throw appends
 * to `pieces`, Step ages, moves and drops them, and Fill rebuilds the whole mesh from those that
 * remain, so a change shows only after the next Fill. The geometry buffers are members that are
 * cleared and refilled, which lets them keep their memory from call to call.
 */
#include "player/block_pieces.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "meshing/box_builder.h"
#include "world/face.h"
#include "world/map.h"

namespace voxisle {

namespace {

using engine::Vector3;

// A repeatable value in [0, 1) for piece i's k-th number of a throw.
float Hash01(std::uint32_t seed, std::uint32_t i, std::uint32_t k) {
    std::uint32_t h = seed * 0x9E3779B9u ^ (i * 0x85EBCA6Bu + k * 0xC2B2AE35u + 0x27D4EB2Fu);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The 24 bits kept fit a float exactly, so the largest result, 16777215 / 16777216, stays
    // below 1; converting all 32 bits could round up to 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

bool SolidAt(const Map* map, Vector3 point) {
    if (map == nullptr) return false;
    // floor, not a plain cast: -0.5 lies in cell -1, but a cast would cut it to 0.
    const Vector3i cell(static_cast<int>(std::floor(point.x)),
                        static_cast<int>(std::floor(point.y)),
                        static_cast<int>(std::floor(point.z)));
    return map->GetBlock(cell).IsSolid();
}

}  // namespace

void BlockPieces::Throw(Vector3i cell, engine::Vector3 towards, const Face& face,
                        engine::Color32 light, std::uint32_t seed) {
    const Vector3 base = static_cast<Vector3>(cell);
    for (std::uint32_t i = 0; i < PER_BLOCK; ++i) {
        // New pieces go to the back, so the front one is the oldest and makes room.
        if (static_cast<int>(pieces.size()) >= MAX_PIECES) pieces.erase(pieces.begin());
        // Spread through the cell's middle, thrown away from its centre, upwards and out.
        const Vector3 at(0.2f + 0.6f * Hash01(seed, i, 0), 0.2f + 0.6f * Hash01(seed, i, 1),
                         0.2f + 0.6f * Hash01(seed, i, 2));
        // `at` lies between 0.2 and 0.8 on each axis, so `out` is within 0.3 of zero and the
        // sideways speed below within 1.2. The upward part is 2.5 to 5 whatever the offset.
        const Vector3 out = at - Vector3(0.5f);
        BlockPiece piece;
        piece.position = base + at;
        piece.velocity = Vector3(out.x * 4.0f, 2.5f + 2.5f * Hash01(seed, i, 3), out.z * 4.0f) +
                         towards * (1.0f + 2.0f * Hash01(seed, i, 6));
        // The patch is a quarter of the face wide and high, and its corner stays under 0.75, so it
        // ends within the face's rectangle and shows no neighbouring texture.
        const float u = 0.75f * Hash01(seed, i, 4), v = 0.75f * Hash01(seed, i, 5);
        piece.uv = {face.rect.x + u * face.rect.width, face.rect.y + v * face.rect.height,
                    face.rect.width * 0.25f, face.rect.height * 0.25f};
        piece.light = light;
        piece.material = face.material;
        pieces.push_back(piece);
    }
}

void BlockPieces::Step(float dt, const Map* map) {
    const float half = SIZE * 0.5f;
    for (BlockPiece& piece : pieces) {
        piece.age += dt;
        piece.velocity.y -= GRAVITY * dt;
        Vector3 next = piece.position + piece.velocity * dt;
        // Sideways into a solid cell it stops sideways; down onto one it rests on its top.
        if (SolidAt(map, {next.x, piece.position.y, next.z})) {
            next.x = piece.position.x;
            next.z = piece.position.z;
            piece.velocity.x = piece.velocity.z = 0;
        }
        // Tests the underside, not the centre. If that sinks to 4.9 in a solid cell 4, the piece
        // is put back with its underside at 5. Gravity pulls at it again in each step, so it lands
        // anew while the cell is solid and falls on once it is not.
        if (piece.velocity.y < 0 && SolidAt(map, {next.x, next.y - half, next.z})) {
            next.y = std::floor(next.y - half) + 1 + half;
            piece.velocity = Vector3(0.0f);
        }
        piece.position = next;
    }
    std::erase_if(pieces, [](const BlockPiece& piece) { return piece.age >= LIFETIME; });
}

float BlockPieces::Scale(float age) {
    const float fade = LIFETIME * 0.5f;  // the second half of its life
    // Full size for the first half of the life, then shrinking evenly: at three quarters, a
    // quarter over a half gives 0.5. The clamp holds the first half at 1.
    return std::clamp((LIFETIME - age) / fade, 0.0f, 1.0f);
}

void BlockPieces::Fill(engine::Mesh& mesh, std::vector<engine::Material*>& materials) {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    materials.clear();
    // The lists are emptied but not dropped, so there may be more of them than materials this
    // time; the loop at the end goes by the materials.
    for (std::vector<int>& list : triangles) list.clear();
    for (const BlockPiece& piece : pieces) {
        auto found = std::find(materials.begin(), materials.end(), piece.material);
        // Taken before the push, which may invalidate `found`. For a new material `found` is the
        // end, so the difference is already the index it will get.
        const std::size_t subMesh = static_cast<std::size_t>(found - materials.begin());
        if (found == materials.end()) materials.push_back(piece.material);
        if (triangles.size() <= subMesh) triangles.resize(subMesh + 1);
        const float edge = SIZE * Scale(piece.age);
        const int first = static_cast<int>(positions.size());
        for (std::size_t k = 0; k < BoxBuilder::boxVertices.size(); ++k) {
            const Vector3 corner = BoxBuilder::boxVertices[k];
            // The box has four vertices to a side, so k / 4 is the side: vertices 4 to 7 belong to
            // side 1.
            const engine::Vector2 st =
                BuildUtils::ComputeTexCoord(static_cast<CubeSide>(k / 4), corner);
            positions.push_back(piece.position + (corner - Vector3(0.5f)) * edge);
            normals.push_back(BoxBuilder::boxNormals[k]);
            uvs.emplace_back(piece.uv.x + st.x * piece.uv.width,
                             piece.uv.y + st.y * piece.uv.height);
            colors.push_back(piece.light);
        }
        // The box's indices count from its own first vertex, so each piece shifts them by the
        // vertices already written.
        for (const int k : BoxBuilder::boxIndices) triangles[subMesh].push_back(first + k);
    }
    mesh.Clear();
    mesh.MarkDynamic();
    mesh.SetVertices(positions);
    mesh.SetNormals(normals);
    mesh.SetUVs(uvs);
    mesh.SetColors32(colors);
    // Sub-mesh i is drawn with materials[i], so both have to come from the same call.
    mesh.SetSubMeshCount(static_cast<int>(materials.size()));
    for (std::size_t i = 0; i < materials.size(); ++i) {
        mesh.SetTriangles(triangles[i], static_cast<int>(i));
    }
}

}  // namespace voxisle

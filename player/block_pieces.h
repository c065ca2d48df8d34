#pragma once
// BlockPieces: the small pieces a removed block breaks into. Each flies up and out of its cell,
// falls, comes to rest on a solid cell and shrinks away at the end of its life; drawn as a small
// cube showing a corner of the block's face, lit as the cell was.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "world/vector3i.h"

namespace engine {
class Mesh;
struct Material;
}  // namespace engine

namespace voxisle {

class Face;
class Map;

struct BlockPiece {
    engine::Vector3 position{0.0f};  // its centre, world units
    engine::Vector3 velocity{0.0f};  // blocks a second
    engine::Rect uv;                 // its square of the face's atlas cell
    engine::Color32 light;           // its vertex colour: the cell's sky and glow light
    engine::Material* material = nullptr;
    float age = 0;  // seconds
};

class BlockPieces {
public:
    static constexpr int PER_BLOCK = 8;
    static constexpr int MAX_PIECES = 16 * PER_BLOCK;  // past this the oldest go first
    static constexpr float LIFETIME = 0.8f;            // seconds
    static constexpr float SIZE = 0.16f;               // a piece's edge, blocks
    static constexpr float GRAVITY = 18.0f;            // blocks a second squared

    // PER_BLOCK pieces spread through `cell` showing `face`, thrown up and out, most of all
    // along `towards` (a unit vector or zero: where the player stands); `seed` varies the throw.
    void Throw(Vector3i cell, engine::Vector3 towards, const Face& face, engine::Color32 light,
               std::uint32_t seed);
    // Moves and ages them by dt; the solid cells of `map` stop them (none with no map); the
    // pieces past their lifetime go.
    void Step(float dt, const Map* map);
    // The pieces as `mesh`, one sub-mesh per material in `materials` (both refilled).
    void Fill(engine::Mesh& mesh, std::vector<engine::Material*>& materials);
    static float Scale(float age);  // of a piece's size: 1, then shrinking to 0 at LIFETIME

    std::span<const BlockPiece> All() const { return pieces; }
    bool Empty() const { return pieces.empty(); }

private:
    std::vector<BlockPiece> pieces;
    // Kept between fills so a steady stream of pieces stops allocating.
    std::vector<engine::Vector3> positions, normals;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color32> colors;
    std::vector<std::vector<int>> triangles;
};

}  // namespace voxisle

/*
 * Draws small pictures of block kinds in software, for kinds that have no icon and whose shape a
 * flat tile would not show. Provide gets a mesh and its materials, from the kind itself or from a
 * prop's template, and passes them to Draw. Draw projects each triangle without perspective, fills
 * it pixel by pixel against a depth buffer and colours it from the texture with one shade per
 * triangle. Finished pictures are owned by a static table, and the kinds hold plain pointers into
 * it.
 */
#include "game/screens/block_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>

#include "blocks/fence_block.h"
#include "blocks/mesh_block.h"
#include "blocks/prop_block.h"
#include "blocks/prop_template.h"
#include "blocks/stair_block.h"
#include "meshing/chunk_mesh_builder.h"
#include "meshing/mesh_builder.h"
#include "world/map_manager.h"

namespace voxisle {

namespace {

using engine::Vector2;
using engine::Vector3;

// The view: turned 45 degrees about the vertical, then tilted 30 degrees down onto the top.
constexpr float TURN = 0.78539816f, TILT = 0.52359878f;
// A unit cube seen so is sqrt 2 wide and cos(tilt) + sin(tilt) sqrt 2 high: a little margin.
constexpr float VIEW_EXTENT = 1.62f;

struct Projected {
    Vector2 at;   // texels, y down
    float depth;  // larger is nearer
};

Projected Project(Vector3 v, int size) {
    // Coordinates are taken from the middle of the cell, so (0.5, 0.5, 0.5) lands in the centre of
    // the picture. At size 64 a unit is about 39.5 texels: the corner (1, 0.5, 0) falls at x 59.9
    // and (0, 0.5, 1) at x 4.1, which leaves about 4 texels of margin on each side.
    const Vector3 c = v - Vector3(0.5f);
    const float x = c.x * std::cos(TURN) - c.z * std::sin(TURN);
    const float z = c.x * std::sin(TURN) + c.z * std::cos(TURN);
    const float y = c.y * std::cos(TILT) - z * std::sin(TILT);
    const float depth = c.y * std::sin(TILT) + z * std::cos(TILT);
    const float scale = static_cast<float>(size) / VIEW_EXTENT;
    const float half = static_cast<float>(size) * 0.5f;
    return {{half + x * scale, half - y * scale}, -depth};
}

// Light from above, a little from the left: the top brightest, the two sides in view apart.
float Shade(Vector3 normal) {
    const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    // A zero normal cannot be normalised; such a face is left at full brightness instead of
    // dividing by zero.
    if (length <= 0) return 1;
    const Vector3 n = normal / length;
    const Vector3 light = Vector3(-0.35f, 1.0f, -0.6f) / std::sqrt(0.35f * 0.35f + 1 + 0.36f);
    // The result runs from 0.55 for faces turned away from the light to 1 for one facing it. A
    // face along +y gets about 0.92, along -z 0.77, along -x 0.68, and the other three 0.55.
    return 0.55f + 0.45f * std::max(0.0f, n.x * light.x + n.y * light.y + n.z * light.z);
}

engine::Color32 Sample(const engine::Texture2D& texture, Vector2 uv) {
    // Nearest texel, with the edges clamped: in a texture 16 wide, u 0.5 reads column 8, and u 1.0
    // would give 16 and is held at 15. Coordinates outside 0 to 1 repeat the border and do not
    // wrap.
    const int x = std::clamp(static_cast<int>(std::floor(uv.x * static_cast<float>(texture.width))),
                             0, texture.width - 1);
    const int y =
        std::clamp(static_cast<int>(std::floor(uv.y * static_cast<float>(texture.height))), 0,
                   texture.height - 1);
    return texture.pixels[static_cast<std::size_t>(y * texture.width + x)];
}

float Edge(Vector2 a, Vector2 b, Vector2 p) {
    // Twice the signed area of the triangle a, b, p: zero when p is on the line through a and b,
    // with opposite signs on its two sides.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

engine::Texture2D BlockPictures::Draw(const ChunkMeshBuilder& mesh,
                                      const std::vector<engine::Material*>& materials, int size) {
    engine::Texture2D picture;
    picture.name = "kind picture";
    picture.width = picture.height = size;
    picture.pixels.assign(static_cast<std::size_t>(size * size), engine::Color32{0, 0, 0, 0});
    // Starts at minus infinity so that the first triangle to reach a pixel passes the depth test.
    std::vector<float> depths(picture.pixels.size(), -std::numeric_limits<float>::infinity());
    // The index of a triangle list is its material's index too; lists beyond the end of the
    // materials are not drawn.
    for (std::size_t id = 0; id < mesh.indices.size() && id < materials.size(); ++id) {
        const engine::Material* material = materials[id];
        const engine::Texture2D* texture = material ? material->mainTexture : nullptr;
        if (texture == nullptr || texture->pixels.empty()) continue;
        const std::span<const int> triangles = mesh.indices[id];
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            std::array<Projected, 3> p;
            std::array<std::size_t, 3> v;
            for (int k = 0; k < 3; ++k) {
                v[k] = static_cast<std::size_t>(triangles[t + k]);
                p[k] = Project(mesh.vertices[v[k]], size);
            }
            const float area = Edge(p[0].at, p[1].at, p[2].at);
            // A triangle seen edge-on covers no pixels, and its area is the divisor for the
            // weights below.
            if (std::abs(area) < 1e-6f) continue;
            // The first corner's normal stands for the whole triangle, which gives flat shading.
            const float shade = Shade(mesh.normals[v[0]]);
            // The box around the triangle is cut to the picture, which also keeps the pixel index
            // in range: at size 64, corners spanning x -3.2 to 10.4 give columns 0 to 11.
            const int x0 = std::max(
                0, static_cast<int>(std::floor(std::min({p[0].at.x, p[1].at.x, p[2].at.x}))));
            const int x1 = std::min(
                size - 1, static_cast<int>(std::ceil(std::max({p[0].at.x, p[1].at.x, p[2].at.x}))));
            const int y0 = std::max(
                0, static_cast<int>(std::floor(std::min({p[0].at.y, p[1].at.y, p[2].at.y}))));
            const int y1 = std::min(
                size - 1, static_cast<int>(std::ceil(std::max({p[0].at.y, p[1].at.y, p[2].at.y}))));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    const Vector2 centre(static_cast<float>(x) + 0.5f,
                                         static_cast<float>(y) + 0.5f);
                    // Weights of the three corners at the pixel's centre. Dividing by the signed
                    // area cancels the winding, so triangles of either orientation are filled and
                    // none is culled.
                    const float w0 = Edge(p[1].at, p[2].at, centre) / area;
                    const float w1 = Edge(p[2].at, p[0].at, centre) / area;
                    const float w2 = 1 - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    const float depth = w0 * p[0].depth + w1 * p[1].depth + w2 * p[2].depth;
                    const std::size_t at =
                        static_cast<std::size_t>((size - 1 - y) * size + x);  // bottom row first
                    // On equal depth the pixel stays with the triangle drawn first.
                    if (depth <= depths[at]) continue;
                    const Vector2 uv = w0 * mesh.texCoords[v[0]] + w1 * mesh.texCoords[v[1]] +
                                       w2 * mesh.texCoords[v[2]];
                    const engine::Color32 texel = Sample(*texture, uv);
                    // Tested before the depth is written, so a cut-out texel leaves no mark and
                    // another triangle can still show through the hole. Texels that pass are
                    // written fully opaque.
                    if (texel.a < 128) continue;
                    depths[at] = depth;
                    const auto lit = [&](std::uint8_t c) {
                        // The shade does not exceed 1, so the rounded product still fits in a
                        // byte.
                        return static_cast<std::uint8_t>(std::lround(c * shade));
                    };
                    picture.pixels[at] = {lit(texel.r), lit(texel.g), lit(texel.b), 255};
                }
            }
        }
    }
    return picture;
}

bool BlockPictures::WantsPicture(const Block& kind) {
    // The casts also match classes derived from these four.
    return dynamic_cast<const StairBlock*>(&kind) != nullptr ||
           dynamic_cast<const FenceBlock*>(&kind) != nullptr ||
           dynamic_cast<const MeshBlock*>(&kind) != nullptr ||
           dynamic_cast<const PropBlock*>(&kind) != nullptr;
}

void BlockPictures::Provide(Block& kind) {
    // An icon that is already set is kept, which also makes a second call for a finished kind do
    // nothing.
    if (kind.icon != nullptr || !WantsPicture(kind)) return;
    ChunkMeshBuilder mesh;
    std::vector<engine::Material*> materials = MapManager::materials;
    if (const auto* prop = dynamic_cast<const PropBlock*>(&kind)) {
        // A prop is a scene object of its own, not chunk geometry: its template's model, with
        // the template's one material.
        const PropTemplate* shape = prop->propTemplate;
        if (shape == nullptr || shape->model == nullptr) return;
        Face face = shape->face;
        // The face is a copy, so the template is unchanged; id 0 matches the one-entry material
        // list set below.
        face.materialID = 0;
        mesh = MeshBuilder::Build(MeshBlock::ShapeOf(*shape->model, face, kind.name));
        materials = {face.material};
    } else {
        mesh = kind.Build();
    }
    auto picture = std::make_unique<engine::Texture2D>(Draw(mesh, materials));
    const bool drawn = std::any_of(picture->pixels.begin(), picture->pixels.end(),
                                   [](engine::Color32 c) { return c.a > 0; });
    // The icon stays null here, so a later call tries again.
    if (!drawn) return;  // nothing to see: the kind keeps showing its name
    // One picture per kind: a kind made anew at a freed kind's address replaces its picture.
    static std::unordered_map<const Block*, std::unique_ptr<engine::Texture2D>> pictures;
    // The pointer is taken before the move, which empties the local one. The texture itself stays
    // in place when the table grows, so the icon remains valid until its entry is replaced.
    kind.icon = picture.get();
    pictures[&kind] = std::move(picture);
}

}  // namespace voxisle

/*
 * Gives each placed cell its own scene object and remembers it in a table keyed by position.
 * OnBlockCreate calls Spawn, which builds the object from the template and hands back a weak
 * reference to a token living on it. Since the table outlasts the map and its objects, the raw
 * pointer in an entry may be used only while that token has not expired; creation, destruction and
 * lookup each test it first.
 */
#include "blocks/prop_block.h"

#include <cmath>
#include <string>
#include <vector>

#include "blocks/object_lamp.h"
#include "blocks/prop_template.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/mesh_holder.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/map.h"

namespace voxisle {

namespace {

// Lives on a spawned prop; its token expires when the object is destroyed.
class PropInstance : public engine::Component {
public:
    // The table keeps only a weak reference to this, so the token dies with the component and its
    // expiry tells that the object is gone.
    std::shared_ptr<const void> token = std::make_shared<int>(0);
};

// The template's model with its picture taken from the face's atlas cell, in full daylight and
// with the kind's own glow, as one triangle list.
std::unique_ptr<engine::Mesh> MakeMesh(const PropTemplate& prop, int glow) {
    auto mesh = std::make_unique<engine::Mesh>();
    if (prop.model == nullptr) return mesh;
    const engine::Mesh& model = *prop.model;
    const engine::Rect rect = prop.face.rect;
    std::vector<engine::Vector2> uvs;
    uvs.reserve(model.UVs().size());
    for (engine::Vector2 uv : model.UVs()) {
        // Squeezes the model's 0 to 1 range into the face's rectangle: with x from 0.25 to 0.5, a
        // u of 0.5 becomes 0.375.
        uvs.emplace_back(rect.XMin() + (rect.XMax() - rect.XMin()) * uv.x,
                         rect.YMin() + (rect.YMax() - rect.YMin()) * uv.y);
    }
    std::vector<int> triangles;
    // The drawer gets a single material, so the sub-meshes are joined into one.
    for (int i = 0; i < model.SubMeshCount(); ++i) {
        const std::vector<int>& part = model.GetTriangles(i);
        triangles.insert(triangles.end(), part.begin(), part.end());
    }
    // Spreads a glow of 0 to 15 over the whole byte: 7 gives 119 and 15 gives 255. From 16 on the
    // product no longer fits and would wrap.
    const auto glowByte = static_cast<std::uint8_t>(glow * 17);
    const std::vector<engine::Color32> colors(model.Vertices().size(),
                                              engine::Color32{255, glowByte, 0, 0});
    mesh->SetVertices(model.Vertices());
    mesh->SetNormals(model.Normals());
    mesh->SetUVs(uvs);
    mesh->SetColors32(colors);
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

}  // namespace

DataBlock PropBlock::Create(BlockDirection dir) { return DataBlock(this, dir); }

void PropBlock::OnBlockCreate(Vector3i pos, DataBlock block) {
    auto found = table.find(pos);
    if (found != table.end()) {
        if (!found->second.alive.expired()) {
            engine::Log::Error("a " + name + " prop already stands at (" + std::to_string(pos.x) +
                               " " + std::to_string(pos.y) + " " + std::to_string(pos.z) + ")");
            return;
        }
        table.erase(found);  // left by an earlier map, whose objects are gone
    }
    Entry entry{};
    entry.object = Spawn(pos, block.GetDirection(), entry.alive);
    table.emplace(pos, std::move(entry));
}

void PropBlock::OnBlockDestroy(Vector3i pos, DataBlock) {
    auto found = table.find(pos);
    if (found == table.end()) return;
    // Copied because erasing invalidates the iterator. The entry leaves the table before the
    // object is destroyed, so GetObject no longer finds it from then on.
    const Entry entry = found->second;
    table.erase(found);
    if (!entry.alive.expired()) engine::Destroy(entry.object);
}

engine::SceneObject* PropBlock::GetObject(Vector3i pos) const {
    auto found = table.find(pos);
    return found == table.end() || found->second.alive.expired() ? nullptr : found->second.object;
}

engine::SceneObject* PropBlock::Spawn(Vector3i pos, BlockDirection dir,
                                      std::weak_ptr<const void>& alive) {
    engine::SceneObject* object =
        engine::SceneObject::Create(propTemplate != nullptr ? propTemplate->name : name);
    engine::Transform& transform = object->GetTransform();
    if (Map* map = Map::instance()) transform.SetParent(&map->GetTransform());
    transform.SetPosition(engine::Vector3(pos.x, pos.y, pos.z) + engine::Vector3(0.5f));
    const engine::Vector3 forward = ToVector(dir);
    // Measures the turn about the upright axis from +z: Forward gives 0 degrees, Right 90,
    // Backward 180 and Left -90.
    transform.SetRotation(
        glm::angleAxis(std::atan2(forward.x, forward.z), engine::Vector3(0.0f, 1.0f, 0.0f)));
    // Taken before the early return below, so that a bare object spawned without a template is
    // tracked as well.
    alive = object->Attach<PropInstance>()->token;
    if (propTemplate == nullptr) return object;
    object->Attach<engine::MeshHolder>()->SetMesh(MakeMesh(*propTemplate, glow));
    object->Attach<engine::MeshDrawer>()->materials = {propTemplate->face.material};
    if (propTemplate->collider) object->Attach<PropCollider>();
    if (glow > 0) object->Attach<ObjectLamp>();
    return object;
}

void PropBlock::Build(ChunkMeshBuilder&, DataBlock, BlockPosition, int) const {}

ChunkMeshBuilder PropBlock::Build() const { return {}; }

bool PropBlock::IsSolid() const { return propTemplate != nullptr && propTemplate->collider; }

engine::Vector3 PropBlock::ToVector(BlockDirection dir) {
    switch (dir) {
        case BlockDirection::Forward:
            return {0.0f, 0.0f, 1.0f};
        case BlockDirection::Backward:
            return {0.0f, 0.0f, -1.0f};
        case BlockDirection::Right:
            return {1.0f, 0.0f, 0.0f};
        case BlockDirection::Left:
            return {-1.0f, 0.0f, 0.0f};
    }
    // Reached only by a value outside the four directions; the zero vector then gives Spawn an
    // angle of 0.
    return {0.0f, 0.0f, 0.0f};
}

}  // namespace voxisle

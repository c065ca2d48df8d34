#include "player/block_feedback.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/mesh_holder.h"
#include "lighting/chunk_light_builder.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/block.h"
#include "world/face.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {

namespace {

constexpr engine::Color32 FULL_SUN{255, 0, 0, 255};  // where there are no light maps

engine::Color32 LightAt(Vector3i pos) {
    const SunLightmap* sun = SunLightmap::instance();
    const GlowLightmap* glow = GlowLightmap::instance();
    if (sun == nullptr || glow == nullptr) return FULL_SUN;
    return ChunkLightBuilder::GetLightColor(*sun, *glow, pos);
}

// A placed opaque block is dark inside: the brightest of its six neighbours lights the copy.
engine::Color32 LightAround(Vector3i pos) {
    engine::Color32 light{0, 0, 0, 255};
    for (const Vector3i step : {Vector3i(1, 0, 0), Vector3i(-1, 0, 0), Vector3i(0, 1, 0),
                                Vector3i(0, -1, 0), Vector3i(0, 0, 1), Vector3i(0, 0, -1)}) {
        const engine::Color32 c = LightAt(pos + step);
        light.r = std::max(light.r, c.r);
        light.g = std::max(light.g, c.g);
    }
    return light;
}

// The meshes are in world units: the objects sit at the origin whatever the player does.
void PlaceInWorld(engine::SceneObject& object, engine::Vector3 at, float scale) {
    engine::Transform& transform = object.GetTransform();
    transform.SetPosition(at);
    transform.SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(engine::Vector3(scale));
}

}  // namespace

BlockFeedback::Drawn BlockFeedback::Create(const char* name) {
    Drawn drawn;
    drawn.object = engine::SceneObject::Create(name);  // goes with the player's object
    drawn.object->GetTransform().SetParent(&GetTransform());
    drawn.holder = drawn.object->Attach<engine::MeshHolder>();
    drawn.drawer = drawn.object->Attach<engine::MeshDrawer>();
    drawn.drawer->castShadows = drawn.drawer->receiveShadows = false;
    drawn.object->Show(false);
    return drawn;
}

void BlockFeedback::OnStart() {
    piecesDrawn = Create("Block Pieces");
    piecesDrawn.holder->SetMesh(std::make_unique<engine::Mesh>());
    popDrawn = Create("Block Pop");
}

float BlockFeedback::PopScale(float age) {
    if (!(age >= 0) || age >= POP_SECONDS) return 1;
    // Never quite the cell's size, so the copy never fights the chunk's faces for the depth.
    return 1.02f + POP_GROWTH * std::sin(3.14159265f * age / POP_SECONDS);
}

std::optional<engine::Vector3> BlockFeedback::PopCentre() const {
    if (popDrawn.object == nullptr || !popDrawn.object->IsShown()) return std::nullopt;
    return popDrawn.object->GetTransform().Position();
}

void BlockFeedback::Removed(Vector3i pos, DataBlock block, engine::Vector3 towards) {
    Block* kind = block.GetBlock();
    if (kind == nullptr || kind->IsFluid()) return;
    const Face* face = Face::GetPreviewFace(*kind);
    if (face == nullptr || face->material == nullptr) return;
    pieces.Throw(pos, towards, *face, LightAt(pos), ++throws);
    // A block taken out while it still pops takes its pop with it.
    if (popDrawn.object != nullptr && pos == popCell) popDrawn.object->Show(false);
}

void BlockFeedback::Placed(Vector3i pos, DataBlock block) {
    const Block* kind = block.GetBlock();
    if (kind == nullptr || popDrawn.object == nullptr) return;
    ChunkMeshBuilder copy = kind->Build();
    // Turned as the cell is, about the cell's middle, which the object's scale keeps in place.
    const BlockDirection direction = block.GetDirection();
    for (engine::Vector3& v : copy.vertices) {
        v = BlockDirectionUtils::TransformBlockVertex(v, direction) - engine::Vector3(0.5f);
    }
    for (engine::Vector3& n : copy.normals) n = BlockDirectionUtils::TransformVector(n, direction);
    std::unique_ptr<engine::Mesh> mesh = copy.ToMesh(popDrawn.holder->ReleaseMesh());
    if (mesh == nullptr) return;  // a kind drawn by an object of its own (a prop)
    mesh->SetColors32(std::vector<engine::Color32>(copy.vertices.size(), LightAround(pos)));
    popDrawn.drawer->materials = copy.GetMaterials(MapManager::materials);
    popDrawn.holder->SetMesh(std::move(mesh));
    popAge = 0;
    popCell = pos;
    popDrawn.object->Show(true);
}

void BlockFeedback::OnFrame() {
    const float dt = engine::Time::Delta();
    if (popDrawn.object != nullptr && popDrawn.object->IsShown()) {
        popAge += dt;
        popDrawn.object->Show(popAge < POP_SECONDS);
    }
    if (piecesDrawn.object == nullptr) return;
    const bool wasShown = piecesDrawn.object->IsShown();
    if (pieces.Empty() && !wasShown) return;
    pieces.Step(dt, Map::instance());
    pieces.Fill(*piecesDrawn.holder->GetMesh(), piecesDrawn.drawer->materials);
    piecesDrawn.object->Show(!pieces.Empty());
}

void BlockFeedback::OnLateFrame() {
    // Under the player's object, which moved and turned this frame: put back in the world.
    if (popDrawn.object != nullptr && popDrawn.object->IsShown()) {
        PlaceInWorld(*popDrawn.object,
                     static_cast<engine::Vector3>(popCell) + engine::Vector3(0.5f),
                     PopScale(popAge));
    }
    if (piecesDrawn.object != nullptr && piecesDrawn.object->IsShown()) {
        PlaceInWorld(*piecesDrawn.object, engine::Vector3(0.0f), 1);
    }
}

}  // namespace voxisle

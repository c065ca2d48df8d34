/*
 * Carries a chunk from dirty flag to drawn mesh: the late step meshes the cells into the shared
 * builder, uploads the result, colours it and hands over the materials. A light-only change skips
 * the meshing and recolours the mesh already held. For that the renderer keeps its own copy of the
 * topology, because the builder is refilled for other chunks.
 */
#include "meshing/chunk_renderer.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/mesh_holder.h"
#include "lighting/chunk_light_builder.h"
#include "meshing/chunk_builder.h"
#include "meshing/packed_faces.h"
#include "world/chunk.h"
#include "world/map.h"
#include "world/map_manager.h"

namespace voxisle {

ChunkRenderer* ChunkRenderer::CreateChunkRenderer(Map& map, Chunk& chunk) {
    const int cx = chunk.position.x, cy = chunk.position.y, cz = chunk.position.z;
    std::string name = "(";
    name.append(std::to_string(cx)).append(" ").append(std::to_string(cy)).append(" ");
    name.append(std::to_string(cz)).append(")");
    engine::SceneObject* object = engine::SceneObject::Create(std::move(name));
    auto* holder = object->Attach<engine::MeshHolder>();
    auto* meshDrawer = object->Attach<engine::MeshDrawer>();
    auto* renderer = object->Attach<ChunkRenderer>();
    object->GetTransform().SetParent(&map.GetTransform());
    // The chunk's grid position becomes an offset in blocks; one edge length serves all three
    // axes, so chunks must be cubes.
    object->GetTransform().SetLocalPosition(engine::Vector3(cx, cy, cz) *
                                            static_cast<float>(Chunk::X_SIZE));
    renderer->chunk = &chunk;
    renderer->holder = holder;
    renderer->meshDrawer = meshDrawer;
    meshDrawer->castShadows = false;
    meshDrawer->receiveShadows = false;
    return renderer;
}

void ChunkRenderer::Build() {
    dirty = false;
    lightDirty = false;
    Build(ChunkBuilder::BuildChunk(*chunk));
}

void ChunkRenderer::Build(const ChunkMeshBuilder& builder) {
    dirty = false;
    lightDirty = false;
    // The old mesh is handed over to be refilled; an empty builder gives back null, which leaves
    // the holder without a mesh.
    holder->SetMesh(builder.ToMesh(holder->ReleaseMesh()));
    engine::Mesh* mesh = holder->GetMesh();
    if (mesh == nullptr) return;
    topology.assign(builder.topology.begin(), builder.topology.end());
    topology.shrink_to_fit();
    // Once drawn, only the colours change without a rebuild: the rest lives on the GPU alone.
    mesh->KeepGeometryOnGpuOnly();
    // Needs the new topology and the uploaded vertex count, so it comes after both; ToMesh sets no
    // colours.
    Light(*mesh);
    meshDrawer->materials = builder.GetMaterials(MapManager::materials);
}

void ChunkRenderer::BuildLight() {
    lightDirty = false;
    engine::Mesh* mesh = holder->GetMesh();
    if (mesh == nullptr) return;
    Light(*mesh);
}

void ChunkRenderer::Light(engine::Mesh& mesh) const {
    mesh.SetColors32(ChunkLightBuilder::BuildLight(topology, mesh.VertexCount(), *chunk));
    if (!mesh.Quads().empty()) PackedFaces::Light(mesh.EditQuadLight(), *chunk);
}

// The dirty flags are left alone, so a chunk still marked dirty is built again in the next late
// step.
void ChunkRenderer::Release() {
    holder->SetMesh(nullptr);
    // Swapping with a temporary frees the memory, where clear() would keep the capacity.
    std::vector<BlockTopology>().swap(topology);
    meshDrawer->materials.clear();
}

void ChunkRenderer::OnLateFrame() {
    if (dirty) Build();
    // Read again: a full rebuild has recomputed the colours already.
    if (lightDirty) BuildLight();
}

}  // namespace voxisle

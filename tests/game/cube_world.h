#pragma once
// A test world for the game-flow suites: the test map with one drawable cube kind as its
// catalogue, a main camera, and helpers to run frames and read a chunk's mesh.

#include <latch>
#include <thread>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/tasks.h"
#include "engine/core/thread_pool.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_holder.h"
#include "game/world_builder.h"
#include "meshing/chunk_renderer.h"
#include "support/test_faces.h"
#include "support/test_world.h"
#include "world/world_position.h"

namespace voxisle::test {

// Every worker of the shared pool has finished what it held: all of them meet in one barrier.
inline void DrainPool() {
    const int workers = engine::ThreadPool::Shared().WorkerCount();
    std::latch met(workers);
    engine::Tasks::InvokeSync(
        std::vector<engine::Tasks::Action>(workers, [&] { met.arrive_and_wait(); }));
}

template <class Kind = CubeBlock>
struct CubeWorld : TestWorld {
    static constexpr int MAX_FRAMES = 100000;  // a bound for waiting on a worker, never reached

    TestMaterials materials;
    Kind cube;
    BlockSet cubes{"Cubes", {&cube}};
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");

    CubeWorld() {
        cube.name = "Cube";
        SetFaces(cube, &materials.opaque);
        MapManager::instance()->SetBlockSet({&cubes});
        eye->Attach<engine::Camera>();
    }

    void Frame() { runtime.RunFrame(1.0f / 60.0f); }

    WorldBuilder* AddBuilder(bool enabled) {
        auto* builder = map->Object().Attach<WorldBuilder>();
        builder->SetEnabled(enabled);
        return builder;
    }

    // Runs frames until the builder has no chunk in flight and `done` holds.
    template <class Done>
    void RunUntil(const WorldBuilder& builder, Done done) {
        for (int i = 0; i < MAX_FRAMES && (builder.IsBuilding() || !done()); ++i) {
            Frame();
            std::this_thread::yield();
        }
    }

    ChunkRenderer& RendererAt(Vector3i cell) const {
        return *ChunkRenderer::Of(*map->GetChunk(WorldPosition::ToChunkIndex(cell)));
    }
    // Vertices of the mesh of the chunk holding the cell, general and packed; 0 without a mesh.
    int VerticesAt(Vector3i cell) const {
        const engine::Mesh* mesh =
            RendererAt(cell).Object().template Find<engine::MeshHolder>()->GetMesh();
        return mesh == nullptr ? 0
                               : mesh->VertexCount() + 4 * static_cast<int>(mesh->Quads().size());
    }
};

}  // namespace voxisle::test

#include "game/world_builder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "edit/map_setup.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/scene_object.h"
#include "engine/core/tasks.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_holder.h"
#include "game/view_atmosphere.h"
#include "game/view_distance.h"
#include "meshing/chunk_builder.h"
#include "meshing/chunk_renderer.h"
#include "world/chunk.h"
#include "world/map.h"
#include "world/map_utils.h"

namespace voxisle {

namespace {

// Grows with every upload into the renderer's mesh, main-thread rebuilds included.
std::uint64_t MeshSerial(const ChunkRenderer& renderer) {
    return renderer.Object().Find<engine::MeshHolder>()->MeshSerial();
}

}  // namespace

Vector3i WorldBuilder::GetCurrentChunkPos() {
    const Vector3i pos = Vector3i::Round(engine::Camera::Current()->GetTransform().Position());
    return {pos.x / Chunk::X_SIZE, 0, pos.z / Chunk::Z_SIZE};
}

void WorldBuilder::GetClosestUnbuiltColumns(Vector3i pos, std::queue<ChunkPosition>& queue) const {
    queue = {};
    // The offsets of one quarter of the square, dz outer and dx inner, then nearest first; ties
    // keep that order, so for 3 x 3: (0, 0), (1, 0), (0, 1), (1, 1).
    const int rings = std::max(viewColumns / 2, 0);
    std::vector<Vector3i> offsets;
    for (int dz = 0; dz <= rings; ++dz) {
        for (int dx = 0; dx <= rings; ++dx) offsets.push_back({dx, 0, dz});
    }
    std::stable_sort(offsets.begin(), offsets.end(), [](Vector3i a, Vector3i b) {
        return a.x * a.x + a.z * a.z < b.x * b.x + b.z * b.z;
    });
    for (Vector3i d : offsets) {
        const Vector3i candidates[] = {{pos.x + d.x, 0, pos.z + d.z},
                                       {pos.x - d.x, 0, pos.z + d.z},
                                       {pos.x + d.x, 0, pos.z - d.z},
                                       {pos.x - d.x, 0, pos.z - d.z}};
        for (Vector3i c : candidates) {
            if (ChunkPosition::Check(c.x, 0, c.z) && !chunks2d[c.x][c.z]) {
                queue.push(ChunkPosition(c.x, 0, c.z));
            }
        }
    }
}

int WorldBuilder::ReleaseFarColumns(Vector3i pos) {
    if (releaseMargin < 0) return 0;
    Map* map = Map::instance();
    if (map == nullptr) return 0;
    const int keep = viewColumns / 2 + releaseMargin;
    int released = 0;
    for (int x = 0; x < ChunkGrid::X_SIZE; ++x) {
        for (int z = 0; z < ChunkGrid::Z_SIZE; ++z) {
            if (!chunks2d[x][z] || std::max(std::abs(x - pos.x), std::abs(z - pos.z)) <= keep) {
                continue;
            }
            chunks2d[x][z] = false;
            ++released;
            for (int y = 0; y < ChunkGrid::Y_SIZE; ++y) {
                Chunk* chunk = map->GetChunk(x, y, z);
                if (chunk == nullptr) continue;
                if (ChunkRenderer* renderer = ChunkRenderer::Of(*chunk)) renderer->Release();
            }
        }
    }
    // Mesh buffers freed one by one leave holes the allocator keeps; hand them back once the
    // renderer has let go of the GPU copies too (drivers free them at the end of a frame).
    if (released > 0) RunRoutine(ReturnFreedMemorySoon());
    return released;
}

void WorldBuilder::OnStart() {
    startTime = engine::Time::RealTime();
    RunRoutine(Building());
}

void WorldBuilder::WaitForWorker() const {
    // Clearing the flag is the worker's last touch of this component; a chunk takes milliseconds.
    while (building.load(std::memory_order_acquire)) std::this_thread::yield();
}

void WorldBuilder::OnGone() { WaitForWorker(); }

engine::Routine WorldBuilder::Building() {
    co_await engine::NextFrame{};
    if (!runtime) {
        BuildAll();
        co_return;
    }
    for (;;) {
        while (engine::Camera::Current() == nullptr) co_await engine::NextFrame{};
        // A camera that says how far it sees sets the square kept built, and far meshes go.
        if (const auto* view = engine::Camera::Current()->Object().Find<ViewAtmosphere>()) {
            viewColumns = view->viewColumns;
            releaseMargin = ViewDistance::RELEASE_MARGIN;
        }
        co_await RunRoutine(BackgroundBuilding());
    }
}

void WorldBuilder::BuildAll() {
    Map* map = Map::instance();
    if (map == nullptr) return;
    const double start = engine::Time::RealTime();
    MapSetup::Build(*map);
    std::ostringstream line;
    line << "Building Time: " << static_cast<float>(engine::Time::RealTime() - start);
    engine::Log::Info(line.str());
}

// One pass around the player's column; it ends when the player enters another column, or the
// main camera goes (the start routine then waits for one), but never in the middle of a column.
engine::Routine WorldBuilder::BackgroundBuilding() {
    const Vector3i centre = GetCurrentChunkPos();
    ReleaseFarColumns(centre);
    GetClosestUnbuiltColumns(centre, columns);
    for (;;) {
        if (engine::Camera::Current() == nullptr || GetCurrentChunkPos() != centre) co_return;
        if (columns.empty()) {
            LogViewCompleteOnce();
            co_await engine::NextFrame{};
            continue;
        }
        const ChunkPosition column = columns.front();
        columns.pop();
        if (chunks2d[column.x][column.z]) continue;
        chunks2d[column.x][column.z] = true;
        co_await RunRoutine(BackgroundBuildColumn(column.x, column.z));
        // Each upload frees the CPU copy of a mesh, in pieces the allocator would keep.
        if (releaseMargin >= 0) RunRoutine(ReturnFreedMemorySoon());
    }
}

engine::Routine WorldBuilder::ReturnFreedMemorySoon() {
    constexpr int FRAMES = 2;
    for (int i = 0; i < FRAMES; ++i) co_await engine::NextFrame{};
    engine::Memory::ReturnFreedMemory();
}

engine::Routine WorldBuilder::BackgroundBuildColumn(int x, int z) {
    const Map* map = Map::instance();
    if (map == nullptr) co_return;
    for (int y = 0; y < ChunkGrid::Y_SIZE; ++y) {
        Chunk* chunk = map->GetChunk(x, y, z);
        if (chunk != nullptr && chunk->chunkRenderer != nullptr) {
            co_await RunRoutine(BackgroundBuildChunk(*chunk));
        }
    }
}

engine::Routine WorldBuilder::BackgroundBuildChunk(Chunk& chunk) {
    ChunkRenderer& renderer = *ChunkRenderer::Of(chunk);
    const std::uint64_t serialAtStart = MeshSerial(renderer);
    inFlight = true;
    // Queueing the action orders this store before the worker's first step.
    building.store(true, std::memory_order_relaxed);
    engine::Tasks::InvokeASync({[this, &chunk] {
        // The flag clears however the build ends; Tasks logs what it threw.
        struct Done {
            std::atomic<bool>& flag;
            ~Done() { flag.store(false, std::memory_order_release); }
        } done{building};
        failed = true;
        ChunkBuilder::BuildChunk(builder, chunk);
        failed = false;
    }});
    while (building.load(std::memory_order_acquire)) co_await engine::NextFrame{};
    inFlight = false;
    if (failed) {
        engine::Log::Error("Building chunk " + chunk.position.ToString() +
                           " failed; it stays as it was");
        co_return;
    }
    // An edit while the worker read the cells has marked the chunk dirty: the late step of this
    // frame rebuilds it, or already has (a new mesh serial). Either mesh is newer than this one.
    if (renderer.dirty || MeshSerial(renderer) != serialAtStart) co_return;
    renderer.Build(builder);
    ++chunksBuilt;
}

void WorldBuilder::LogViewCompleteOnce() {
    if (viewCompleteLogged) return;
    viewCompleteLogged = true;
    std::ostringstream line;
    line << "view " << viewColumns << " complete after "
         << static_cast<float>(engine::Time::RealTime() - startTime) << " s, " << chunksBuilt
         << " chunks";
    engine::Log::Info(line.str());
}

}  // namespace voxisle

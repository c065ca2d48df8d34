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
#include "engine/core/thread_pool.h"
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

int WorldBuilder::DefaultMaxInFlight() {
    return std::max(engine::ThreadPool::Shared().WorkerCount() - 1, 1);
}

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
    std::erase_if(waiting, [this](const Chunk* chunk) {
        return !chunks2d[chunk->position.x][chunk->position.z];
    });
    // Mesh buffers freed one by one leave holes the allocator keeps; hand them back once the
    // renderer has let go of the GPU copies too (drivers free them at the end of a frame).
    if (released > 0) RunRoutine(ReturnFreedMemorySoon());
    return released;
}

void WorldBuilder::OnStart() {
    startTime = engine::Time::RealTime();
    startFrame = engine::Time::FrameCount();
    RunRoutine(Building());
}

void WorldBuilder::WaitForWorker() const {
    // Clearing its flag is a worker's last touch of this component; a chunk takes milliseconds.
    for (const Job* job : inFlight) {
        while (job->running.load(std::memory_order_acquire)) std::this_thread::yield();
    }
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

// One pass around the player's column; it ends when the player enters another column, the view
// distance changes, or the main camera goes (the start routine then waits for one). Builds in
// flight and the chunks of a column already taken carry over into the next pass.
engine::Routine WorldBuilder::BackgroundBuilding() {
    const Vector3i centre = GetCurrentChunkPos();
    ReleaseFarColumns(centre);
    GetClosestUnbuiltColumns(centre, columns);
    for (;;) {
        if (engine::Camera::Current() == nullptr || GetCurrentChunkPos() != centre) co_return;
        // A new view distance (the settings) takes a new pass, which drops or adds rings.
        if (const auto* view = engine::Camera::Current()->Object().Find<ViewAtmosphere>();
            view != nullptr && view->viewColumns != viewColumns) {
            co_return;
        }
        TakeBackFinished();
        StartWaiting();
        if (!IsBuilding()) LogViewCompleteOnce();
        if (!IsBuilding() && !jobs.empty()) {
            // The buffers have grown to the largest chunks met; nothing needs them now.
            idle.clear();
            jobs.clear();
            // Each upload frees the CPU copy of a mesh, in pieces the allocator would keep.
            if (releaseMargin >= 0) RunRoutine(ReturnFreedMemorySoon());
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine WorldBuilder::ReturnFreedMemorySoon() {
    constexpr int FRAMES = 2;
    for (int i = 0; i < FRAMES; ++i) co_await engine::NextFrame{};
    engine::Memory::ReturnFreedMemory();
}

void WorldBuilder::TakeBackFinished() {
    // Another upload goes only while one as long as the longest so far still fits.
    const double budget = uploadBudgetMs / 1000.0;
    const double start = engine::Time::RealTime();
    double longest = 0;
    int taken = 0;
    for (auto it = inFlight.begin(); it != inFlight.end();) {
        Job& job = **it;
        if (job.running.load(std::memory_order_acquire)) {
            ++it;
            continue;
        }
        const double before = engine::Time::RealTime();
        if (taken > 0 && before - start + longest >= budget) return;
        TakeBack(job);
        longest = std::max(longest, engine::Time::RealTime() - before);
        ++taken;
        idle.push_back(&job);
        it = inFlight.erase(it);
    }
}

void WorldBuilder::TakeBack(Job& job) {
    Chunk& chunk = *job.chunk;
    if (job.failed) {
        engine::Log::Error("Building chunk " + chunk.position.ToString() +
                           " failed; it stays as it was");
        return;
    }
    // Released while in flight: the column is built again when it is taken again.
    if (!chunks2d[chunk.position.x][chunk.position.z]) return;
    // An edit while the worker read the cells has marked the chunk dirty: the late step of this
    // frame rebuilds it, or already has (a new mesh serial). Either mesh is newer than this one.
    ChunkRenderer& renderer = *ChunkRenderer::Of(chunk);
    if (renderer.dirty || MeshSerial(renderer) != job.serialAtStart) return;
    renderer.Build(job.builder);
    ++chunksBuilt;
}

bool WorldBuilder::TakeNextColumn() {
    const Map* map = Map::instance();
    if (map == nullptr) return false;
    while (waiting.empty() && !columns.empty()) {
        const ChunkPosition column = columns.front();
        columns.pop();
        if (chunks2d[column.x][column.z]) continue;
        chunks2d[column.x][column.z] = true;
        // Bottom to top; an empty column is taken all the same.
        for (int y = 0; y < ChunkGrid::Y_SIZE; ++y) {
            Chunk* chunk = map->GetChunk(column.x, y, column.z);
            if (chunk != nullptr && chunk->chunkRenderer != nullptr) waiting.push_back(chunk);
        }
    }
    return !waiting.empty();
}

void WorldBuilder::StartWaiting() {
    while (static_cast<int>(inFlight.size()) < std::max(maxInFlight, 1) && TakeNextColumn()) {
        Chunk& chunk = *waiting.front();
        waiting.pop_front();
        if (idle.empty()) {
            jobs.push_back(std::make_unique<Job>());
            idle.push_back(jobs.back().get());
        }
        Job& job = *idle.back();
        idle.pop_back();
        Start(job, chunk);
    }
}

void WorldBuilder::Start(Job& job, Chunk& chunk) {
    job.chunk = &chunk;
    job.serialAtStart = MeshSerial(*ChunkRenderer::Of(chunk));
    // Queueing the action orders this store before the worker's first step.
    job.running.store(true, std::memory_order_relaxed);
    inFlight.push_back(&job);
    engine::Tasks::InvokeDetached({[&job] {
        // The flag clears however the build ends; Tasks logs what it threw.
        struct Done {
            std::atomic<bool>& flag;
            ~Done() { flag.store(false, std::memory_order_release); }
        } done{job.running};
        job.failed = true;
        ChunkBuilder::BuildChunk(job.builder, *job.chunk);
        job.failed = false;
    }});
}

void WorldBuilder::LogViewCompleteOnce() {
    if (viewCompleteLogged) return;
    viewCompleteLogged = true;
    std::ostringstream line;
    line << "view " << viewColumns << " complete after "
         << static_cast<float>(engine::Time::RealTime() - startTime) << " s, " << chunksBuilt
         << " chunks, " << engine::Time::FrameCount() - startFrame << " frames";
    engine::Log::Info(line.str());
}

}  // namespace voxisle

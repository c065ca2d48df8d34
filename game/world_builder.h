#pragma once
// WorldBuilder: keeps the chunk meshes around the player built, columns nearest first: several
// chunks meshed at once on pool threads, each with its own buffers, and as many results uploaded
// on the main thread each frame as fit a time budget, the frame never waiting for a worker. It
// lets go of the meshes of columns the player has left far behind. It lives on the map's object
// and starts when it is first enabled (at game start).

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <queue>
#include <vector>

#include "engine/core/component.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/chunk_grid.h"
#include "world/chunk_position.h"
#include "world/vector3i.h"

namespace voxisle {

class Chunk;

class WorldBuilder : public engine::Component {
public:
    static constexpr double UPLOAD_BUDGET_MS = 4.0;  // a quarter of a frame at 60 fps

    bool runtime = true;  // build in the background; false builds every chunk at once at start
    // The side of the square of columns kept built around the player's column (odd: 3 is the
    // player's column and the eight round it).
    int viewColumns = 3;
    // Columns further than this many rings beyond the square (at the start of a pass) lose their
    // meshes and are built again when the player comes back; negative keeps every mesh.
    int releaseMargin = -1;
    // Chunks meshed on the pool at once; below 1 counts as 1. All workers but one by default, so
    // a main-thread loop on the pool always finds a worker free.
    int maxInFlight = DefaultMaxInFlight();
    // Main-thread milliseconds a frame may spend uploading finished builds; the first upload of
    // a frame always goes, so a budget of 0 takes one a frame.
    double uploadBudgetMs = UPLOAD_BUDGET_MS;

    static int DefaultMaxInFlight();
    // The main camera's chunk column, as (cx, 0, cz); the main camera must exist.
    static Vector3i GetCurrentChunkPos();
    // Empties `queue`, then fills it with the columns not yet taken of the square around `pos`,
    // nearest first (repeats included; they are skipped when taken).
    void GetClosestUnbuiltColumns(Vector3i pos, std::queue<ChunkPosition>& queue) const;
    // Drops the meshes of the taken columns more than the square's rings plus `releaseMargin`
    // away from `pos` (either axis) and marks them not taken; returns how many columns went.
    // A build of theirs still in flight is dropped when it comes back.
    int ReleaseFarColumns(Vector3i pos);

    bool IsColumnTaken(int cx, int cz) const { return chunks2d[cx][cz]; }  // begun, maybe done
    // A chunk of a taken column is waiting for a worker, on one, or awaits its upload.
    bool IsBuilding() const { return !inFlight.empty() || !waiting.empty(); }
    int InFlightCount() const { return static_cast<int>(inFlight.size()); }
    bool ViewComplete() const { return viewCompleteLogged; }  // the square was all built once
    // Blocks until no worker uses this builder's buffers (main thread). Whoever tears the map
    // down calls it first: the workers read the map's chunks and catalogue until they are done.
    void WaitForWorker() const;

protected:
    void OnStart() override;
    // Waits for the workers; added after the map and its catalogue, it goes before them.
    void OnGone() override;

private:
    // One chunk's build on a pool thread, in buffers of its own.
    struct Job {
        Chunk* chunk = nullptr;
        std::uint64_t serialAtStart = 0;  // the renderer's mesh serial when the build began
        ChunkMeshBuilder builder{FaceFormat::Packed};  // written by the worker while `running`
        // Cleared by the worker (release) once `builder` is complete; read with acquire.
        std::atomic<bool> running{false};
        bool failed = false;  // the build threw; published with `running`
    };

    engine::Routine Building();  // the start routine
    engine::Routine BackgroundBuilding();
    engine::Routine ReturnFreedMemorySoon();
    void BuildAll();
    void TakeBackFinished();  // uploads finished builds, nearest first, within the budget
    bool TakeNextColumn();    // fills `waiting` from the next column not taken, if it is empty
    void StartWaiting();      // hands waiting chunks to free jobs, taking columns as needed
    void Start(Job& job, Chunk& chunk);
    void TakeBack(Job& job);
    void LogViewCompleteOnce();  // the first time the square around the player is all built

    // A column's flag is set when it is taken and cleared when its meshes are released.
    std::array<std::array<bool, ChunkGrid::Z_SIZE>, ChunkGrid::X_SIZE> chunks2d{};
    std::queue<ChunkPosition> columns;       // of this pass, nearest first
    std::deque<Chunk*> waiting;              // chunks of taken columns, not yet on a worker
    std::vector<std::unique_ptr<Job>> jobs;  // made as needed; freed when nothing is left to do
    std::vector<Job*> inFlight;              // in the order they started: nearest first
    std::vector<Job*> idle;                  // the jobs not in flight
    double startTime = 0;                    // real seconds at the start
    int startFrame = 0;                      // the frame count at the start
    int chunksBuilt = 0;                     // uploads of background builds
    bool viewCompleteLogged = false;
};

}  // namespace voxisle

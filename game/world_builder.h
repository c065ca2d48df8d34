#pragma once
// WorldBuilder: keeps the chunk meshes around the player built, a column of chunks at a time and
// one chunk at a time, meshed on a pool thread with its own buffers and uploaded on the main
// thread, and lets go of the meshes of columns the player has left far behind. It lives on the
// map's object and starts when it is first enabled (at game start).

#include <array>
#include <atomic>
#include <queue>

#include "engine/core/component.h"
#include "meshing/chunk_mesh_builder.h"
#include "world/chunk_grid.h"
#include "world/chunk_position.h"
#include "world/vector3i.h"

namespace voxisle {

class Chunk;

class WorldBuilder : public engine::Component {
public:
    bool runtime = true;  // build in the background; false builds every chunk at once at start
    // The side of the square of columns kept built around the player's column (odd: 3 is the
    // player's column and the eight round it).
    int viewColumns = 3;
    // Columns further than this many rings beyond the square (at the start of a pass) lose their
    // meshes and are built again when the player comes back; negative keeps every mesh.
    int releaseMargin = -1;

    // The main camera's chunk column, as (cx, 0, cz); the main camera must exist.
    static Vector3i GetCurrentChunkPos();
    // Empties `queue`, then fills it with the columns not yet taken of the square around `pos`,
    // nearest first (repeats included; they are skipped when taken).
    void GetClosestUnbuiltColumns(Vector3i pos, std::queue<ChunkPosition>& queue) const;
    // Drops the meshes of the taken columns more than the square's rings plus `releaseMargin`
    // away from `pos` (either axis) and marks them not taken; returns how many columns went.
    int ReleaseFarColumns(Vector3i pos);

    bool IsColumnTaken(int cx, int cz) const { return chunks2d[cx][cz]; }  // begun, maybe done
    bool IsBuilding() const { return inFlight; }  // a chunk is on a worker or awaits its upload
    // Blocks until no worker uses this builder's buffers (main thread). Whoever tears the map
    // down calls it first: the worker reads the map's chunks and catalogue until it is done.
    void WaitForWorker() const;

protected:
    void OnStart() override;
    // Waits for the worker; added after the map and its catalogue, it goes before them.
    void OnGone() override;

private:
    engine::Routine Building();  // the start routine
    engine::Routine BackgroundBuilding();
    engine::Routine BackgroundBuildColumn(int x, int z);
    engine::Routine ReturnFreedMemorySoon();
    engine::Routine BackgroundBuildChunk(Chunk& chunk);
    void BuildAll();
    void LogViewCompleteOnce();  // the first time the square around the player is all built

    // A column's flag is set the first time it is taken and never cleared.
    std::array<std::array<bool, ChunkGrid::Z_SIZE>, ChunkGrid::X_SIZE> chunks2d{};
    std::queue<ChunkPosition> columns;
    ChunkMeshBuilder builder;  // written by the worker while `building`, else main thread only
    // Cleared by the worker (release) once `builder` is complete; read with acquire.
    std::atomic<bool> building{false};
    bool failed = false;  // the worker's last build threw; published with `building`
    bool inFlight = false;
    double startTime = 0;  // real seconds at the start
    int chunksBuilt = 0;   // uploads of background builds
    bool viewCompleteLogged = false;
};

}  // namespace voxisle

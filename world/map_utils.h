#pragma once
// MapUtils: map-wide helpers of the store: the height of a column and the dirty marks that make
// chunk meshes rebuild after an edit.

#include "world/chunk_block_index.h"
#include "world/map.h"
#include "world/world_position.h"

namespace voxisle {

class MapUtils {
public:
    // World y of the highest non-empty cell of column (x, z), or -1; x and z must be in the world.
    static int GetMaxY(const Map& map, int x, int z);
    // From a cell with block y 31 down to y 0 of its chunk: the y of the first non-empty, or -1.
    static int GetMaxY(const Chunk& chunk, int index);
    // Marks the chunk holding the cell for a mesh rebuild; nothing outside or without a chunk.
    static void MarkBlockAsDirty(Map& map, int x, int y, int z);
    static void MarkBlockAsDirty(Map& map, Vector3i worldPos) {
        MarkBlockAsDirty(map, worldPos.x, worldPos.y, worldPos.z);
    }
    // Marks the chunk in the slot for new light colours; nothing when it does not exist.
    static void MarkChunkAsDirtyLight(Map& map, int chunkIndex);
    // The light or the openness of the cell changed: marks for new colours every chunk whose
    // faces sample it, its own and those across each face, edge and corner of its chunk that the
    // cell lies on (up to eight in all).
    static void MarkLightAsDirty(Map& map, ChunkBlockIndex index);
    static void MarkLightAsDirty(Map& map, Vector3i worldPos) {
        if (WorldPosition::Check(worldPos)) {
            MarkLightAsDirty(map, WorldPosition::ToChunkAndBlockIndex(worldPos));
        }
    }
};

}  // namespace voxisle

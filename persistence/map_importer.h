#pragma once
// MapImporter: reads the map file that MapExporter writes, translating every saved block id
// through the table the block-set file gave (BlockSetImporter::newIndices). The whole file is
// read and checked before any map changes, so a bad file leaves the map as it was.

#include <span>

#include "engine/io/binary_reader.h"
#include "persistence/map_snapshot.h"

namespace voxisle {

class Map;

class MapImporter {
public:
    static constexpr int VERSION = 1;

    // The whole file as chunks with translated ids. Throws std::runtime_error naming the
    // reader's source and the fault: another version, a negative chunk count or more records
    // than the grid holds, a truncated record, a position outside the chunk grid, two records
    // for one chunk, a saved id without a translation or translating beyond 255.
    static MapSnapshot ReadMap(engine::BinaryReader& reader, std::span<const int> newIndices);
    // The whole file into `map` through BlockSetImporter::newIndices; nothing is written into
    // the map unless all of it reads.
    static void ReadMap(engine::BinaryReader& reader, Map& map);
    // One record; `record` numbers it in messages.
    static ChunkCells ReadChunk(engine::BinaryReader& reader, std::span<const int> newIndices,
                                int record = 0);
    static void ReadChunk(engine::BinaryReader& reader, Map& map);  // one record into the map
};

}  // namespace voxisle

#pragma once
// MapExporter: writes the map file ("Map.bytes"): the version, the number of chunk records and
// one record per chunk holding a non-empty cell, in increasing chunk index: its grid position,
// its block ids and, when any cell has state bits, its data bytes. Little-endian, no padding.

#include "engine/io/binary_writer.h"
#include "persistence/map_snapshot.h"

namespace voxisle {

class Chunk;
class Map;

class MapExporter {
public:
    static constexpr int VERSION = 1;
    static constexpr int HEADER_SIZE = 8;               // version and chunk count
    static constexpr int RECORD_SIZE = 12 + 32768 + 1;  // a record without data bytes
    static constexpr int RECORD_WITH_DATA_SIZE = RECORD_SIZE + 32768;

    static void WriteMap(engine::BinaryWriter& writer, const Map& map);  // the whole file
    static void WriteMap(engine::BinaryWriter& writer, const MapSnapshot& snapshot);
    static std::size_t FileSize(const MapSnapshot& snapshot);  // the bytes WriteMap writes
    static bool IsChunkEmpty(const Chunk& chunk);  // every block id 0; data is not looked at
    static bool HasData(const Chunk& chunk);       // some cell has a non-zero data byte
    static void WriteChunk(engine::BinaryWriter& writer, const Chunk& chunk);  // one record
    static void WriteChunk(engine::BinaryWriter& writer, const ChunkCells& cells);
};

}  // namespace voxisle

/*
 * Turns a map into the bytes of its file, taking a snapshot first so that live maps and saved
 * copies share one writing path. FileSize must agree with WriteChunk to the byte, because the
 * packer declares the entry's size before the records are streamed.
 */
#include "persistence/map_exporter.h"

#include "world/chunk.h"
#include "world/map.h"

namespace voxisle {

void MapExporter::WriteMap(engine::BinaryWriter& writer, const Map& map) {
    WriteMap(writer, MapSnapshot::Take(map));
}

void MapExporter::WriteMap(engine::BinaryWriter& writer, const MapSnapshot& snapshot) {
    writer.WriteInt32(VERSION);
    writer.WriteInt32(static_cast<std::int32_t>(snapshot.chunks.size()));
    for (const ChunkCells& cells : snapshot.chunks) WriteChunk(writer, cells);
}

std::size_t MapExporter::FileSize(const MapSnapshot& snapshot) {
    std::size_t size = HEADER_SIZE;
    for (const ChunkCells& cells : snapshot.chunks) {
        // One chunk without data and one with give 8 + 32781 + 65549 = 98338 bytes.
        size += cells.HasData() ? RECORD_WITH_DATA_SIZE : RECORD_SIZE;
    }
    return size;
}

bool MapExporter::IsChunkEmpty(const Chunk& chunk) {
    for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) {
        if (!chunk.GetBlock(i).IsEmpty()) return false;
    }
    return true;
}

bool MapExporter::HasData(const Chunk& chunk) {
    for (int i = 0; i < Chunk::ARRAY_SIZE; ++i) {
        if (chunk.GetBlock(i).data != 0) return true;
    }
    return false;
}

void MapExporter::WriteChunk(engine::BinaryWriter& writer, const Chunk& chunk) {
    ChunkCells cells = ChunkCells::Of(chunk);
    // An empty chunk's record is still asked for here: its ids are all 0.
    if (cells.ids.empty()) cells.ids.assign(Chunk::ARRAY_SIZE, 0);
    WriteChunk(writer, cells);
}

void MapExporter::WriteChunk(engine::BinaryWriter& writer, const ChunkCells& cells) {
    writer.WriteInt32(cells.position.x);
    writer.WriteInt32(cells.position.y);
    writer.WriteInt32(cells.position.z);
    writer.WriteBytes(cells.ids);
    // The flag tells a reader whether data bytes follow; FileSize asks the same HasData, which
    // keeps size and content in step.
    writer.WriteBool(cells.HasData());
    if (cells.HasData()) writer.WriteBytes(cells.data);
}

}  // namespace voxisle

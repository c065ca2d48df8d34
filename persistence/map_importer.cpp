/*
 * Reads a map file into a MapSnapshot, checking the header, then each record's position,
 * uniqueness and block ids. The ids are translated while a record is read, so the snapshot already
 * holds the new ones. The overloads that take a Map use BlockSetImporter::newIndices, which must
 * have been filled from the same save's block-set file beforehand, and call ApplyTo only after
 * reading has succeeded.
 */
#include "persistence/map_importer.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <stdexcept>
#include <string>

#include "persistence/block_set_importer.h"
#include "persistence/map_exporter.h"
#include "world/chunk.h"
#include "world/chunk_grid.h"
#include "world/map.h"

namespace voxisle {

namespace {

[[noreturn]] void Fail(const engine::BinaryReader& reader, const std::string& what) {
    throw std::runtime_error(reader.SourceName() + ": " + what);
}

// Names a saved id that has no translation.
[[noreturn]] void FailTranslation(const engine::BinaryReader& reader, const std::string& where,
                                  std::span<const int> newIndices, int saved) {
    // Index 0 of the table is not a kind, so a table of 5 entries lists 4 kinds and a saved id of
    // 7 is reported against those 4. An id inside the table gets here because its new value does
    // not fit into a byte.
    if (saved >= static_cast<int>(newIndices.size())) {
        Fail(reader, where + ": saved block id " + std::to_string(saved) +
                         " has no translation (the block-set file lists " +
                         std::to_string(newIndices.empty() ? 0 : newIndices.size() - 1) +
                         " kinds)");
    }
    Fail(reader, where + ": saved block id " + std::to_string(saved) + " translates to " +
                     std::to_string(newIndices[saved]) + ", beyond the one-byte ids");
}

}  // namespace

MapSnapshot MapImporter::ReadMap(engine::BinaryReader& reader, std::span<const int> newIndices) {
    const std::int32_t version = reader.ReadInt32();
    if (version != VERSION) {
        Fail(reader, "map file version " + std::to_string(version) + ", expected " +
                         std::to_string(VERSION));
    }
    const std::int32_t count = reader.ReadInt32();
    if (count < 0 || count > ChunkGrid::ARRAY_SIZE) {
        Fail(reader, "chunk count " + std::to_string(count) + " outside 0 ... " +
                         std::to_string(ChunkGrid::ARRAY_SIZE));
    }
    // Done before the reserve below, so a false count fails early: 3 records need at least 3 *
    // 32781 = 98343 bytes. This is a lower bound, since records with data bytes are longer, and it
    // is skipped when the reader cannot tell how much is left.
    if (auto left = reader.Remaining();
        left && *left < static_cast<std::uint64_t>(count) * MapExporter::RECORD_SIZE) {
        Fail(reader,
             std::to_string(count) + " chunk records need at least " +
                 std::to_string(static_cast<std::uint64_t>(count) * MapExporter::RECORD_SIZE) +
                 " bytes; " + std::to_string(*left) + " are left");
    }
    MapSnapshot snapshot;
    snapshot.chunks.reserve(static_cast<std::size_t>(count));
    std::bitset<ChunkGrid::ARRAY_SIZE> seen;
    for (int record = 0; record < count; ++record) {
        ChunkCells cells = ReadChunk(reader, newIndices, record);
        const int index = cells.position.ToIndex();
        // A repeated chunk would otherwise appear twice in the snapshot, with two sets of cells
        // for one place.
        if (seen[index]) {
            Fail(reader, "record " + std::to_string(record) + " repeats chunk " +
                             cells.position.ToString());
        }
        seen[index] = true;
        snapshot.chunks.push_back(std::move(cells));
    }
    return snapshot;
}

void MapImporter::ReadMap(engine::BinaryReader& reader, Map& map) {
    ReadMap(reader, BlockSetImporter::newIndices).ApplyTo(map);
}

ChunkCells MapImporter::ReadChunk(engine::BinaryReader& reader, std::span<const int> newIndices,
                                  int record) {
    const std::string where = "chunk record " + std::to_string(record);
    const std::int32_t x = reader.ReadInt32();
    const std::int32_t y = reader.ReadInt32();
    const std::int32_t z = reader.ReadInt32();
    // The full values: truncated to a byte, x = 256 would land on chunk 0.
    if (!ChunkPosition::Check(x, y, z)) {
        Fail(reader, where + " has position (" + std::to_string(x) + " " + std::to_string(y) + " " +
                         std::to_string(z) + ") outside the chunk grid");
    }
    ChunkCells cells{ChunkPosition(x, y, z), reader.ReadBytes(Chunk::ARRAY_SIZE), {}};
    // Most saves keep their ids: when the table is the identity up to a bound on the saved ids
    // (their bits ORed, eight at a time), there is nothing to translate.
    std::uint64_t bits = 0;
    // Steps of 8 need an id count divisible by 8, which 32768 is. memcpy reads the word without
    // any demand on the alignment of the bytes.
    for (std::size_t i = 0; i < cells.ids.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, cells.ids.data() + i, 8);
        bits |= word;
    }
    std::uint8_t bound = 0;
    // Folds the eight byte lanes into one. The OR is at least as large as the largest id but may
    // exceed it: ids 5 and 10 give 15, so entries 0 to 15 are compared. Too high a bound merely
    // sends the record through the translation below, with the same result.
    for (int shift = 0; shift < 64; shift += 8) bound |= static_cast<std::uint8_t>(bits >> shift);
    bool identity = bound < newIndices.size();
    // The counter is wider than a byte, so the loop also ends when the bound is 255.
    for (std::size_t id = 0; identity && id <= bound; ++id) {
        identity = newIndices[id] == static_cast<int>(id);
    }
    if (!identity) {
        // One load per cell: the new id in the low byte, a mark for "no translation" above it.
        std::array<std::uint16_t, 256> entry{};
        for (int id = 0; id < 256; ++id) {
            const int value = id < static_cast<int>(newIndices.size()) ? newIndices[id] : -1;
            // With the table {0, 2, 1}, id 1 becomes 2 and id 2 becomes 1, while ids from 3 on get
            // 0x100. Valid values stay below 0x100, so that bit alone tells the two apart.
            entry[id] = value < 0 || value > 255 ? 0x100 : static_cast<std::uint16_t>(value);
        }
        std::uint16_t marks = 0;
        // ORing the entries finds a missing translation without a branch per cell; the ids are
        // searched again only to name the culprit. A bad table entry that no cell uses does no
        // harm.
        for (std::uint8_t id : cells.ids) marks |= entry[id];
        if ((marks & 0x100) != 0) {
            for (std::uint8_t id : cells.ids) {
                if ((entry[id] & 0x100) != 0) FailTranslation(reader, where, newIndices, id);
            }
        }
        // Each cell is looked up once from its old id, so swapped ids come out right even though
        // the array is changed in place.
        for (std::uint8_t& id : cells.ids) id = static_cast<std::uint8_t>(entry[id]);
    }
    // The state bytes are taken as they are; without them cells.data stays empty.
    if (reader.ReadBool()) cells.data = reader.ReadBytes(Chunk::ARRAY_SIZE);
    return cells;
}

// The record is read into a snapshot of its own first, so a fault in it throws before the map is
// touched.
void MapImporter::ReadChunk(engine::BinaryReader& reader, Map& map) {
    MapSnapshot one;
    one.chunks.push_back(ReadChunk(reader, BlockSetImporter::newIndices));
    one.ApplyTo(map);
}

}  // namespace voxisle

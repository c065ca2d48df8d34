/*
 * Compares the bytes written for a map with files laid out by hand. Each case sets a few cells in
 * a fresh world, writes the map to memory and builds the expected chunk records from one id byte
 * per cell, plus one data byte per cell where a chunk holds data. Together the cases fix the
 * record sizes, the cell and chunk order, and which chunks are left out.
 */
#include "persistence/map_exporter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "persistence/map_file_bytes.h"
#include "support/test_world.h"

namespace voxisle::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const Map& map) {
    std::ostringstream out(std::ios::binary);
    engine::BinaryWriter writer(out);
    MapExporter::WriteMap(writer, map);
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

// Fills a whole chunk's bytes with one value, then overrides the listed (block index, value)
// cells. It serves for data bytes as well as ids.
Bytes Ids(std::uint8_t fill, std::vector<std::pair<int, std::uint8_t>> cells = {}) {
    Bytes ids(Chunk::ARRAY_SIZE, fill);
    for (auto [index, id] : cells) ids[index] = id;
    return ids;
}

// Two four-byte integers: the version and a record count of 0.
TEST(MapExporterTest, AMapWithoutChunksIsEightBytes) {
    TestWorld world;
    EXPECT_EQ(Written(*world.map), MapFileBytes().Int(1).Int(0).bytes);
}

TEST(MapExporterTest, AChunkWithoutDataIsOneShortRecord) {
    TestWorld world;
    // Cell (1, 2, 3) of chunk (2, 1, 0): block index 2 + 32 * 1 + 1024 * 3.
    world.map->SetBlock(64 + 1, 32 + 2, 3, DataBlock(&world.glass));
    const Bytes bytes = Written(*world.map);
    ASSERT_EQ(bytes.size(), 8u + MapExporter::RECORD_SIZE);
    // Three four-byte coordinates, 32768 id bytes and the one-byte data flag: 12 + 32768 + 1.
    EXPECT_EQ(MapExporter::RECORD_SIZE, 32781);
    const int glass = world.glass.blockID;
    EXPECT_EQ(bytes, MapFileBytes()
                         .Int(1)
                         .Int(1)
                         .Record(2, 1, 0, Ids(0, {{2 + 32 * 1 + 1024 * 3, glass}}))
                         .bytes);
}

TEST(MapExporterTest, ADoorBitAddsTheDataBytes) {
    TestWorld world;
    DataBlock door(&world.stone);
    // The argument is a mask and not a bit number: setting 4 gives the data value 4, as the
    // expected bytes show.
    door.SetBit(4, true);
    world.map->SetBlock(0, 0, 0, door);
    world.map->SetBlock(1, 0, 0, DataBlock(&world.stone));
    const Bytes bytes = Written(*world.map);
    ASSERT_EQ(bytes.size(), 8u + MapExporter::RECORD_WITH_DATA_SIZE);
    // The short record of 32781 bytes plus 32768 data bytes. One cell with data makes the whole
    // chunk carry them, so the plain stone at index 32 gets a 0.
    EXPECT_EQ(MapExporter::RECORD_WITH_DATA_SIZE, 65549);
    const int stone = world.stone.blockID;
    EXPECT_EQ(bytes, MapFileBytes()
                         .Int(1)
                         .Int(1)
                         .Record(0, 0, 0, Ids(0, {{0, stone}, {32, stone}}), true, Ids(0, {{0, 4}}))
                         .bytes);
}

TEST(MapExporterTest, RecordsFollowTheChunkIndexAndEmptyChunksAreDropped) {
    TestWorld world;
    // The chunk with the higher index is filled first, so writing chunks in the order they were
    // made would fail.
    world.map->SetBlock(32, 0, 0, DataBlock(&world.stone));  // chunk (1, 0, 0), index 8
    world.map->SetBlock(0, 32, 0, DataBlock(&world.water));  // chunk (0, 1, 0), index 1
    // Id 0 with data 3 is still an empty block: its chunk counts as empty and is dropped, data and
    // all, so the record count is 2 while three chunks exist.
    DataBlock emptyWithData(0, 3);
    world.map->SetBlock(0, 0, 32, emptyWithData);  // chunk (0, 0, 1): exists, holds no block
    ASSERT_NE(world.map->GetChunk(0, 0, 1), nullptr);
    EXPECT_TRUE(MapExporter::IsChunkEmpty(*world.map->GetChunk(0, 0, 1)));
    EXPECT_TRUE(MapExporter::HasData(*world.map->GetChunk(0, 0, 1)));

    const Bytes bytes = Written(*world.map);
    EXPECT_EQ(bytes, MapFileBytes()
                         .Int(1)
                         .Int(2)
                         .Record(0, 1, 0, Ids(0, {{0, world.water.blockID}}))
                         .Record(1, 0, 0, Ids(0, {{0, world.stone.blockID}}))
                         .bytes);
}

TEST(MapExporterTest, WriteChunkWritesOneRecordEvenForAnEmptyChunk) {
    TestWorld world;
    // Storing an empty block is enough to create the chunk that is dereferenced below. Called
    // directly, WriteChunk neither skips an empty chunk nor writes the version and count.
    world.map->SetBlock(0, 0, 0, DataBlock());
    std::ostringstream out(std::ios::binary);
    engine::BinaryWriter writer(out);
    MapExporter::WriteChunk(writer, *world.map->GetChunk(0, 0, 0));
    EXPECT_EQ(out.str(), MapFileBytes().Record(0, 0, 0, Ids(0)).Text());
}

}  // namespace
}  // namespace voxisle::test

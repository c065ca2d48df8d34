/*
 * Checks reading a saved map, both into a snapshot and straight into a live map. Saved block ids
 * pass through a translation table, which the snapshot form takes as an argument and the live form
 * finds in the static BlockSetImporter::newIndices, so a test must set that before it reads into a
 * map. Good files are checked cell by cell. Damaged ones must raise an error naming the file and
 * the cause, and leave the map as it was.
 */
#include "persistence/map_importer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/block_set_importer.h"
#include "persistence/map_exporter.h"
#include "persistence/map_file_bytes.h"
#include "support/test_world.h"

namespace voxisle::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A table that leaves ids unchanged; count includes id 0, so Identity(5) covers ids 0 to 4.
std::vector<int> Identity(int count) {
    std::vector<int> table(static_cast<std::size_t>(count));
    std::iota(table.begin(), table.end(), 0);
    return table;
}

// Reads into a snapshot, without a map and without the shared table.
MapSnapshot Read(const std::string& bytes, const std::vector<int>& table) {
    std::istringstream in(bytes, std::ios::binary);
    engine::BinaryReader reader(in, "Map.bytes");
    return MapImporter::ReadMap(reader, table);
}

Bytes Ids(std::uint8_t fill) { return Bytes(Chunk::ARRAY_SIZE, fill); }

TEST(MapImporterTest, ACellOfEveryKindAndDataRoundTrips) {
    TestWorld world;
    DataBlock turned(&world.lamp, BlockDirection::Left);
    world.map->SetBlock(5, 40, 700, turned);
    // The far corner of the world, in chunk (31, 7, 31), the last of a grid of 32 by 8 by 32. The
    // three cells lie in three different chunks, hence the count of 3 at the end.
    world.map->SetBlock(1023, 255, 1023, DataBlock(&world.water));
    world.map->SetBlock(0, 0, 0, DataBlock(&world.stone));
    std::ostringstream out(std::ios::binary);
    engine::BinaryWriter writer(out);
    MapExporter::WriteMap(writer, *world.map);

    // With the chunks gone, whatever the checks find afterwards must have come from the file.
    world.map->DropChunks();
    std::istringstream in(out.str(), std::ios::binary);
    engine::BinaryReader reader(in, "Map.bytes");
    BlockSetImporter::newIndices = Identity(5);
    MapImporter::ReadMap(reader, *world.map);

    EXPECT_EQ(world.map->GetBlock(5, 40, 700), turned);
    EXPECT_EQ(world.map->GetBlock(1023, 255, 1023), DataBlock(&world.water));
    EXPECT_EQ(world.map->GetBlock(0, 0, 0), DataBlock(&world.stone));
    // A neighbour that was never set, in a chunk that was saved: it must come back empty.
    EXPECT_EQ(world.map->GetBlock(1, 0, 0), DataBlock());
    int chunks = 0;
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) chunks += world.map->GetChunk(i) != nullptr;
    EXPECT_EQ(chunks, 3);
}

TEST(MapImporterTest, SavedIdsAreTranslatedAndMissingKindsReadEmpty) {
    // Saved id 3 fills the chunk except for cell 1, whose kind is gone, and cell 2, which was
    // empty. Both of these must read as 0, by way of the table's entries 2 and 0.
    Bytes ids = Ids(3);
    ids[1] = 2;
    ids[2] = 0;
    const std::string file = MapFileBytes().Int(1).Int(1).Record(4, 5, 6, ids).Text();
    // Saved id 3 is now 7; the kind saved as 2 is gone.
    const MapSnapshot snapshot = Read(file, {0, 1, 0, 7});
    ASSERT_EQ(snapshot.chunks.size(), 1u);
    EXPECT_EQ(snapshot.chunks[0].position, ChunkPosition(4, 5, 6));
    EXPECT_EQ(snapshot.chunks[0].ids[0], 7);
    EXPECT_EQ(snapshot.chunks[0].ids[1], 0);
    EXPECT_EQ(snapshot.chunks[0].ids[2], 0);
    // The last cell shows that the translation runs through the whole array.
    EXPECT_EQ(snapshot.chunks[0].ids[Chunk::ARRAY_SIZE - 1], 7);
    EXPECT_FALSE(snapshot.chunks[0].HasData());
}

TEST(MapImporterTest, AChunkWithoutDataBytesHasItsOldDataZeroed) {
    TestWorld world;
    DataBlock door(&world.stone);
    door.SetBit(4, true);
    world.map->SetBlock(0, 0, 0, door);
    // The record lands on a chunk that already exists and has its data flag at 0. If the reader
    // merely skipped the absent data, the door's old bit would stay on the stone that is read in.
    std::istringstream in(MapFileBytes().Int(1).Int(1).Record(0, 0, 0, Ids(1)).Text(),
                          std::ios::binary);
    engine::BinaryReader reader(in, "Map.bytes");
    BlockSetImporter::newIndices = Identity(5);
    MapImporter::ReadMap(reader, *world.map);
    EXPECT_EQ(world.map->GetBlock(0, 0, 0), DataBlock(1, 0));
}

struct FaultCase {
    const char* name;
    std::string file;
    const char* message;  // a part of the error
};

TEST(MapImporterTest, EveryFaultFailsTheWholeReadWithItsReason) {
    const Bytes ones = Ids(1);
    const std::string record = MapFileBytes().Record(0, 0, 0, ones).Text();
    // The grid has 8192 chunks, so 8193 records is one too many. "Truncated data" keeps the 8
    // header bytes and the 32780 bytes of position and ids, then replaces the flag with 1 and
    // supplies only 100 of the 32768 data bytes. "Count beyond the bytes" announces two records
    // and holds one.
    const std::vector<FaultCase> cases = {
        {"another version", MapFileBytes().Int(2).Int(0).Text(), "version 2"},
        {"empty file", "", "end of stream"},
        {"negative count", MapFileBytes().Int(1).Int(-1).Text(), "chunk count -1"},
        {"more records than the grid", MapFileBytes().Int(1).Int(8193).Text(), "chunk count 8193"},
        {"count beyond the bytes", MapFileBytes().Int(1).Int(2).Text() + record,
         "2 chunk records need"},
        {"truncated ids", (MapFileBytes().Int(1).Int(1).Text() + record).substr(0, 5000),
         "need at least"},
        {"truncated data",
         MapFileBytes().Int(1).Int(1).Record(0, 0, 0, ones).Text().substr(0, 8 + 32780) + "\x01" +
             std::string(100, '\0'),
         "bytes left"},
        {"x = 256 would wrap to chunk 0",
         MapFileBytes().Int(1).Int(1).Record(256, 0, 0, ones).Text(),
         "(256 0 0) outside the chunk grid"},
        {"x = 40 lies beyond the grid", MapFileBytes().Int(1).Int(1).Record(40, 0, 0, ones).Text(),
         "(40 0 0) outside"},
        {"y = 8", MapFileBytes().Int(1).Int(1).Record(0, 8, 0, ones).Text(), "(0 8 0) outside"},
        {"negative z", MapFileBytes().Int(1).Int(1).Record(0, 0, -1, ones).Text(),
         "(0 0 -1) outside"},
        {"two records for one chunk",
         MapFileBytes().Int(1).Int(2).Record(3, 1, 3, ones).Record(3, 1, 3, ones).Text(),
         "repeats chunk"},
        {"an id without a translation", MapFileBytes().Int(1).Int(1).Record(0, 0, 0, Ids(9)).Text(),
         "saved block id 9 has no"},
        {"a translation beyond one byte",
         MapFileBytes().Int(1).Int(1).Record(0, 0, 0, Ids(2)).Text(), "translates to 300"},
    };
    // Id 2 translates to 300, which does not fit the byte a cell's id is stored in, and id 9 lies
    // past the end of the table. The other cases use id 1, which is valid, so that their own fault
    // is the one reported.
    const std::vector<int> table = {0, 1, 300};
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        // This cell lies in chunk (0, 0, 0), the target of several of the faulty records. A read
        // that wrote before it had checked everything would replace the glass with id 1.
        world.map->SetBlock(10, 10, 10, DataBlock(&world.glass));
        std::istringstream in(c.file, std::ios::binary);
        engine::BinaryReader reader(in, "Map.bytes");
        BlockSetImporter::newIndices = table;
        try {
            MapImporter::ReadMap(reader, *world.map);
            ADD_FAILURE() << "read without error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Map.bytes"), std::string::npos);
        }
        // Nothing was written: the map holds its one cell.
        EXPECT_EQ(world.map->GetBlock(10, 10, 10), DataBlock(&world.glass));
        // Counting chunks catches a partial read elsewhere: with two records for chunk (3, 1, 3),
        // storing the first before rejecting the second would leave two chunks.
        int chunks = 0;
        for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) chunks += world.map->GetChunk(i) != nullptr;
        EXPECT_EQ(chunks, 1);
    }
}

TEST(MapImporterTest, ANonZeroHasDataByteReadsAsTrue) {
    Bytes data(Chunk::ARRAY_SIZE, 0);
    data[7] = 2;
    MapFileBytes file;
    // The record is put together field by field because the Record helper writes only 0 or 1 as
    // its flag. A reader that compared the flag with 1 would miss the data after 0xFF and lose the
    // value in cell 7.
    file.Int(1).Int(1).Int(0).Int(0).Int(0).Append(Ids(1)).Byte(0xFF).Append(data);
    const MapSnapshot snapshot = Read(file.Text(), Identity(2));
    ASSERT_TRUE(snapshot.chunks[0].HasData());
    EXPECT_EQ(snapshot.chunks[0].data[7], 2);
}

}  // namespace
}  // namespace voxisle::test

/*
 * Checks the saved block-set list in both directions: the exact bytes written for a list of sets,
 * and the table from saved block ids to present ones that reading such a file yields. One helper
 * turns sets into an in-memory file, another reads a file against the shipped sets a case
 * supplies. The table lands in the static BlockSetImporter::newIndices, which outlives a test, so
 * the failure cases that check it fill it first and then expect it empty. Expected bytes and
 * damaged files are laid out by hand, so a mistake shared by writer and reader would still show.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "blocks/cube_family_block.h"
#include "engine/core/log.h"
#include "persistence/block_set_exporter.h"
#include "persistence/block_set_importer.h"
#include "persistence/map_file_bytes.h"
#include "support/shipped_kinds.h"
#include "support/test_world.h"

namespace voxisle::test {
namespace {

using Kind = TestKind<Block>;

std::string Written(const std::vector<BlockSet*>& sets) {
    std::ostringstream out(std::ios::binary);
    engine::BinaryWriter writer(out);
    BlockSetExporter::WriteBlockSet(writer, sets);
    return out.str();
}

// The sets are the return value, while the id table is a side effect left in
// BlockSetImporter::newIndices. The name given to the reader is the one the fault cases look for
// in the error text.
std::vector<BlockSet*> Read(const std::string& file, const BlockSetImporter::ShippedSets& shipped) {
    std::istringstream in(file, std::ios::binary);
    engine::BinaryReader reader(in, "BlockSet.bytes");
    return BlockSetImporter::ReadBlockSet(reader, shipped);
}

// The kinds the cases use, by name; a set lists some of them.
struct Kinds {
    // Sets are built from the addresses of these members, so a test declares its Kinds before its
    // sets and the kinds outlive them.
    Kind dirt{"Dirt", false}, grass{"Grass", false}, water{"Water", true}, sand{"Sand", false};
    Kind rock{"Rock", false}, brick{"Brick", false};
};

// The layout is version 1, the number of sets, then for each set its name, its kind count and a
// class name and kind name per kind. No id is stored: it follows from a kind's place in the list,
// so the order is part of the format.
TEST(BlockSetFileTest, OneSetIsWrittenAsNamesInOrder) {
    Kinds k;
    BlockSet nature("Nature", {&k.dirt, &k.grass, &k.water});
    const std::string expected = MapFileBytes()
                                     .Int(1)
                                     .Int(1)
                                     .String("Nature")
                                     .Int(3)
                                     .String("TestKind<voxisle::Block>")
                                     .String("Dirt")
                                     .String("TestKind<voxisle::Block>")
                                     .String("Grass")
                                     .String("TestKind<voxisle::Block>")
                                     .String("Water")
                                     .Text();
    EXPECT_EQ(Written({&nature}), expected);
}

// The class is written without its namespace, though a template argument keeps its own, as in
// "TestKind<voxisle::Block>".
TEST(BlockSetFileTest, TheClassNameIsTheKindsOwnClass) {
    CubeBlock cube;
    EXPECT_EQ(BlockSetExporter::ClassName(cube), "CubeBlock");
}

TEST(BlockSetFileTest, AMissingKindIsWrittenEmptySoLaterKindsKeepTheirIds) {
    Kinds k;
    // The null slot still counts as one of the three kinds and is written as two empty strings.
    // Leaving it out would move Water from saved id 3 to 2, and maps saved with id 3 would no
    // longer find it.
    BlockSet saved("Nature", {&k.dirt, nullptr, &k.water});
    const std::string file = Written({&saved});
    EXPECT_EQ(file, MapFileBytes()
                        .Int(1)
                        .Int(1)
                        .String("Nature")
                        .Int(3)
                        .String("TestKind<voxisle::Block>")
                        .String("Dirt")
                        .String("")
                        .String("")
                        .String("TestKind<voxisle::Block>")
                        .String("Water")
                        .Text());
    BlockSet shipped("Nature", {&k.dirt, &k.grass, &k.water});
    Read(file, {{"Nature", &shipped}});
    // The position is the saved id and the value the present one: the empty slot 2 becomes 0, the
    // empty block, although Grass now holds that place.
    EXPECT_EQ(BlockSetImporter::newIndices, (std::vector<int>{0, 1, 0, 3}));
}

struct TranslationCase {
    const char* name;
    std::vector<std::vector<Block*>> shippedNow;  // sets "A" and, if given, "B"
    // Entry 0 stands for the empty block and stays 0; saved kinds follow from 1, counted on across
    // the sets.
    std::vector<int> expected;
};

TEST(BlockSetFileTest, SavedIdsFollowTheirKindsIntoTheShippedSets) {
    Kinds k;
    // Saved: A = Dirt, Grass, Water; B = Rock, Brick.
    BlockSet savedA("A", {&k.dirt, &k.grass, &k.water});
    BlockSet savedB("B", {&k.rock, &k.brick});
    const std::string file = Written({&savedA, &savedB});
    Kind lowerRock{"rock", false};
    Kind renamedGrass{"Lawn", false};
    // In "reordered and grown" Grass is now 1, Dirt 2, Water 3, Sand 4, Rock 5 and Brick 6, so
    // saved Dirt (1) gives 2 and saved Rock (4) gives 5. In "shrunk" and "renamed" the kind saved
    // as 2 has no match and gives 0. "Other case" shows that kind names match whatever their case.
    const std::vector<TranslationCase> cases = {
        {"the same", {{&k.dirt, &k.grass, &k.water}, {&k.rock, &k.brick}}, {0, 1, 2, 3, 4, 5}},
        {"reordered and grown",
         {{&k.grass, &k.dirt, &k.water, &k.sand}, {&k.rock, &k.brick}},
         {0, 2, 1, 3, 5, 6}},
        {"shrunk", {{&k.dirt, &k.water}, {&k.brick, &k.rock}}, {0, 1, 0, 2, 4, 3}},
        {"renamed", {{&k.dirt, &renamedGrass, &k.water}, {&k.rock, &k.brick}}, {0, 1, 0, 3, 4, 5}},
        {"other case", {{&k.dirt, &k.grass, &k.water}, {&lowerRock, &k.brick}}, {0, 1, 2, 3, 4, 5}},
    };
    for (const TranslationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both entries of shippedNow are read here, so a case has to list both sets.
        BlockSet a("A", c.shippedNow[0]), b("B", c.shippedNow[1]);
        const std::vector<BlockSet*> sets = Read(file, {{"A", &a}, {"B", &b}});
        EXPECT_EQ(sets, (std::vector<BlockSet*>{&a, &b}));
        EXPECT_EQ(BlockSetImporter::newIndices, c.expected);
    }
}

TEST(BlockSetFileTest, AnUnshippedSetIsLoggedAndFailsTheRead) {
    Kinds k;
    BlockSet saved("Gone", {&k.dirt});
    BlockSet other("Nature", {&k.dirt});
    // A leftover table, so that the last check proves the failed read cleared it rather than
    // finding it empty from the start.
    BlockSetImporter::newIndices = {0, 1};
    engine::Log::Capture capture;
    EXPECT_THROW(Read(Written({&saved}), {{"Nature", &other}}), std::runtime_error);
    EXPECT_TRUE(capture.Contains("Error: BlockSet Gone is not found."));
    EXPECT_TRUE(BlockSetImporter::newIndices.empty()) << "a failed read left a table";
}

// Only the first letter differs and the kind is the same, so the set name alone makes the read
// fail. Kind names are more lenient, as the "other case" translation shows.
TEST(BlockSetFileTest, SetNamesAreMatchedExactly) {
    Kinds k;
    BlockSet saved("nature", {&k.dirt});
    BlockSet shipped("Nature", {&k.dirt});
    EXPECT_THROW(Read(Written({&saved}), {{"Nature", &shipped}}), std::runtime_error);
}

struct FaultCase {
    const char* name;
    std::string file;
    const char* message;
};

TEST(BlockSetFileTest, EveryFaultFailsTheReadWithItsReason) {
    Kinds k;
    BlockSet shipped("A", {&k.dirt, &k.grass});
    // Two sets of 200 kinds stay below 255 each but make 400 together, more than a one-byte block
    // id can tell apart. The file lists no saved kinds for them, so the shipped kinds alone must
    // trigger that fault.
    std::vector<Block*> many(200, &k.dirt);
    BlockSet big1("Big1", many), big2("Big2", many);
    const BlockSetImporter::ShippedSets sets = {{"A", &shipped}, {"Big1", &big1}, {"Big2", &big2}};
    // The length prefix FF FF 7F decodes, seven bits at a time, to 2097151 with only ten bytes
    // behind it. The "truncated" file ends after a class name, where the kind name should follow.
    const std::vector<FaultCase> cases = {
        {"another version", MapFileBytes().Int(2).Int(0).Text(), "version 2"},
        {"truncated", MapFileBytes().Int(1).Int(1).String("A").Int(1).String("C").Text(),
         "end of stream"},
        {"negative set count", MapFileBytes().Int(1).Int(-5).Text(), "negative block-set count"},
        {"set count beyond the bytes", MapFileBytes().Int(1).Int(1000000000).Text(),
         "needs more than"},
        {"kind count beyond the bytes",
         MapFileBytes().Int(1).Int(1).String("A").Int(2000000000).Text(), "needs more than"},
        {"a string longer than the file",
         MapFileBytes().Int(1).Int(1).Byte(0xFF).Byte(0xFF).Byte(0x7F).Repeat(0, 10).Text(),
         "bytes left"},
        {"a set listed twice",
         MapFileBytes().Int(1).Int(2).String("A").Int(0).String("A").Int(0).Text(), "listed twice"},
        {"ids beyond one byte",
         MapFileBytes().Int(1).Int(2).String("Big1").Int(0).String("Big2").Int(0).Text(),
         "more than 255 kinds"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, since the case before has left the table empty.
        BlockSetImporter::newIndices = {0, 1};
        try {
            Read(c.file, sets);
            ADD_FAILURE() << "read without error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("BlockSet.bytes"), std::string::npos);
        }
        EXPECT_TRUE(BlockSetImporter::newIndices.empty());
    }
}

// Equal sizes rule out extra sets, at() throws for a missing one, and comparing pointers shows
// that the map refers to the library's own sets and not to copies.
TEST(BlockSetFileTest, GetAllBlockSetFindsEveryShippedSetByName) {
    const AssetLibrary& library = ShippedAssets();
    const BlockSetImporter::ShippedSets sets = BlockSetImporter::GetAllBlockSet(library);
    ASSERT_EQ(sets.size(), library.BlockSetNames().size());
    for (const std::string& name : library.BlockSetNames()) {
        EXPECT_EQ(sets.at(name), library.FindBlockSet(name));
    }
}

}  // namespace
}  // namespace voxisle::test

/*
 * Checks which cells of a chunk are handed to their kinds, in what order and with what arguments.
 * A recording kind stands in for real blocks: it stores each call and adds one topology record, so
 * visits can be counted without any geometry. The tests cover storage order, the skipping of
 * enclosed cells, also across chunk borders, and the reuse of the shared builder.
 */
#include "meshing/chunk_builder.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_world.h"
#include "world/world_position.h"

namespace voxisle {
namespace {

// A kind that notes every cell it is asked to build and marks the builder's topology with it.
class RecordingKind : public test::TestKind<Block> {
public:
    struct Call {
        DataBlock cell;
        BlockPosition pos;
        int index;
        const Chunk* chunk;
    };
    // Mutable because Build is const, yet has to note its calls.
    mutable std::vector<Call> calls;

    RecordingKind() : TestKind("Recorder", false) {}
    void Build(ChunkMeshBuilder& builder, DataBlock cell, BlockPosition pos,
               int index) const override {
        calls.push_back({cell, pos, index, builder.chunk});
        // A record with no vertices, enough to show whether results of an earlier build survive.
        builder.topology.emplace_back(pos, BlockTopologyType::Vertex, 0);
    }
};

TEST(ChunkBuilderTest, VisitsOnlyNonEmptyCellsInStorageOrder) {
    test::TestWorld world;
    RecordingKind recorder;
    BlockSet set("Recording", {&recorder});
    MapManager::instance()->SetBlockSet({&world.blockSet, &set});

    Chunk* chunk = world.map->GetChunkInstance(ChunkPosition(1, 0, 0));
    chunk->SetBlock(2, 3, 4, DataBlock(&recorder, BlockDirection::Left));
    chunk->SetBlock(0, 0, 5, DataBlock(&recorder));   // z is outermost: after (2, 3, 4)
    chunk->SetBlock(1, 31, 0, DataBlock(&recorder));  // the first in storage order

    ChunkMeshBuilder builder;
    builder.topology.emplace_back(BlockPosition(9, 9, 9),
                                  CubeSide::Top);  // left from a former build
    ChunkBuilder::BuildChunk(builder, *chunk);

    ASSERT_EQ(recorder.calls.size(), 3u);
    EXPECT_EQ(recorder.calls[0].pos, BlockPosition(1, 31, 0));
    // The index is z * 1024 + x * 32 + y, so y runs fastest: 0 + 32 + 31 = 63 here, and 4096 + 64
    // + 3 = 4163 for the next cell.
    EXPECT_EQ(recorder.calls[0].index, 63);
    EXPECT_EQ(recorder.calls[1].pos, BlockPosition(2, 3, 4));
    EXPECT_EQ(recorder.calls[1].index, 4163);
    EXPECT_EQ(recorder.calls[1].cell, DataBlock(&recorder, BlockDirection::Left));
    EXPECT_EQ(recorder.calls[2].index, 5 * 1024);
    for (const auto& call : recorder.calls) EXPECT_EQ(call.chunk, chunk);
    // One record per visited cell; the stale one would have made it 4.
    EXPECT_EQ(builder.topology.size(), 3u);  // the builder was cleared first
}

// The same, for a kind that draws nothing once all six neighbours are opaque.
class HideableRecordingKind : public RecordingKind {
public:
    bool IsHiddenWhenEnclosed() const override { return true; }
};

TEST(ChunkBuilderTest, SkipsOnlyHideableCellsWhoseSixNeighboursAreOpaque) {
    struct Case {
        const char* what;
        Vector3i cell;  // world position, in chunk (1 0 1) or (1 1 1)
        bool hideable;
        Vector3i opening;  // offset of the one see-through neighbour; (0 0 0) for none
        bool visited;
    };
    // A cell at 32 or 63 sits on a chunk border, so its neighbour at 31 or 64 must be read from
    // the next chunk. The cell at y 0 has nothing beneath it, and its expected skip means that the
    // world's floor counts as closed.
    const Case cases[] = {
        {"enclosed", {40, 40, 40}, true, {0, 0, 0}, false},
        {"enclosed, not hideable", {40, 40, 40}, false, {0, 0, 0}, true},
        {"glass above", {40, 40, 40}, true, {0, 1, 0}, true},
        {"glass across the -x face of the chunk", {32, 40, 40}, true, {-1, 0, 0}, true},
        {"glass across the +z face of the chunk", {40, 40, 63}, true, {0, 0, 1}, true},
        {"glass across the bottom of the chunk", {40, 32, 40}, true, {0, -1, 0}, true},
        {"enclosed across the chunk's faces", {32, 63, 63}, true, {0, 0, 0}, false},
        {"on the world's floor", {40, 0, 40}, true, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld world;
        RecordingKind plain;
        HideableRecordingKind hideable;
        BlockSet set("Recording", {&plain, &hideable});
        MapManager::instance()->SetBlockSet({&world.blockSet, &set});
        // The cast gives both branches the same type, so the reference binds to the kind itself; a
        // copy would not see the recorded calls.
        const RecordingKind& kind = c.hideable ? static_cast<RecordingKind&>(hideable) : plain;
        // All six sides are closed with stone first, and the opening then replaces one of them, so
        // the order matters.
        for (Vector3i d : Vector3i::directions) world.map->SetBlock(c.cell + d, &world.stone);
        if (c.opening != Vector3i()) world.map->SetBlock(c.cell + c.opening, &world.glass);
        world.map->SetBlock(c.cell, &kind);

        ChunkMeshBuilder builder;
        // The stones in this chunk are built too, but only the recording kind counts its calls.
        ChunkBuilder::BuildChunk(builder,
                                 *world.map->GetChunk(WorldPosition::ToChunkIndex(c.cell)));
        EXPECT_EQ(kind.calls.size(), c.visited ? 1u : 0u);
    }
}

// The overload without a builder argument returns a reference to one shared builder, so its
// contents last only until the next build. The size for the first chunk is therefore checked
// before the second chunk is built.
TEST(ChunkBuilderTest, SharedBuilderIsReusedAcrossChunks) {
    test::TestWorld world;
    RecordingKind recorder;
    BlockSet set("Recording", {&recorder});
    MapManager::instance()->SetBlockSet({&set});
    Chunk* a = world.map->GetChunkInstance(0);
    Chunk* b = world.map->GetChunkInstance(1);
    a->SetBlock(0, DataBlock(&recorder));

    ChunkMeshBuilder& first = ChunkBuilder::BuildChunk(*a);
    EXPECT_EQ(first.topology.size(), 1u);
    ChunkMeshBuilder& second = ChunkBuilder::BuildChunk(*b);
    EXPECT_EQ(&first, &second);
    // Chunk b holds no blocks, so anything found here would be left over from a.
    EXPECT_TRUE(second.topology.empty());
    EXPECT_EQ(second.chunk, b);
}

}  // namespace
}  // namespace voxisle

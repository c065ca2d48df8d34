/*
 * These tests hold the conversions between world cells, chunk and block positions and their packed
 * indices to values worked out by hand. One table of cells is crossed with one table of steps, so
 * each step is tried from each cell, including those where it changes chunk or leaves the map. The
 * remaining tests cover range checks, wrapping of narrow components and the text forms.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "world/block_index.h"
#include "world/block_position.h"
#include "world/chunk_block_index.h"
#include "world/chunk_index.h"
#include "world/chunk_position.h"
#include "world/vector3i.h"
#include "world/world_position.h"

namespace voxisle {

// Googletest finds this through argument-dependent lookup, which searches the namespace of
// ChunkBlockIndex but not an unnamed namespace inside it, so it has to stay out here.
static void PrintTo(ChunkBlockIndex index, std::ostream* os) {
    *os << "(" << index.chunk << ", " << index.block << ")";
}

namespace {

// A step that leaves the map yields this pair, with both halves at -1 rather than just one.
const ChunkBlockIndex OFF_MAP{-1, -1};

// Cells at the corners of the map and on chunk borders of every axis, with their packed indices
// worked out by hand: chunk y + 8x + 256z, block y + 32x + 1024z.
struct CellCase {
    Vector3i world;
    int chunk;
    int block;
};
// Cell (500, 100, 700) lies in chunk (15, 3, 21) at block (20, 4, 28): the chunk index is 3 + 8 *
// 15 + 256 * 21 and the block index 4 + 32 * 20 + 1024 * 28.
const CellCase CELLS[] = {
    {{0, 0, 0}, 0, 0},
    {{3, 7, 31}, 0, 7 + 96 + 31744},
    {{33, 64, 2}, 2 + 8, 0 + 32 + 2048},
    {{31, 32, 0}, 1, 992},
    {{32, 31, 63}, 8 + 256, 31 + 31744},
    {{1023, 0, 0}, 248, 992},
    {{0, 255, 0}, 7, 31},
    {{0, 0, 1023}, 7936, 31744},
    {{1023, 255, 1023}, 8191, 32767},
    {{500, 100, 700}, 3 + 120 + 5376, 4 + 640 + 28672},
};

// Each step paired with its offset; the expected neighbour comes from packing world + offset.
struct StepCase {
    const char* name;
    Vector3i offset;
    ChunkBlockIndex (*fromPair)(int, int);
    ChunkBlockIndex (*fromIndex)(ChunkBlockIndex);
};
// Both columns name the same overloaded function; the type of the member being filled picks the
// overload taking two ints or the one taking a pair.
const StepCase STEPS[] = {
    {"AddX", Vector3i::right, &ChunkBlockIndex::AddX, &ChunkBlockIndex::AddX},
    {"SubX", Vector3i::left, &ChunkBlockIndex::SubX, &ChunkBlockIndex::SubX},
    {"AddY", Vector3i::up, &ChunkBlockIndex::AddY, &ChunkBlockIndex::AddY},
    {"SubY", Vector3i::down, &ChunkBlockIndex::SubY, &ChunkBlockIndex::SubY},
    {"AddZ", Vector3i::forward, &ChunkBlockIndex::AddZ, &ChunkBlockIndex::AddZ},
    {"SubZ", Vector3i::back, &ChunkBlockIndex::SubZ, &ChunkBlockIndex::SubZ},
};

TEST(Coordinates, PackingsRoundTripAndStepsCrossChunkBorders) {
    for (const CellCase& c : CELLS) {
        SCOPED_TRACE(c.world.ToString());
        const Vector3i w = c.world;
        const ChunkBlockIndex packed{c.chunk, c.block};

        EXPECT_EQ(WorldPosition::ToChunkAndBlockIndex(w), packed);
        EXPECT_EQ(WorldPosition::ToChunkAndBlockIndex(w.x, w.y, w.z), packed);
        EXPECT_EQ(WorldPosition::ToChunkPosition(w).ToIndex(), c.chunk);
        EXPECT_EQ(WorldPosition::ToBlockPosition(w).ToIndex(), c.block);
        EXPECT_EQ(WorldPosition::ToWorldPosition(ChunkIndex::ToPosition(c.chunk),
                                                 BlockIndex::ToPosition(c.block)),
                  w);

        EXPECT_EQ(packed.GetWorldY(), w.y);
        // Neither half can be -1 for a cell on the map, so an output left unwritten shows up in
        // the checks below.
        int chunkY = -1, blockY = -1;
        WorldPosition::ToChunkAndBlockY(w.y, chunkY, blockY);
        EXPECT_EQ(chunkY, w.y / 32);
        EXPECT_EQ(WorldPosition::ToWorldY(chunkY, blockY), w.y);

        // Taking an index apart into its column and its height and joining them again must lose
        // nothing.
        EXPECT_EQ(BlockIndex::ToXYZ(BlockIndex::ToXZ(c.block), BlockIndex::GetY(c.block)), c.block);
        EXPECT_EQ(ChunkIndex::ToXYZ(ChunkIndex::ToXZ(c.chunk), ChunkIndex::GetY(c.chunk)), c.chunk);

        for (const StepCase& s : STEPS) {
            SCOPED_TRACE(s.name);
            const Vector3i next = w + s.offset;
            // From (31, 32, 0), AddX reaches (32, 32, 0): the chunk goes from 1 to 9 and the block
            // from 992 back to 0. From x = 1023 the same step leaves the map and OFF_MAP is
            // expected.
            const ChunkBlockIndex expected =
                WorldPosition::Check(next) ? WorldPosition::ToChunkAndBlockIndex(next) : OFF_MAP;
            EXPECT_EQ(s.fromPair(c.chunk, c.block), expected);
            EXPECT_EQ(s.fromIndex(packed), expected);
        }
    }
}

TEST(Coordinates, StepsFromOffTheMapStayOffIt) {
    for (const StepCase& s : STEPS) {
        SCOPED_TRACE(s.name);
        // A second step must not bring an invalid pair back onto the map, so steps can be chained
        // and checked once at the end.
        EXPECT_FALSE(s.fromIndex(OFF_MAP).Check());
    }
    EXPECT_EQ(ChunkBlockIndex::AddX(OFF_MAP), OFF_MAP);
}

TEST(Coordinates, RangeChecksRejectEveryOutsideValue) {
    struct Case {
        Vector3i v;
        bool world, chunk, block;
    };
    // The same three numbers are judged as a world cell, a chunk position and a block position.
    // The limits differ: y = 8 is too high for a chunk but fine for a block, and y = 31 is the
    // last block height.
    const Case cases[] = {
        {{0, 0, 0}, true, true, true},       {{31, 7, 31}, true, true, true},
        {{31, 31, 31}, true, false, true},   {{32, 0, 0}, true, false, false},
        {{0, 8, 0}, true, false, true},      {{0, 0, 32}, true, false, false},
        {{-1, 0, 0}, false, false, false},   {{0, -1, 0}, false, false, false},
        {{0, 0, -1}, false, false, false},   {{1023, 255, 1023}, true, false, false},
        {{1024, 0, 0}, false, false, false}, {{0, 256, 0}, false, false, false},
        {{0, 0, 1024}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.ToString());
        EXPECT_EQ(WorldPosition::Check(c.v), c.world);
        EXPECT_EQ(WorldPosition::Check(c.v.x, c.v.y, c.v.z), c.world);
        EXPECT_EQ(ChunkPosition::Check(c.v.x, c.v.y, c.v.z), c.chunk);
        EXPECT_EQ(BlockPosition::Check(c.v.x, c.v.y, c.v.z), c.block);
    }
}

TEST(Coordinates, PositionsWrapAtEightBits) {
    // Components are signed eight-bit values, so 127 + 1 becomes -128, which the range check then
    // rejects.
    const BlockPosition wrapped = BlockPosition(127, 0, 0) + Vector3i::right;
    EXPECT_EQ(wrapped.x, -128);
    EXPECT_FALSE(wrapped.Check());
    EXPECT_FALSE((BlockPosition::zero - Vector3i::up).Check());
    // Constructor arguments wrap the same way: 200 - 256 = -56, and 256 becomes 0.
    EXPECT_EQ(BlockPosition(200, 256, -1), BlockPosition(-56, 0, -1));
    // Arithmetic does not clamp to the valid range: chunk y = 8 is stored as it is, although only
    // 0 ... 7 exist.
    EXPECT_EQ(ChunkPosition(3, 7, 1) + Vector3i::up, ChunkPosition(3, 8, 1));
    EXPECT_EQ(static_cast<Vector3i>(BlockPosition(-5, 1, 31)), Vector3i(-5, 1, 31));
    EXPECT_EQ(static_cast<Vector3i>(ChunkPosition(-5, 7, 31)), Vector3i(-5, 7, 31));
}

TEST(Coordinates, TextFormsWriteComponentsInOrder) {
    // The text runs x, y, z although y takes the lowest bits of the index. The width given to
    // ToBinary is a minimum: 5 at width 1 still prints all three digits, and 0 at width 0 prints
    // one.
    const std::pair<std::string, std::string> cases[] = {
        {BlockIndex::ToString(32767), "BlockIndex: (11111 11111 11111)"},
        {BlockIndex::ToString(BlockPosition::ToIndex(3, 7, 17)), "BlockIndex: (00011 00111 10001)"},
        {ChunkIndex::ToString(0), "ChunkIndex: (00000 000 00000)"},
        {ChunkIndex::ToString(ChunkPosition::ToIndex(1, 6, 16)), "ChunkIndex: (00001 110 10000)"},
        {BlockIndex::ToBinary(5, 1), "101"},
        {BlockIndex::ToBinary(0, 0), "0"},
        {BlockPosition(3, -7, 31).ToString(), "BlockPosition: (3 -7 31)"},
        {ChunkPosition(1, 2, 3).ToString(), "ChunkPosition: (1 2 3)"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace voxisle

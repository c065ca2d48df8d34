// A chunk keeps, on every write, each column's light masks and the count and columns of its
// glowing cells. Whatever the writes, and after the catalogue changed under the cells, what it
// keeps must be what its cells say, read the slow way through the kinds.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "support/test_world.h"
#include "world/block_index.h"
#include "world/chunk.h"

namespace voxisle {
namespace {

struct KeptWorld {
    test::TestWorld world;
    test::TestKind<FluidBlock> tar{"Tar", false};  // a fluid that stops light: not dim
    BlockSet set{"Kept", {&world.stone, &world.glass, &world.water, &world.lamp, &tar}};
    std::vector<DataBlock> kinds;  // empty, then every kind
    Chunk& chunk = *world.map->GetChunkInstance(ChunkPosition(3, 1, 4));

    KeptWorld() {
        world.map->Object().Find<MapManager>()->SetBlockSet({&set});
        kinds = {DataBlock(),
                 DataBlock(&world.stone),
                 DataBlock(&world.glass),
                 DataBlock(&world.water),
                 DataBlock(&world.lamp),
                 DataBlock(&tar)};
    }
};

void ExpectKeptAsCells(const Chunk& chunk) {
    int glowing = 0;
    const Chunk::LightMasks& kept = chunk.GetLightMasks();
    const Chunk::GlowColumns& glowColumns = chunk.GetGlowColumns();
    for (int column = 0; column < Chunk::X_SIZE * Chunk::Z_SIZE; ++column) {
        ColumnLight cells;
        bool glows = false;
        for (int y = 0; y < Chunk::Y_SIZE; ++y) {
            const DataBlock cell = chunk.GetBlock(BlockIndex::ToXYZ(column, y));
            const std::uint32_t bit = 1u << y;
            if (cell.GetOpaque() != 1) cells.stops |= bit;
            if (cell.IsFluid()) cells.fluid |= bit;
            if (cell.GetOpaque() == 2) cells.dim |= bit;
            if (cell.GetGlow() > 0) ++glowing, glows = true;
        }
        const ColumnLight& masks = kept[static_cast<std::size_t>(column)];
        ASSERT_EQ(masks, cells) << "column " << column << ": stops " << masks.stops << " fluid "
                                << masks.fluid << " dim " << masks.dim << ", the cells say "
                                << cells.stops << " " << cells.fluid << " " << cells.dim;
        if (glows) {
            EXPECT_NE(glowColumns[static_cast<std::size_t>(column >> 5)] >> (column & 31) & 1, 0u)
                << "column " << column << " glows unmarked";
        }
    }
    EXPECT_EQ(chunk.GlowingCells(), glowing);
}

TEST(ChunkKeptLightTest, WritesKeepTheMasksAndTheGlowOfTheCells) {
    struct Case {
        const char* what;
        int runs;         // writes of a run up a column among the writes, out of 4
        int lampColumns;  // columns (of the first 8) a lamp is written into before
    };
    const Case cases[] = {
        {"single cells", 0, 0},
        {"runs", 4, 0},
        {"runs over columns that held a lamp", 4, 8},
        {"cells and runs mixed", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptWorld w;
        for (int column = 0; column < c.lampColumns; ++column) {
            w.chunk.SetBlock(BlockIndex::ToXYZ(column, 7), w.kinds[4]);
        }
        std::mt19937 rng(17);
        // Mostly few columns, so that cells are written over again and again.
        const auto column = [&] { return static_cast<int>(rng() % 40); };
        const auto kind = [&] { return w.kinds[rng() % w.kinds.size()]; };
        for (int write = 0; write < 6000; ++write) {
            if (static_cast<int>(rng() % 4) < c.runs) {
                const int y = static_cast<int>(rng() % Chunk::Y_SIZE);
                const int length = static_cast<int>(rng() % (Chunk::Y_SIZE - y + 1));
                std::vector<DataBlock> cells(static_cast<std::size_t>(length));
                for (DataBlock& cell : cells) cell = rng() % 3 == 0 ? DataBlock() : kind();
                w.chunk.SetRun(BlockIndex::ToXYZ(column(), y), cells);
            } else {
                w.chunk.SetBlock(BlockIndex::ToXYZ(column(), static_cast<int>(rng() % 32)), kind());
            }
            if (write % 1500 == 0) ExpectKeptAsCells(w.chunk);
        }
        ExpectKeptAsCells(w.chunk);
    }
}

// Installing the kinds again in another order gives the cells' ids other kinds.
TEST(ChunkKeptLightTest, AfterTheCatalogueChangedTheChunkKeepsWhatTheNewKindsSay) {
    KeptWorld w;
    for (int column = 0; column < 64; ++column) {
        for (int y = 0; y < Chunk::Y_SIZE; ++y) {
            w.chunk.SetBlock(BlockIndex::ToXYZ(column, y), w.kinds[(column + y) % w.kinds.size()]);
        }
    }
    ExpectKeptAsCells(w.chunk);
    BlockSet turned{"Turned",
                    {&w.tar, &w.world.lamp, &w.world.stone, &w.world.water, &w.world.glass}};
    w.world.map->Object().Find<MapManager>()->SetBlockSet({&turned});
    ExpectKeptAsCells(w.chunk);
    w.chunk.SetBlock(BlockIndex::ToXYZ(3, 3), DataBlock(&w.world.lamp));  // and writes go on
    ExpectKeptAsCells(w.chunk);
}

}  // namespace
}  // namespace voxisle

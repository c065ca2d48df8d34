// Every kind the game ships, meshed from its real asset data: in a chunk on its own, buried in
// opaque rock, among see-through glass, and as an inventory preview.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "blocks/door_block.h"
#include "blocks/prop_block.h"
#include "engine/render/material.h"
#include "meshing/chunk_builder.h"
#include "meshing/packed_faces.h"
#include "support/mesh_checks.h"
#include "support/shipped_kinds.h"
#include "support/test_world.h"
#include "world/map_manager.h"
#include "world/world_position.h"

namespace voxisle {
namespace {

// Inside chunk (1, 1, 1), away from the world's floor and the chunk's borders.
constexpr Vector3i AT{40, 40, 40};

// Props are scene objects of their own: no chunk geometry and no preview mesh.
bool DrawsNothing(const Block* kind) { return dynamic_cast<const PropBlock*>(kind) != nullptr; }

std::size_t TriangleIndices(const ChunkMeshBuilder& builder) {
    std::size_t count = 0;
    for (const MeshStream<int>& list : builder.indices) count += list.size();
    return count;
}

class ShippedKindsBuildTest : public testing::Test {
protected:
    test::TestWorld world;
    std::vector<Block*> kinds = test::ShippedKinds();
    Block* rock = nullptr;
    Block* glass = nullptr;
    Block* water = nullptr;
    ChunkMeshBuilder builder;

    void SetUp() override {
        test::InstallShippedKinds();
        ASSERT_EQ(MapManager::blocks.size(), kinds.size() + 1);
        rock = MapManager::FindBlock("Rock");
        glass = MapManager::FindBlock("Glass");
        water = MapManager::FindBlock("Water");
        ASSERT_NE(rock, nullptr);
        ASSERT_NE(glass, nullptr);
        ASSERT_NE(water, nullptr);
        ASSERT_FALSE(DataBlock(rock).IsAlpha());
        ASSERT_TRUE(DataBlock(glass).IsAlpha());
        ASSERT_TRUE(DataBlock(water).IsAlpha());
    }

    // Places the kind as a player would and returns the cells it took: a door is placed as its
    // main (lower) part, which draws it, under its upper part.
    std::vector<Vector3i> Place(Block* kind) {
        if (dynamic_cast<DoorBlock*>(kind) != nullptr) {
            world.map->SetBlock(AT, DataBlock(kind, std::uint8_t{DoorBlock::MAIN_PART_MASK}));
            world.map->SetBlock(AT + Vector3i::up, DataBlock(kind));
            return {AT, AT + Vector3i::up};
        }
        world.map->SetBlock(AT, kind->Create(BlockDirection::Forward));
        return {AT};
    }

    // Fills every cell next to the placed ones, leaving those.
    void Surround(const std::vector<Vector3i>& cells, Block* with) {
        for (const Vector3i cell : cells) {
            for (const Vector3i step : Vector3i::directions) {
                const Vector3i next = cell + step;
                if (std::find(cells.begin(), cells.end(), next) == cells.end()) {
                    world.map->SetBlock(next, with);
                }
            }
        }
    }

    // Meshes the chunk of AT and checks the buffers any chunk mesh must hold.
    void BuildChunk() {
        ChunkBuilder::BuildChunk(builder, *world.map->GetChunk(WorldPosition::ToChunkIndex(AT)));
        EXPECT_TRUE(test::BuffersInStep(builder, MapManager::materials.size()));
        std::vector<std::size_t> recordOfVertex;
        EXPECT_TRUE(test::TopologyCoversVertices(builder, recordOfVertex));
    }

    // Topology records not made by cells of `other`: the placed kind's share of the mesh.
    std::size_t RecordsNotFrom(const Block* other) const {
        const Vector3i chunkOrigin = AT - Vector3i(WorldPosition::ToBlockPosition(AT));
        return static_cast<std::size_t>(std::count_if(
            builder.topology.begin(), builder.topology.end(), [&](const BlockTopology& record) {
                return world.map->GetBlock(chunkOrigin + Vector3i(record.pos)).GetBlock() != other;
            }));
    }

    void ClearAround() {
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 2; ++y)
                for (int z = -1; z <= 1; ++z)
                    world.map->SetBlock(AT + Vector3i(x, y, z), DataBlock());
    }
};

TEST_F(ShippedKindsBuildTest, EveryKindDrawsInAChunkAloneAndAmongSeeThroughCells) {
    for (Block* kind : kinds) {
        SCOPED_TRACE(kind->name);
        const std::vector<Vector3i> cells = Place(kind);
        BuildChunk();
        if (DrawsNothing(kind)) {
            EXPECT_TRUE(builder.vertices.empty());
            EXPECT_TRUE(builder.topology.empty());
        } else {
            EXPECT_FALSE(builder.vertices.empty());
            EXPECT_GT(TriangleIndices(builder), 0u);
        }
        // See-through neighbours (glass, or water around glass itself, to tell the two apart)
        // leave the kind visible.
        Block* around = kind == glass ? water : glass;
        Surround(cells, around);
        BuildChunk();
        EXPECT_EQ(RecordsNotFrom(around) > 0, !DrawsNothing(kind));
        ClearAround();
    }
}

TEST_F(ShippedKindsBuildTest, OnlyCubesAndGroundVanishWhenBuriedInRock) {
    for (Block* kind : kinds) {
        SCOPED_TRACE(kind->name);
        const std::vector<Vector3i> cells = Place(kind);
        Surround(cells, rock);
        BuildChunk();
        // The rock itself still draws its outer sides; only the buried kind's share counts.
        EXPECT_EQ(RecordsNotFrom(rock) > 0, !DrawsNothing(kind) && !test::IsCubeLike(kind));
        ClearAround();
    }
}

TEST_F(ShippedKindsBuildTest, EveryPreviewHasGeometryWhoseMaterialsResolve) {
    for (Block* kind : kinds) {
        SCOPED_TRACE(kind->name);
        const ChunkMeshBuilder preview = kind->Build();
        EXPECT_EQ(preview.chunk, nullptr);
        const std::vector<engine::Material*> table = MapManager::GetMaterials(*kind);
        ASSERT_TRUE(test::BuffersInStep(preview, table.size()));
        if (DrawsNothing(kind)) {
            EXPECT_TRUE(preview.vertices.empty());
            continue;
        }
        EXPECT_FALSE(preview.vertices.empty());
        EXPECT_GT(TriangleIndices(preview), 0u);

        // One material per used list, each the material of one of the kind's own faces: a
        // preview drawn with another kind's material would show the wrong picture.
        std::vector<const engine::Material*> own;
        for (const FaceField& field : kind->GetFaceFields()) {
            if (field.face->has_value()) own.push_back((*field.face)->material);
        }
        const std::vector<engine::Material*> resolved = preview.GetMaterials(table);
        const auto used = std::count_if(preview.indices.begin(), preview.indices.end(),
                                        [](const MeshStream<int>& list) { return !list.empty(); });
        EXPECT_EQ(resolved.size(), static_cast<std::size_t>(used));
        for (const engine::Material* material : resolved) {
            EXPECT_NE(material, nullptr);
            EXPECT_NE(std::find(own.begin(), own.end(), material), own.end());
        }
    }
}

// Blended faces are drawn in the order they were written, so the mesh must keep them in the
// order of their cells, however the builder groups the others. Half the cells of the chunk and
// of the layers around it hold any shipped kind with any data bits.
TEST_F(ShippedKindsBuildTest, BlendedFacesKeepTheOrderOfTheirCells) {
    std::mt19937 rng(11);
    const auto count = static_cast<unsigned>(kinds.size());
    for (int z = 31; z <= 64; ++z) {
        for (int y = 31; y <= 64; ++y) {
            for (int x = 31; x <= 64; ++x) {
                if (rng() % 2 == 0) continue;
                const DataBlock cell(static_cast<int>(1 + rng() % count),
                                     static_cast<std::uint8_t>(rng()));
                world.map->GetChunkInstance(WorldPosition::ToChunkIndex(x, y, z))
                    ->SetBlock(WorldPosition::ToBlockIndex(x, y, z), cell);
            }
        }
    }
    const Chunk& chunk = *world.map->GetChunk(ChunkPosition::ToIndex(1, 1, 1));
    std::size_t blendedFaces = 0;
    // Each list in order: every cell's block index at least the one before.
    const auto inCellOrder = [](const std::vector<int>& cells) {
        return std::is_sorted(cells.begin(), cells.end());
    };
    for (const FaceFormat format : {FaceFormat::General, FaceFormat::Packed}) {
        ChunkMeshBuilder built(format);
        ChunkBuilder::BuildChunk(built, chunk);
        std::vector<std::size_t> recordOfVertex;
        ASSERT_TRUE(test::TopologyCoversVertices(built, recordOfVertex));
        for (std::size_t m = 0; m < MapManager::materials.size(); ++m) {
            if (!MapManager::materials[m]->Mode().blended) continue;
            SCOPED_TRACE(MapManager::materials[m]->name);
            std::vector<int> triangles, quads;
            const MeshStream<int>& list = built.indices[m];
            for (std::size_t t = 0; t < list.size(); t += 3) {
                const auto vertex = static_cast<std::size_t>(list[t]);
                triangles.push_back(built.topology[recordOfVertex[vertex]].pos.ToIndex());
            }
            for (const engine::PackedQuad& quad : built.quads[m]) {
                quads.push_back(PackedFaces::CellOf(quad.Vertex(0)).ToIndex());
            }
            EXPECT_TRUE(inCellOrder(triangles));
            EXPECT_TRUE(inCellOrder(quads));
            blendedFaces += triangles.size() + quads.size();
        }
    }
    EXPECT_GT(blendedFaces, 1000u);
}

}  // namespace
}  // namespace voxisle

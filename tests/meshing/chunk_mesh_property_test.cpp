// Random chunks of every shipped kind, meshed whole: whatever the cells, the buffers must be fit
// for upload and lighting, every triangle must face the way its normals say, and a cube must draw
// exactly the sides whose neighbour (in the next chunk, or none) lets sight through.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/geometric.hpp>
#include <random>
#include <string>
#include <vector>

#include "blocks/door_block.h"
#include "blocks/ground_block.h"
#include "meshing/chunk_builder.h"
#include "support/mesh_checks.h"
#include "support/shipped_kinds.h"
#include "support/test_world.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

using engine::Vector3;

constexpr int SEEDS = 20;

// Written out here rather than taken from the builders, so a wrong table there shows.
struct Side {
    Vector3i step;  // to the neighbour across the side
    const char* name;
};
const std::array<Side, 6> SIDES = {{{{0, 0, 1}, "front"},
                                    {{0, 0, -1}, "back"},
                                    {{1, 0, 0}, "right"},
                                    {{-1, 0, 0}, "left"},
                                    {{0, 1, 0}, "top"},
                                    {{0, -1, 0}, "bottom"}}};
constexpr int BOTTOM = 5;

Vector3 ToVector(Vector3i v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

class RandomCells {
public:
    RandomCells(unsigned seed, std::vector<Block*> shipped)
        : rng(seed), kinds(std::move(shipped)) {}

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

    DataBlock Cell(double density) {
        if (!Chance(density)) return {};
        Block* kind = kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(rng)];
        // Doors keep their part, open state and hand in bits 2-4; the other kinds read at most
        // a direction, which undirected ones must ignore.
        const unsigned bits = dynamic_cast<DoorBlock*>(kind) != nullptr ? 31u : 3u;
        return DataBlock(kind, static_cast<std::uint8_t>(rng() & bits));
    }

private:
    std::mt19937 rng;
    std::vector<Block*> kinds;
};

std::string Where(BlockPosition pos) { return pos.ToString(); }

testing::AssertionResult RecordsNameTheirCells(const ChunkMeshBuilder& builder,
                                               const Chunk& chunk) {
    std::size_t first = 0;
    for (std::size_t r = 0; r < builder.topology.size(); ++r) {
        const BlockTopology& record = builder.topology[r];
        const std::size_t count = test::VerticesOf(record);
        const bool wing = record.type == BlockTopologyType::Vertex && count == 4;
        if (wing) {
            // A ground wing is lit by the cell above its block, so its record names that cell:
            // y 32 above the top layer, which the light code reads in the chunk above.
            const BlockPosition below = record.pos - Vector3i::up;
            if (!below.Check() || record.pos.y < 1 || record.pos.y > 32 ||
                dynamic_cast<const GroundBlock*>(chunk.GetBlock(below).GetBlock()) == nullptr) {
                return testing::AssertionFailure()
                       << "wing record " << r << " at " << Where(record.pos)
                       << " is not above a ground block";
            }
        } else if (!record.pos.Check() || chunk.GetBlock(record.pos).IsEmpty()) {
            return testing::AssertionFailure()
                   << "record " << r << " names " << Where(record.pos) << ", not a filled cell";
        }
        // A face hugs its cell; any other shape stays within a cell's reach of it (a door is two
        // cells tall, a wing hangs out a third of a cell).
        const float x = record.pos.x, y = record.pos.y, z = record.pos.z;
        const float below = test::IsFaceRecord(record) ? -0.01f : -1.01f;
        const float above = test::IsFaceRecord(record) ? 1.01f : 2.01f;
        for (std::size_t v = first; v < first + count; ++v) {
            const Vector3& p = builder.vertices[v];
            if (std::min({p.x - x, p.y - y, p.z - z}) < below ||
                std::max({p.x - x, p.y - y, p.z - z}) > above) {
                return testing::AssertionFailure() << "vertex " << v << " lies away from the cell "
                                                   << Where(record.pos) << " of record " << r;
            }
        }
        first += count;
    }
    return testing::AssertionSuccess();
}

// Every triangle lies within one shape and is wound to face where that shape's normals point
// (the renderer draws front sides only); a face record is one quad of two such triangles facing
// out of its side.
testing::AssertionResult TrianglesFaceOutwards(const ChunkMeshBuilder& builder,
                                               const std::vector<std::size_t>& recordOfVertex) {
    std::vector<int> trianglesOf(builder.topology.size(), 0);
    for (std::size_t id = 0; id < builder.indices.size(); ++id) {
        const MeshStream<int>& list = builder.indices[id];
        for (std::size_t t = 0; t + 2 < list.size(); t += 3) {
            const auto a = static_cast<std::size_t>(list[t]),
                       b = static_cast<std::size_t>(list[t + 1]),
                       c = static_cast<std::size_t>(list[t + 2]);
            const std::size_t r = recordOfVertex[a];
            if (recordOfVertex[b] != r || recordOfVertex[c] != r) {
                return testing::AssertionFailure() << "triangle " << a << " " << b << " " << c
                                                   << " of material " << id << " spans records";
            }
            const BlockTopology& record = builder.topology[r];
            const Vector3 facing = glm::cross(builder.vertices[b] - builder.vertices[a],
                                              builder.vertices[c] - builder.vertices[a]);
            const Vector3 expected =
                test::IsFaceRecord(record)
                    ? ToVector(SIDES[static_cast<std::size_t>(record.type)].step)
                    : builder.normals[a] + builder.normals[b] + builder.normals[c];
            if (glm::dot(facing, expected) <= 0) {
                return testing::AssertionFailure()
                       << "triangle " << a << " " << b << " " << c << " of record " << r << " at "
                       << Where(record.pos) << " (type " << static_cast<int>(record.type)
                       << ") faces away from its normal";
            }
            ++trianglesOf[r];
        }
    }
    std::size_t first = 0;
    for (std::size_t r = 0; r < builder.topology.size(); ++r) {
        const BlockTopology& record = builder.topology[r];
        if (test::IsFaceRecord(record)) {
            // Every face the shipped kinds draw has a material, so none is invisible.
            if (trianglesOf[r] != 2) {
                return testing::AssertionFailure()
                       << "face record " << r << " at " << Where(record.pos) << " has "
                       << trianglesOf[r] << " triangles";
            }
            const Vector3 normal = ToVector(SIDES[static_cast<std::size_t>(record.type)].step);
            for (std::size_t v = first; v < first + 4; ++v) {
                if (builder.normals[v] != normal) {
                    return testing::AssertionFailure()
                           << "face record " << r << " at " << Where(record.pos)
                           << " has a normal off its side";
                }
            }
        }
        first += test::VerticesOf(record);
    }
    return testing::AssertionSuccess();
}

// Reads neighbours through the map by world position, not through the chunk's own getters.
testing::AssertionResult CubesDrawExactlyTheirVisibleSides(const ChunkMeshBuilder& builder,
                                                           const Chunk& chunk, const Map& map) {
    std::vector<std::uint8_t> drawn(Chunk::ARRAY_SIZE, 0);
    for (const BlockTopology& record : builder.topology) {
        if (!test::IsFaceRecord(record) || !test::IsCubeLike(chunk.GetBlock(record.pos).GetBlock()))
            continue;
        const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(record.type));
        std::uint8_t& sides = drawn[static_cast<std::size_t>(record.pos.ToIndex())];
        if ((sides & bit) != 0) {
            return testing::AssertionFailure()
                   << "a side of " << Where(record.pos) << " is drawn twice";
        }
        sides = static_cast<std::uint8_t>(sides | bit);
    }
    const Vector3i origin{chunk.position.x * 32, chunk.position.y * 32, chunk.position.z * 32};
    for (int index = 0; index < Chunk::ARRAY_SIZE; ++index) {
        const DataBlock cell = chunk.GetBlock(index);
        if (!test::IsCubeLike(cell.GetBlock())) continue;
        const BlockPosition pos = BlockIndex::ToPosition(index);
        const Vector3i world = origin + Vector3i(pos);
        for (std::size_t s = 0; s < SIDES.size(); ++s) {
            const DataBlock across = map.GetBlock(world + SIDES[s].step);
            const bool visible = across.IsAlpha() && !(s == BOTTOM && world.y == 0);
            const bool isDrawn = (drawn[static_cast<std::size_t>(index)] >> s & 1u) != 0;
            if (visible != isDrawn) {
                return testing::AssertionFailure()
                       << cell.ToString() << " at " << Where(pos) << " of chunk y "
                       << static_cast<int>(chunk.position.y) << (isDrawn ? " draws" : " hides")
                       << " its " << SIDES[s].name << " side against " << across.ToString();
            }
        }
    }
    return testing::AssertionSuccess();
}

TEST(ChunkMeshProperty, RandomChunksOfShippedKindsMeshConsistently) {
    const std::vector<Block*> kinds = test::ShippedKinds();
    ChunkMeshBuilder builder;  // reused, as the chunk builder's own is: nothing may carry over
    for (unsigned seed = 1; seed <= SEEDS; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::TestWorld world;
        test::InstallShippedKinds();
        ASSERT_EQ(MapManager::blocks.size(), kinds.size() + 1);
        RandomCells random(seed, kinds);
        const double density = 0.1 + 0.15 * static_cast<double>(seed % 5);
        // Even seeds mesh a chunk on the world's floor, odd ones the chunk above it.
        const ChunkPosition at(1, static_cast<int>(seed % 2), 1);
        const Vector3i origin{at.x * 32, at.y * 32, at.z * 32};

        // A slab of 6 layers against one end of one axis: over the seeds every border is filled,
        // while a Debug build meshes a fifth of a chunk per seed.
        const int axis = static_cast<int>(seed % 3);
        const int slabStart = (seed / 3) % 2 == 0 ? 0 : 26;
        Chunk* chunk = world.map->GetChunkInstance(at);
        for (int index = 0; index < Chunk::ARRAY_SIZE; ++index) {
            const Vector3i cell(BlockIndex::ToPosition(index));
            const int layer = axis == 0 ? cell.x : axis == 1 ? cell.y : cell.z;
            if (layer >= slabStart && layer < slabStart + 6) {
                chunk->SetBlock(index, random.Cell(density));
            }
        }
        // Only the layer of a neighbour that touches this chunk is read while meshing it; a
        // neighbour left out stays missing and must read as empty.
        for (const Side& side : SIDES) {
            const Vector3i next = origin + side.step * 32;
            if (!WorldPosition::Check(next) || !random.Chance(0.75)) continue;
            for (int a = 0; a < 32; ++a) {
                for (int b = 0; b < 32; ++b) {
                    Vector3i cell = side.step.x != 0   ? Vector3i(side.step.x > 0 ? 32 : -1, a, b)
                                    : side.step.y != 0 ? Vector3i(a, side.step.y > 0 ? 32 : -1, b)
                                                       : Vector3i(a, b, side.step.z > 0 ? 32 : -1);
                    world.map->SetBlock(origin + cell, random.Cell(density));
                }
            }
        }

        ChunkBuilder::BuildChunk(builder, *chunk);
        ASSERT_FALSE(builder.vertices.empty());
        ASSERT_TRUE(test::BuffersInStep(builder, MapManager::materials.size()));
        std::vector<std::size_t> recordOfVertex;
        ASSERT_TRUE(test::TopologyCoversVertices(builder, recordOfVertex));
        EXPECT_TRUE(RecordsNameTheirCells(builder, *chunk));
        EXPECT_TRUE(TrianglesFaceOutwards(builder, recordOfVertex));
        EXPECT_TRUE(CubesDrawExactlyTheirVisibleSides(builder, *chunk, *world.map));
    }
}

}  // namespace
}  // namespace voxisle

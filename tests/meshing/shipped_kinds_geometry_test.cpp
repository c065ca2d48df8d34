// The geometry every shipped kind builds, in every data value, among varied neighbours, held to
// a record of it: a change to how chunks are meshed must leave each face, texture coordinate
// and light colour as it was. The record lists one digest per kind and neighbourhood; faces
// may come out in another order, so each face's share of the mesh is digested on its own and
// the shares are sorted. Packed faces are decoded to the general form first and must digest the
// same. Set VOXISLE_RECORD_GEOMETRY=1 to write the record again.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "lighting/chunk_light_builder.h"
#include "meshing/chunk_builder.h"
#include "meshing/packed_faces.h"
#include "support/mesh_checks.h"
#include "support/shipped_kinds.h"
#include "support/test_world.h"
#include "world/map_manager.h"
#include "world/world_position.h"

namespace voxisle {
namespace {

const std::filesystem::path RECORD =
    std::filesystem::path(__FILE__).parent_path() / "shipped_kinds_geometry.txt";

// What fills the cells between the kind's own: the kind's cells sit at even x, y and z.
enum class Around { Empty, Rock, Glass, Water, Same, Mix };
constexpr Around AROUNDS[] = {Around::Empty, Around::Rock, Around::Glass,
                              Around::Water, Around::Same, Around::Mix};
constexpr const char* AROUND_NAMES[] = {"empty", "rock", "glass", "water", "same", "mix"};

// FNV-1a over bytes.
struct Digest {
    std::uint64_t value = 14695981039346656037ull;
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        Add(&v, sizeof v);
    }
};

// One digest per topology record: its cell, type and vertices with their light colours, and
// the triangles that start at one of its vertices, by material, relative to its first vertex.
// The sorted digests, digested again, stand for the whole mesh.
std::uint64_t DigestOf(const ChunkMeshBuilder& builder,
                       const std::vector<engine::Color32>& colors) {
    std::vector<std::size_t> recordOfVertex;
    EXPECT_TRUE(test::TopologyCoversVertices(builder, recordOfVertex));
    const std::size_t records = builder.topology.size();
    std::vector<std::size_t> first(records, 0);
    std::vector<Digest> digests(records);
    std::size_t start = 0;
    for (std::size_t r = 0; r < records; ++r) {
        const BlockTopology& record = builder.topology[r];
        first[r] = start;
        Digest& d = digests[r];
        d.Add(record.pos.x);
        d.Add(record.pos.y);
        d.Add(record.pos.z);
        d.Add(record.type);
        d.Add(record.vertexCount);
        const std::size_t count = test::VerticesOf(record);
        for (std::size_t v = start; v < start + count; ++v) {
            d.Add(builder.vertices[v]);
            d.Add(builder.normals[v]);
            d.Add(builder.texCoords[v]);
            d.Add(colors[v]);
        }
        start += count;
    }
    for (std::size_t m = 0; m < builder.indices.size(); ++m) {
        const MeshStream<int>& list = builder.indices[m];
        for (std::size_t t = 0; t + 2 < list.size(); t += 3) {
            const std::size_t r = recordOfVertex[static_cast<std::size_t>(list[t])];
            Digest& d = digests[r];
            d.Add(static_cast<std::uint64_t>(m));  // the same bytes where size_t is 32 bits
            for (std::size_t k = 0; k < 3; ++k) {
                d.Add(static_cast<std::int64_t>(list[t + k]) - static_cast<std::int64_t>(first[r]));
            }
        }
    }
    std::vector<std::uint64_t> values;
    values.reserve(records);
    for (const Digest& d : digests) values.push_back(d.value);
    std::sort(values.begin(), values.end());
    Digest whole;
    for (const std::uint64_t v : values) whole.Add(v);
    whole.Add(static_cast<std::uint64_t>(builder.vertices.size()));
    return whole.value;
}

std::map<std::string, std::string> ReadRecord() {
    std::map<std::string, std::string> record;
    std::ifstream in(RECORD);
    std::string key, value;
    while (in >> key >> value) record[key] = value;
    return record;
}

class ShippedKindsGeometryTest : public testing::Test {
protected:
    test::TestWorld world;
    std::vector<Block*> kinds = test::ShippedKinds();
    ChunkMeshBuilder builder;
    ChunkMeshBuilder packing{FaceFormat::Packed};
    std::size_t packedQuads = 0;  // over every packed build: the packing is not a no-op

    void SetUp() override { test::InstallShippedKinds(); }

    // Fills the chunk at (1, chunkY, 1) and a border of 8 cells in each of its neighbours: the
    // kind's cells take the data values 0 ... 255 in turn, the cells between them are filled
    // as `around` says, from a generator seeded per kind.
    void Fill(int kindId, Around around, int chunkY, unsigned seed) {
        std::mt19937 rng(seed);
        const int count = static_cast<int>(MapManager::blocks.size());
        const int rock = MapManager::FindBlock("Rock")->blockID;
        const int glass = MapManager::FindBlock("Glass")->blockID;
        const int water = MapManager::FindBlock("Water")->blockID;
        const Vector3i low(Chunk::X_SIZE - 8, chunkY * Chunk::Y_SIZE - 8, Chunk::Z_SIZE - 8);
        int data = 0;
        for (int z = low.z; z < low.z + 48; ++z) {
            for (int y = std::max(low.y, 0); y < low.y + 48; ++y) {
                for (int x = low.x; x < low.x + 48; ++x) {
                    const auto random = static_cast<std::uint8_t>(rng());
                    DataBlock cell;
                    if (x % 2 == 0 && y % 2 == 0 && z % 2 == 0) {
                        cell = DataBlock(kindId, static_cast<std::uint8_t>(data++ & 255));
                    } else if (around == Around::Rock) {
                        cell = DataBlock(rock, 0);
                    } else if (around == Around::Glass) {
                        cell = DataBlock(glass, 0);
                    } else if (around == Around::Water) {
                        cell = DataBlock(water, 0);
                    } else if (around == Around::Same) {
                        cell = DataBlock(kindId, random);
                    } else if (around == Around::Mix) {
                        if (rng() % 3 != 0) {
                            cell = DataBlock(
                                1 + static_cast<int>(rng() % static_cast<unsigned>(count - 1)),
                                random);
                        }
                    }
                    world.map->GetChunkInstance(WorldPosition::ToChunkIndex(x, y, z))
                        ->SetBlock(WorldPosition::ToBlockIndex(x, y, z), cell);
                }
            }
        }
    }

    std::uint64_t Build(int chunkY) {
        const Chunk& chunk = *world.map->GetChunk(ChunkPosition::ToIndex(1, chunkY, 1));
        ChunkBuilder::BuildChunk(builder, chunk);
        EXPECT_TRUE(test::BuffersInStep(builder, MapManager::materials.size()));
        EXPECT_EQ(builder.QuadCount(), 0u);
        const std::vector<engine::Color32> colors = ChunkLightBuilder::BuildLight(
            builder.topology, static_cast<int>(builder.vertices.size()), chunk);
        return DigestOf(builder, colors);
    }

    // The same cells meshed with packed faces, lit in place and decoded.
    std::uint64_t BuildPacked(int chunkY) {
        const Chunk& chunk = *world.map->GetChunk(ChunkPosition::ToIndex(1, chunkY, 1));
        ChunkBuilder::BuildChunk(packing, chunk);
        EXPECT_TRUE(test::BuffersInStep(packing, MapManager::materials.size()));
        packedQuads += packing.QuadCount();
        for (auto& quads : packing.quads) PackedFaces::Light(quads, chunk);
        std::vector<engine::Color32> colors = ChunkLightBuilder::BuildLight(
            packing.topology, static_cast<int>(packing.vertices.size()), chunk);
        const ChunkMeshBuilder general = test::Unpacked(packing, colors);
        EXPECT_TRUE(test::BuffersInStep(general, MapManager::materials.size()));
        return DigestOf(general, colors);
    }
};

TEST_F(ShippedKindsGeometryTest, EveryKindInEveryNeighbourhoodBuildsWhatItBuiltBefore) {
    const bool recording = std::getenv("VOXISLE_RECORD_GEOMETRY") != nullptr;
    const std::map<std::string, std::string> record =
        recording ? std::map<std::string, std::string>{} : ReadRecord();
    if (!recording) {
        ASSERT_FALSE(record.empty()) << "no record at " << RECORD;
    }
    std::ostringstream out;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const int id = kinds[k]->blockID;
        for (const Around around : AROUNDS) {
            // The floor of the world (chunk row 0) and a chunk with neighbours on every side.
            for (const int chunkY : {0, 1}) {
                Fill(id, around, chunkY, static_cast<unsigned>(id * 16 + static_cast<int>(around)));
                std::string name = kinds[k]->name;
                std::replace(name.begin(), name.end(), ' ', '_');
                const std::string key = std::to_string(k) + "/" + name + "/" +
                                        AROUND_NAMES[static_cast<int>(around)] + "/y" +
                                        std::to_string(chunkY);
                std::ostringstream digest, packed;
                digest << std::hex << Build(chunkY);
                packed << std::hex << BuildPacked(chunkY);
                out << key << ' ' << digest.str() << '\n';
                EXPECT_EQ(packed.str(), digest.str()) << key << " packed";
                if (recording) continue;
                const auto found = record.find(key);
                ASSERT_NE(found, record.end()) << key;
                EXPECT_EQ(digest.str(), found->second) << key;
            }
        }
    }
    EXPECT_GT(packedQuads, 0u);
    if (recording) std::ofstream(RECORD) << out.str();
}

}  // namespace
}  // namespace voxisle

// The edit of the running game: hooks in order, vetoes, light before the neighbours hear of it,
// and the chunks marked for new meshes and new colours.

#include "edit/block_edit.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "edit/map_setup.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_holder.h"
#include "lighting/chunk_light_builder.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "meshing/chunk_builder.h"
#include "meshing/chunk_renderer.h"
#include "meshing/packed_faces.h"
#include "support/shipped_kinds.h"
#include "support/test_world.h"
#include "world/map_manager.h"
#include "world/map_utils.h"

namespace voxisle {
namespace {

// A kind that writes every hook call it gets into a shared list.
class RecordingKind : public test::TestKind<Block> {
public:
    RecordingKind(const char* kindName, std::vector<std::string>& calls, bool allowed = true,
                  int glowLevel = 0)
        : TestKind(kindName, false, glowLevel), log(calls), allow(allowed) {}

    bool CanCreateBlock(Vector3i pos) override {
        Record("can", pos);
        return allow;
    }
    void OnBlockCreate(Vector3i pos, DataBlock block) override {
        Record("create", pos, block.data);
    }
    void OnBlockDestroy(Vector3i pos, DataBlock block) override {
        Record("destroy", pos, block.data);
    }
    void OnNeighborBlockChanged(Vector3i pos, Vector3i neighborPos) override {
        // The edited cell's glow is already spread when the neighbours hear of it.
        Record("neighbour", pos - neighborPos, GlowLightmap::instance()->GetLight(pos));
    }

private:
    void Record(const char* hook, Vector3i pos, int value = -1) {
        std::string line = name + " " + hook + " " + pos.ToString();
        if (value >= 0) line += " " + std::to_string(value);
        log.push_back(line);
    }

    std::vector<std::string>& log;
    bool allow;
};

struct EditWorld {
    std::vector<std::string> calls;
    RecordingKind placed{"Placed", calls, true, 15};
    RecordingKind old{"Old", calls};
    RecordingKind around{"Around", calls};
    RecordingKind vetoed{"Vetoed", calls, false};
    BlockSet recording{"Recording", {&placed, &old, &around, &vetoed}};
    test::TestWorld world;
    Map& map = *world.map;
    MapManager& manager = *MapManager::instance();

    EditWorld() { manager.SetBlockSet({&world.blockSet, &recording}); }

    ChunkRenderer& RendererAt(Vector3i cell) {
        return *ChunkRenderer::Of(*map.GetChunk(WorldPosition::ToChunkIndex(cell)));
    }
};

TEST(BlockEditTest, HooksRunInOrderAndNeighboursHearAfterTheLight) {
    EditWorld w;
    const Vector3i p(100, 40, 100);
    w.map.SetBlock(p, &w.old);
    for (Vector3i d : Vector3i::directions) w.map.SetBlock(p + d, &w.around);

    BlockEdit::SetBlockAndRebuild(p, DataBlock(&w.placed, std::uint8_t{2}));

    const std::vector<std::string> expected = {
        "Placed can " + p.ToString(),
        "Old destroy " + p.ToString() + " 0",
        "Placed create " + p.ToString() + " 2",
        "Around neighbour " + Vector3i(-1, 0, 0).ToString() + " 0",
        "Around neighbour " + Vector3i(1, 0, 0).ToString() + " 0",
        "Around neighbour " + Vector3i(0, 0, -1).ToString() + " 0",
        "Around neighbour " + Vector3i(0, 0, 1).ToString() + " 0",
        "Around neighbour " + Vector3i(0, -1, 0).ToString() + " 0",
        "Around neighbour " + Vector3i(0, 1, 0).ToString() + " 0",
    };
    EXPECT_EQ(w.calls, expected);
    EXPECT_EQ(GlowLightmap::instance()->GetLight(p), 15);
    EXPECT_EQ(w.map.GetBlock(p).data, 2);

    // Removing asks no kind whether it may happen; the opaque neighbours now see the dark.
    w.calls.clear();
    BlockEdit::SetBlockAndRebuild(p, DataBlock());
    ASSERT_EQ(w.calls.size(), 7u);
    EXPECT_EQ(w.calls[0], "Placed destroy " + p.ToString() + " 2");
    EXPECT_TRUE(w.map.GetBlock(p).IsEmpty());
    EXPECT_EQ(GlowLightmap::instance()->GetLight(p), 0);
}

TEST(BlockEditTest, AVetoOrAPlaceOffTheMapChangesNothing) {
    struct Case {
        const char* what;
        Vector3i pos;
        bool veto;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"vetoed", {50, 60, 70}, true, {"Vetoed can " + Vector3i(50, 60, 70).ToString()}},
        {"above the world", {50, 256, 70}, false, {}},
        {"beside the world", {-1, 60, 70}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditWorld w;
        const Vector3i inside(50, 60, 70);
        w.map.SetBlock(inside, &w.old);
        w.map.SetBlock(inside + Vector3i::up, &w.around);
        MapSetup::ComputeLight();
        const int sky = SunLightmap::instance()->GetLight(inside + Vector3i::up);
        ChunkRenderer& renderer = w.RendererAt(inside);
        renderer.dirty = renderer.lightDirty = false;

        BlockEdit::SetBlockAndRebuild(c.pos, c.veto ? DataBlock(&w.vetoed) : DataBlock(&w.placed));

        EXPECT_EQ(w.calls, c.calls);
        EXPECT_EQ(w.map.GetBlock(inside).GetBlock(), &w.old);
        EXPECT_EQ(SunLightmap::instance()->GetLight(inside + Vector3i::up), sky);
        EXPECT_FALSE(renderer.dirty);
        EXPECT_FALSE(renderer.lightDirty);
    }
}

// Chunk (5 3 5) spans cells 160 ... 191 along x and z and 96 ... 127 along y.
TEST(BlockEditTest, MarksTheChunksWhoseFacesMeetTheCell) {
    struct Case {
        const char* what;
        Vector3i pos;
        int rebuilt;     // chunks marked for a new mesh
        int recoloured;  // chunks marked for new colours (a rebuild recolours too)
    };
    const Case cases[] = {
        {"inside a chunk", {170, 100, 170}, 1, 1},
        {"block x 0", {160, 100, 170}, 2, 2},
        {"block z 31", {170, 100, 191}, 2, 2},
        {"an edge", {160, 96, 170}, 3, 4},
        {"a corner", {191, 127, 191}, 4, 8},
        {"world x 0", {0, 100, 170}, 1, 1},
        {"world y 255, block y 31", {170, 255, 170}, 1, 1},
        {"block y 31 under another chunk", {170, 127, 170}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditWorld w;
        const std::vector<ChunkRenderer*> renderers = test::CreateChunksAround(w.map, c.pos);
        // Stone above and below: placing stone between them changes the light of that cell
        // alone, so every mark comes from where the cell lies.
        w.map.SetBlock(c.pos + Vector3i::up, &w.world.stone);
        w.map.SetBlock(c.pos - Vector3i::up, &w.world.stone);
        MapSetup::ComputeLight();
        for (ChunkRenderer* renderer : renderers) renderer->dirty = renderer->lightDirty = false;

        BlockEdit::SetBlockAndRebuild(c.pos, DataBlock(&w.world.stone));
        int rebuilt = 0, recoloured = 0;
        for (ChunkRenderer* renderer : renderers) {
            rebuilt += renderer->dirty;
            recoloured += renderer->dirty || renderer->lightDirty;
        }
        EXPECT_EQ(rebuilt, c.rebuilt);
        EXPECT_EQ(recoloured, c.recoloured);
        EXPECT_TRUE(w.RendererAt(c.pos).dirty);
    }
}

// Every chunk mesh's colours must equal what a fresh build over the same cells and light gives.
void ExpectFreshColours(const Map& map) {
    for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
        const Chunk* chunk = map.GetChunk(i);
        if (chunk == nullptr) continue;
        SCOPED_TRACE(ChunkIndex::ToString(i));
        const engine::Mesh* mesh =
            chunk->chunkRenderer->Object().Find<engine::MeshHolder>()->GetMesh();
        const ChunkMeshBuilder& fresh = ChunkBuilder::BuildChunk(*chunk);
        const int vertexCount = static_cast<int>(fresh.vertices.size());
        ASSERT_EQ(mesh == nullptr ? 0 : mesh->VertexCount(), vertexCount);
        if (mesh == nullptr) continue;
        EXPECT_EQ(mesh->Colors32(),
                  ChunkLightBuilder::BuildLight(fresh.topology, vertexCount, *chunk));
        // The packed quads' light, written in place, against a fresh build lit the same way.
        std::vector<engine::PackedQuad> quads;
        for (const auto& list : fresh.quads) quads.insert(quads.end(), list.begin(), list.end());
        PackedFaces::Light(quads, *chunk);
        EXPECT_EQ(mesh->Quads(), quads);
    }
}

TEST(BlockEditTest, EditsBesideChunkBordersLeaveNoStaleColours) {
    test::TestWorld world;
    test::InstallShippedKinds();
    Map& map = *world.map;
    const Block* rock = MapManager::FindBlock("Rock");
    const Block* kinds[] = {nullptr,
                            rock,
                            MapManager::FindBlock("Glass"),
                            MapManager::FindBlock("Water"),
                            MapManager::FindBlock("Lamp"),
                            MapManager::FindBlock("Grass")};
    // Ground whose top lies across the chunk border at y 32, over four chunk columns that meet
    // at x = z = 64, with a hill and an overhang so that edits cast shade and open caves.
    for (int x = 40; x < 88; ++x) {
        for (int z = 40; z < 88; ++z) {
            const int ground = 30 + (x + 2 * z) % 5;
            for (int y = 0; y < ground; ++y) map.SetBlock(x, y, z, rock);
            for (int y = ground; y < 40; ++y) map.SetBlock(x, y, z, DataBlock());
        }
    }
    for (int x = 60; x < 68; ++x) map.SetBlock(x, 36, 63, rock);
    MapSetup::ComputeLight();
    MapSetup::Build(map);
    ExpectFreshColours(map);

    std::mt19937 random(7);
    std::uniform_int_distribution<int> near(61, 66), height(29, 37), kind(0, 5);
    for (int edit = 0; edit < 40; ++edit) {
        const Vector3i pos(near(random), height(random), near(random));
        const Block* placed = kinds[kind(random)];
        SCOPED_TRACE("edit " + std::to_string(edit) + " at " + pos.ToString());
        BlockEdit::SetBlockAndRebuild(pos, DataBlock(placed));
        world.runtime.RunFrame(0.02f);  // the late step rebuilds and recolours
        ExpectFreshColours(map);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace voxisle

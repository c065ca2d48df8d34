// Light must follow from the cells alone: after any sequence of edits, each applied the way the
// edit operation applies it (write the cell, update sky light, update glow), both light fields
// must equal what a whole-map pass computes for the same cells on fresh light maps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/scene_object.h"
#include "lighting/direct_sun_lightmap.h"
#include "lighting/glow_light_computer.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_computer.h"
#include "lighting/sun_lightmap.h"
#include "support/test_world.h"
#include "world/map_utils.h"

namespace voxisle {
namespace {

constexpr int SIZE = 48;    // columns per side, from the map's corner: across a chunk border
constexpr int HEIGHT = 44;  // cells per column that terrain and edits use: across one too
constexpr int MARGIN = 15;  // light reaches no further than 14 cells past the cells it came from

// The test world's kinds with two more glowing ones, one dimmer and see-through.
struct OrderWorld {
    test::TestKind<Block> lantern{"Lantern", true, 10};
    test::TestKind<Block> ember{"Ember", false, 12};
    BlockSet glowing{"Glowing", {&lantern, &ember}};
    test::TestWorld world;
    Map& map = *world.map;
    DirectSunLightmap& direct = *DirectSunLightmap::instance();
    SunLightmap& sun = *SunLightmap::instance();
    GlowLightmap& glow = *GlowLightmap::instance();

    OrderWorld() { MapManager::instance()->SetBlockSet({&world.blockSet, &glowing}); }

    // The edit operation's order: the cell, then sky light, then glow.
    void Edit(Vector3i pos, const Block* kind) {
        map.SetBlock(pos, kind);
        SunComputer::Recompute(map, direct, sun, pos);
        GlowLightComputer::Recompute(map, glow, pos);
    }
};

// Rolling ground across the chunk border at y = 32, a pond, a cave with a shaft to the sky and a
// closed chamber, an overhang, a glass roof and glowing blocks in the dark and under water.
void BuildTerrain(OrderWorld& w) {
    for (int x = 0; x < SIZE; ++x) {
        for (int z = 0; z < SIZE; ++z) {
            const int ground = 22 + (x * 7 + z * 3) % 11 - (x / 9 + z / 13) % 4;
            for (int y = 0; y < ground; ++y) w.map.SetBlock(x, y, z, &w.world.stone);
            for (int y = ground; y < HEIGHT; ++y) w.map.SetBlock(x, y, z, DataBlock());
        }
    }
    for (int x = 26; x < 43; ++x) {  // the pond: a bowl of water with its surface at y = 27
        for (int z = 6; z < 23; ++z) {
            const int dx = x - 34, dz = z - 14, d2 = dx * dx + dz * dz;
            if (d2 >= 64) continue;
            const int floor = 18 + d2 / 8;
            for (int y = floor; y < HEIGHT; ++y) {
                w.map.SetBlock(x, y, z, y <= 27 ? &w.world.water : nullptr);
            }
        }
    }
    for (int x = 4; x < 45; ++x) {  // a tunnel at y 10 ... 13
        for (int z = 22; z < 25; ++z) {
            for (int y = 10; y < 14; ++y) w.map.SetBlock(x, y, z, DataBlock());
        }
    }
    for (int y = 10; y < HEIGHT; ++y) {  // its shaft to the sky, with a glass pane halfway
        for (int x = 8; x < 10; ++x) {
            w.map.SetBlock(x, y, 23, y == 20 ? &w.world.glass : nullptr);
        }
    }
    for (int x = 30; x < 39; ++x) {  // a closed chamber under the hill
        for (int z = 32; z < 41; ++z) {
            for (int y = 6; y < 14; ++y) w.map.SetBlock(x, y, z, DataBlock());
        }
    }
    for (int x = 14; x < 25; ++x) {  // an overhang and a glass roof
        for (int z = 34; z < 45; ++z) w.map.SetBlock(x, 38, z, &w.world.stone);
    }
    for (int x = 4; x < 13; ++x) {
        for (int z = 4; z < 13; ++z) w.map.SetBlock(x, 40, z, &w.world.glass);
    }
    w.map.SetBlock(24, 11, 23, &w.world.lamp);
    w.map.SetBlock(34, 8, 36, &w.world.lamp);
    w.map.SetBlock(32, 12, 38, &w.ember);
    w.map.SetBlock(34, 22, 14, &w.lantern);  // under water
    w.map.SetBlock(20, 37, 40, &w.lantern);  // under the overhang
}

// A fresh map object beside the edited one, holding a copy of its cells and light maps that only
// the whole-map pass has filled. It shares the installed catalogue, so it has none of its own.
struct FreshPass {
    engine::SceneObject* object = engine::SceneObject::Create("Fresh");
    Map& map = *object->Attach<Map>();
    DirectSunLightmap& direct = *object->Attach<DirectSunLightmap>();
    SunLightmap& sun = *object->Attach<SunLightmap>();
    GlowLightmap& glow = *object->Attach<GlowLightmap>();

    explicit FreshPass(const Map& cells) {
        for (int i = 0; i < ChunkGrid::ARRAY_SIZE; ++i) {
            const Chunk* from = cells.GetChunk(i);
            if (from == nullptr) continue;
            Chunk& to = *map.GetChunkInstance(i);
            for (int b = 0; b < Chunk::ARRAY_SIZE; ++b) to.SetBlock(b, from->GetBlock(b));
        }
        SunComputer::ComputeMapLight(map, direct, sun);
        GlowLightComputer::ComputeMapLight(map, glow);
    }
    ~FreshPass() { engine::DestroyNow(object); }
    FreshPass(const FreshPass&) = delete;
    FreshPass& operator=(const FreshPass&) = delete;
};

// The cells of a box (min inclusive, max exclusive, on the map), compared in both fields; the
// first few differences are described in `report`.
int CountDifferences(const OrderWorld& w, const FreshPass& fresh, Vector3i min, Vector3i max,
                     std::string& report) {
    std::ostringstream out;
    int differences = 0;
    for (int x = min.x; x < max.x; ++x) {
        for (int z = min.z; z < max.z; ++z) {
            for (int y = min.y; y < max.y; ++y) {
                const ChunkBlockIndex index = WorldPosition::ToChunkAndBlockIndex(x, y, z);
                const int sun = w.sun.GetLight(index, y), freshSun = fresh.sun.GetLight(index, y);
                const int glow = w.glow.GetLight(index), freshGlow = fresh.glow.GetLight(index);
                if (sun == freshSun && glow == freshGlow) continue;
                if (++differences <= 8) {
                    out << " (" << x << ' ' << y << ' ' << z << ") "
                        << w.map.GetBlock(index).ToString() << ": sun " << sun << " vs " << freshSun
                        << ", glow " << glow << " vs " << freshGlow << ";";
                }
            }
        }
    }
    report = out.str();
    return differences;
}

// Every cell the edits could have lit.
int CountDifferences(const OrderWorld& w, const FreshPass& fresh, std::string& report) {
    return CountDifferences(w, fresh, {0, 0, 0}, {SIZE + MARGIN, HEIGHT + MARGIN, SIZE + MARGIN},
                            report);
}

// A random edit cell: mostly near the surface of its column, where light changes most.
Vector3i PickCell(const OrderWorld& w, std::mt19937& rng) {
    const int x = static_cast<int>(rng() % SIZE), z = static_cast<int>(rng() % SIZE);
    if (rng() % 3 == 0) return {x, static_cast<int>(rng() % HEIGHT), z};
    const int top = MapUtils::GetMaxY(w.map, x, z);
    const int y = top + static_cast<int>(rng() % 7) - 3;
    return {x, std::clamp(y, 0, HEIGHT - 1), z};
}

const Block* PickKind(const OrderWorld& w, std::mt19937& rng) {
    const Block* kinds[] = {nullptr,        nullptr,        nullptr,        nullptr,
                            &w.world.stone, &w.world.stone, &w.world.stone, &w.world.water,
                            &w.world.water, &w.world.glass, &w.world.glass, &w.world.lamp,
                            &w.lantern,     &w.ember};
    return kinds[rng() % std::size(kinds)];
}

TEST(LightOrderIndependenceTest, RandomEditsLeaveTheLightOfAFreshWholeMapPass) {
#ifdef NDEBUG
    constexpr int SEEDS = 8, BATCHES = 10, EDITS_PER_BATCH = 150;
#else
    constexpr int SEEDS = 3, BATCHES = 4, EDITS_PER_BATCH = 170;
#endif
    for (unsigned seed = 1; seed <= SEEDS; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        OrderWorld w;
        BuildTerrain(w);
        SunComputer::ComputeMapLight(w.map, w.direct, w.sun);
        GlowLightComputer::ComputeMapLight(w.map, w.glow);
        std::mt19937 rng(seed);
        for (int batch = 0; batch < BATCHES; ++batch) {
            for (int e = 0; e < EDITS_PER_BATCH; ++e) {
                const Vector3i pos = PickCell(w, rng);  // cell, then kind: a fixed draw order
                w.Edit(pos, PickKind(w, rng));
            }
            const FreshPass fresh(w.map);
            std::string report;
            EXPECT_EQ(CountDifferences(w, fresh, report), 0)
                << "after batch " << batch << ":" << report;
        }
    }
}

// Single edits of the kinds that differ most easily, each on the fresh light of the terrain
// after an optional change of the cells in a box.
TEST(LightOrderIndependenceTest, SingleEditsLeaveTheLightOfAFreshWholeMapPass) {
    enum Kind { EMPTY, STONE, GLASS, WATER, LAMP, LANTERN, EMBER, NONE, PIT };
    struct Case {
        const char* what;
        Vector3i boxMin, boxMax;  // filled with boxKind before the whole-map pass (inclusive);
                                  // a PIT is stone but for the edited cell's column
        Kind boxKind;
        Vector3i pos;
        Kind kind;
    };
    const Case cases[] = {
        {"glass where rock stood in the shade",
         {20, 37, 36},
         {20, 37, 36},
         STONE,
         {20, 37, 36},
         GLASS},
        {"stone over the pond", {}, {}, NONE, {34, 29, 14}, STONE},
        {"stone on the pond's surface", {}, {}, NONE, {34, 28, 14}, STONE},
        {"water under the pond's floor", {34, 12, 14}, {34, 17, 14}, EMPTY, {34, 17, 14}, WATER},
        {"water over a walled pit", {1, 31, 1}, {3, 36, 3}, PIT, {2, 36, 2}, WATER},
        {"a lantern in the lamp's light", {}, {}, NONE, {25, 11, 23}, LANTERN},
        {"an ember in place of the lamp", {}, {}, NONE, {24, 11, 23}, EMBER},
        {"the lamp removed", {}, {}, NONE, {24, 11, 23}, EMPTY},
        {"the chamber's lamp removed beside the ember", {}, {}, NONE, {34, 8, 36}, EMPTY},
        {"the glass pane removed", {}, {}, NONE, {8, 20, 23}, EMPTY},
        {"a dug hole in the map's corner", {}, {}, NONE, {0, 21, 0}, EMPTY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrderWorld w;
        const Block* kinds[] = {nullptr,       &w.world.stone, &w.world.glass, &w.world.water,
                                &w.world.lamp, &w.lantern,     &w.ember};
        BuildTerrain(w);
        if (c.boxKind != NONE) {
            for (int x = c.boxMin.x; x <= c.boxMax.x; ++x) {
                for (int y = c.boxMin.y; y <= c.boxMax.y; ++y) {
                    for (int z = c.boxMin.z; z <= c.boxMax.z; ++z) {
                        const bool pit = c.boxKind == PIT && x == c.pos.x && z == c.pos.z;
                        w.map.SetBlock(
                            x, y, z,
                            c.boxKind == PIT ? kinds[pit ? EMPTY : STONE] : kinds[c.boxKind]);
                    }
                }
            }
        }
        SunComputer::ComputeMapLight(w.map, w.direct, w.sun);
        GlowLightComputer::ComputeMapLight(w.map, w.glow);
        w.Edit(c.pos, kinds[c.kind]);
        const FreshPass fresh(w.map);
        // Both start from the same pass, so only cells the edit's light reaches can differ: its
        // column and what lies within 15 cells of it.
        const Vector3i reach(MARGIN + 1, 0, MARGIN + 1);
        std::string report;
        EXPECT_EQ(CountDifferences(w, fresh, Vector3i::Max(c.pos - reach, Vector3i::zero),
                                   Vector3i::Min(c.pos + reach, {Map::X_SIZE, 0, Map::Z_SIZE}) +
                                       Vector3i(0, HEIGHT + MARGIN, 0),
                                   report),
                  0)
            << report;
    }
}

}  // namespace
}  // namespace voxisle

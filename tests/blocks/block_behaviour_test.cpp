// The kinds that react to edits: doors, grass, plants, props and lamps, driven through the edit
// of the running game on the shipped block sets.

#include <gtest/gtest.h>

#include <cmath>

#include "blocks/door_block.h"
#include "blocks/ground_block.h"
#include "blocks/object_lamp.h"
#include "blocks/prop_block.h"
#include "edit/block_edit.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/mesh_holder.h"
#include "meshing/chunk_renderer.h"
#include "support/shipped_kinds.h"
#include "support/test_world.h"
#include "world/map_manager.h"

namespace voxisle {
namespace {

// Members are initialised in declaration order, so the test world must stay first: map is bound to
// the map it owns, and MapManager::instance() is dereferenced once it exists. Each test, or each
// row of a table, builds its own ShippedWorld so that blocks from one case cannot influence the
// next.
struct ShippedWorld {
    test::TestWorld world;
    Map& map = *world.map;
    MapManager& manager = *MapManager::instance();

    // The body runs after the members are built, so the shipped kinds are installed into a world
    // that already stands.
    ShippedWorld() { test::InstallShippedKinds(); }

    // Uses EXPECT_NE because the ASSERT macros only compile in functions returning void. An
    // unknown name is therefore recorded as a failure and null is still returned.
    static Block* Kind(const char* name) {
        Block* kind = MapManager::FindBlock(name);
        EXPECT_NE(kind, nullptr) << name;
        return kind;
    }
    // Goes through the edit, which is what makes doors, grass and plants react. Tests write
    // surroundings with map.SetBlock instead, which sets the cell without those reactions.
    void Place(Vector3i pos, const char* name, BlockDirection dir = BlockDirection::Forward) {
        BlockEdit::SetBlockAndRebuild(pos, Kind(name)->Create(dir));
    }
    // Removal is the same edit with an empty DataBlock, so neighbours get the same chance to react
    // as on placing.
    void Remove(Vector3i pos) { BlockEdit::SetBlockAndRebuild(pos, DataBlock()); }
    const Block* KindAt(Vector3i pos) const { return map.GetBlock(pos).GetBlock(); }
};

// The expected data is written as a sum: 0 or 2 for the direction, 4 in every row, and 16 in the
// two rows where the hand changes. A wall on the left adds 16, but a second wall on the right
// cancels it, and glass does not count as a wall. A door on the right adds 16 as well.
TEST(DoorBehaviourTest, PlacingCompletesTheDoorWithTheHandOfItsSurroundings) {
    const Vector3i p(200, 50, 200);
    struct Case {
        const char* what;
        BlockDirection dir;
        const char* left;   // kind at the door's own left (-x when facing forward)
        const char* right;  // kind at its right
        int mainData;
    };
    const Case cases[] = {
        {"open on both sides", BlockDirection::Forward, nullptr, nullptr, 0 + 4},
        {"wall on its left", BlockDirection::Forward, "Rock", nullptr, 0 + 4 + 16},
        {"walls on both sides", BlockDirection::Forward, "Rock", "Rock", 0 + 4},
        {"see-through on its left", BlockDirection::Forward, "Glass", nullptr, 0 + 4},
        {"another door on its right", BlockDirection::Forward, nullptr, "Door", 0 + 4 + 16},
        {"facing right", BlockDirection::Right, nullptr, nullptr, 2 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShippedWorld w;
        // Turns the door's own left into a map offset for its direction. The right side is the
        // opposite offset, hence p - left below.
        const Vector3i left = BlockDirectionUtils::TransformVector(Vector3i::left, c.dir);
        if (c.left != nullptr) w.map.SetBlock(p + left, w.Kind(c.left));
        if (c.right != nullptr) w.map.SetBlock(p - left, w.Kind(c.right));
        w.Place(p, "Door", c.dir);
        EXPECT_EQ(w.map.GetBlock(p).data, c.mainData);
        // The upper half is the same kind with data 0, whatever the main part holds; direction and
        // hand are kept in the lower cell alone.
        EXPECT_EQ(w.map.GetBlock(p + Vector3i::up), DataBlock(w.Kind("Door"), std::uint8_t{0}));
    }
}

TEST(DoorBehaviourTest, NeedsRoomAboveTogglesThroughEitherPartAndGoesAsAWhole) {
    ShippedWorld w;
    const Vector3i p(300, 31, 300);  // the upper part lands in the chunk above
    // This rock at y = 33 stays for the whole test, while the one at y = 32 is cleared after the
    // veto. The later placements thus show that a door at y = 31 needs just one free cell above
    // it.
    w.map.SetBlock(p + Vector3i::up + Vector3i::up, w.Kind("Rock"));
    w.map.SetBlock(p + Vector3i::up, w.Kind("Rock"));
    w.Place(p, "Door", BlockDirection::Backward);
    EXPECT_TRUE(w.map.GetBlock(p).IsEmpty());  // vetoed: the cell above is taken
    w.map.SetBlock(p + Vector3i::up, DataBlock());

    w.Place(p, "Door", BlockDirection::Backward);
    // Fatal on purpose: the toggles and removals below mean nothing unless the upper part was
    // placed.
    ASSERT_EQ(w.KindAt(p + Vector3i::up), w.Kind("Door"));
    ChunkRenderer& renderer = *ChunkRenderer::Of(*w.map.GetChunk(WorldPosition::ToChunkIndex(p)));
    // Placing has already touched this chunk, so the flag is cleared to make sure that a later
    // true comes from the toggle.
    renderer.dirty = false;
    // Toggled through the upper cell, yet the state bit must change in the main part below and the
    // upper data must stay 0. The chunk checked for a rebuild is likewise the one holding the main
    // part.
    DoorBlock::Toggle(p + Vector3i::up);
    const DataBlock opened = w.map.GetBlock(p);
    EXPECT_TRUE(opened.GetBit(DoorBlock::DOOR_STATE_MASK));
    EXPECT_EQ(w.map.GetBlock(p + Vector3i::up).data, 0);
    EXPECT_TRUE(renderer.dirty);
    // The stored direction is that of the closed door; the final one takes the open state into
    // account. Here a door placed Backward stands towards Left once opened.
    EXPECT_EQ(DoorBlock::GetFinalBlockDirection(opened), BlockDirection::Left);
    DoorBlock::Toggle(p);
    EXPECT_FALSE(w.map.GetBlock(p).GetBit(DoorBlock::DOOR_STATE_MASK));

    w.Remove(p + Vector3i::up);  // the upper part takes the main part with it
    EXPECT_TRUE(w.map.GetBlock(p).IsEmpty());
    w.Place(p, "Door");
    w.Remove(p);  // and the reverse
    EXPECT_TRUE(w.map.GetBlock(p + Vector3i::up).IsEmpty());
}

// Each row puts the cover on through the edit and then reads the ground kind. Glass, water and a
// flower leave grass alone, and the Dirt row shows that covering dirt changes nothing.
TEST(GroundBehaviourTest, GrassTurnsToDirtOnlyUnderAnOpaqueBlock) {
    struct Case {
        const char* ground;
        const char* cover;
        const char* after;
    };
    const Case cases[] = {
        {"Grass", "Rock", "Dirt"},   {"Grass", "Planks", "Dirt"},  {"Grass", "Glass", "Grass"},
        {"Grass", "Water", "Grass"}, {"Grass", "Flower", "Grass"}, {"Dirt", "Rock", "Dirt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ground) + " under " + c.cover);
        ShippedWorld w;
        // The cover lands at y = 64, the first layer of the next chunk up, so the reaction must
        // cross a chunk border.
        const Vector3i p(400, 63, 10);
        w.map.SetBlock(p, w.Kind(c.ground));
        w.Place(p + Vector3i::up, c.cover);
        EXPECT_EQ(w.KindAt(p), w.Kind(c.after));
    }
    ShippedWorld w;
    const Vector3i p(400, 63, 10);
    w.map.SetBlock(p, w.Kind("Grass"));
    w.Place(p + Vector3i::right, "Rock");  // a block beside it does not cover it
    EXPECT_EQ(w.KindAt(p), w.Kind("Grass"));
}

// Bedrock, stairs and water refuse a plant just as air does, so being a solid block is not enough.
// The second half checks that a standing plant reacts to the loss of its ground and not to an edit
// beside it.
TEST(PlantBehaviourTest, PlantsNeedCubeOrGroundBelowAndGoWithIt) {
    struct Case {
        const char* below;  // null: air
        bool grows;
    };
    const Case cases[] = {{"Grass", true},   {"Rock", true},     {"Sand", true},  {nullptr, false},
                          {"Stairs", false}, {"Bedrock", false}, {"Water", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below != nullptr ? c.below : "air");
        ShippedWorld w;
        const Vector3i p(10, 96, 500);  // the ground lies in the chunk below
        if (c.below != nullptr) w.map.SetBlock(p - Vector3i::up, w.Kind(c.below));
        w.Place(p, "Flower");
        // Comparing two booleans covers both outcomes: the flower must be there when grows is true
        // and must be absent when it is false.
        EXPECT_EQ(w.KindAt(p) == w.Kind("Flower"), c.grows);
    }
    ShippedWorld w;
    const Vector3i p(10, 96, 500);
    w.map.SetBlock(p - Vector3i::up, w.Kind("Grass"));
    w.Place(p, "Flower");
    ChunkRenderer& renderer = *ChunkRenderer::Of(*w.map.GetChunk(WorldPosition::ToChunkIndex(p)));
    renderer.dirty = false;
    w.Remove(p + Vector3i::right);  // a neighbour other than the ground changes nothing
    EXPECT_EQ(w.KindAt(p), w.Kind("Flower"));
    w.Remove(p - Vector3i::up);
    EXPECT_TRUE(w.map.GetBlock(p).IsEmpty());
    EXPECT_TRUE(renderer.dirty);
}

TEST(PropBehaviourTest, APropStandsAtTheCellCentreFacingItsDirectionUntilRemoved) {
    ShippedWorld w;
    // FindBlock yields a plain Block, while the table of placed objects is reached through
    // PropBlock. The null check also proves that the shipped Lantern is of that class.
    auto* lantern = dynamic_cast<PropBlock*>(w.Kind("Lantern"));
    ASSERT_NE(lantern, nullptr);
    EXPECT_FALSE(lantern->IsSolid());
    const Vector3i p(20, 30, 40);
    w.Place(p, "Lantern", BlockDirection::Right);
    engine::SceneObject* prop = lantern->GetObject(p);
    ASSERT_NE(prop, nullptr);
    // Being a child of the map's transform ties the prop to the map.
    EXPECT_EQ(prop->GetTransform().Parent(), &w.map.GetTransform());
    const engine::Vector3 centre = prop->GetTransform().Position();
    // The centre is the cell position plus one half on each axis, so cell (20, 30, 40) gives
    // (20.5, 30.5, 40.5).
    EXPECT_FLOAT_EQ(centre.x, 20.5f);
    EXPECT_FLOAT_EQ(centre.y, 30.5f);
    EXPECT_FLOAT_EQ(centre.z, 40.5f);
    const engine::Vector3 forward = prop->GetTransform().Forward();
    // Right means facing +x. The tolerance allows for rounding in the rotation.
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    EXPECT_GT(prop->Find<engine::MeshHolder>()->GetMesh()->VertexCount(), 0);
    w.world.runtime.RunFrame(0.02f);
    const auto* lamp = prop->Find<ObjectLamp>();  // the lantern glows
    ASSERT_NE(lamp, nullptr);
    EXPECT_NE(lamp->GetMaterial(), nullptr);

    w.Remove(p);
    // The kind's table must forget the prop as soon as the edit returns, whereas the scene is
    // searched for the lamp only after another frame has run.
    EXPECT_EQ(lantern->GetObject(p), nullptr);
    w.world.runtime.RunFrame(0.02f);
    EXPECT_EQ(engine::SceneObject::FindFirst<ObjectLamp>(), nullptr);
}

TEST(PropBehaviourTest, AnEntryLeftByAnEarlierMapIsReplacedAndALiveOneIsKept) {
    const Vector3i p(20, 30, 40);
    // Declared outside the inner scope because the same kind object is asked again after the first
    // map is gone.
    PropBlock* lantern = nullptr;
    {
        ShippedWorld first;
        lantern = dynamic_cast<PropBlock*>(first.Kind("Lantern"));
        first.Place(p, "Lantern");
        ASSERT_NE(lantern->GetObject(p), nullptr);
    }  // the map goes, its props with it, while the kind keeps its table
    ShippedWorld second;
    // The old entry must read as null rather than as a pointer to a destroyed object, and it must
    // not block the new placement at the same cell.
    EXPECT_EQ(lantern->GetObject(p), nullptr);
    second.Place(p, "Lantern");
    engine::SceneObject* prop = lantern->GetObject(p);
    ASSERT_NE(prop, nullptr);

    // A cell written without the edit keeps the live object; placing there again is refused.
    second.map.SetBlock(p, DataBlock());
    // The capture has to be in place before the second Place, or the refusal message would be
    // missed.
    engine::Log::Capture capture;
    second.Place(p, "Lantern");
    EXPECT_EQ(lantern->GetObject(p), prop);
    EXPECT_TRUE(capture.Contains("already stands"));
}

// The tree is root with children bare and second, and deeper under bare. The null in front of
// &deep must be skipped. From root the answer is deep, two levels down, because bare's branch is
// searched to its end before second; a level-by-level search would give near.
TEST(ObjectLampTest, FindsTheFirstMaterialOnTheObjectOrDepthFirstBelowIt) {
    engine::Runtime runtime;
    engine::Material deep{"Deep", "voxel/opaque"}, near{"Near", "voxel/opaque"};
    engine::SceneObject* root = engine::SceneObject::Create("Lamp");
    engine::SceneObject* bare = engine::SceneObject::Create("Bare");
    engine::SceneObject* deeper = engine::SceneObject::Create("Deeper");
    engine::SceneObject* second = engine::SceneObject::Create("Second");
    bare->GetTransform().SetParent(&root->GetTransform());
    deeper->GetTransform().SetParent(&bare->GetTransform());
    second->GetTransform().SetParent(&root->GetTransform());
    deeper->Attach<engine::MeshDrawer>()->materials = {nullptr, &deep};
    second->Attach<engine::MeshDrawer>()->materials = {&near};
    EXPECT_EQ(ObjectLamp::FindMaterial(root->GetTransform()), &deep);
    EXPECT_EQ(ObjectLamp::FindMaterial(second->GetTransform()), &near);
    EXPECT_EQ(ObjectLamp::FindMaterial(bare->GetTransform()), &deep);
    // Once root has a drawer of its own, its material wins over everything below it.
    root->Attach<engine::MeshDrawer>()->materials = {&near};
    EXPECT_EQ(ObjectLamp::FindMaterial(root->GetTransform()), &near);
}

}  // namespace
}  // namespace voxisle

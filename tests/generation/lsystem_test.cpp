#include "generation/lsystem.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "generation/lsystem_tree.h"
#include "generation/tree_kinds.h"
#include "support/test_world.h"

namespace voxisle {
namespace {

TEST(LSystemTest, RulesRewriteTheirLettersWithTheirProbability) {
    struct Case {
        const char* axiom;
        // Rules are matched to letters by position: the first rewrites A, the second B, and so on.
        // The probabilities run in the same order and may be shorter than the rules.
        std::vector<std::string> rules;
        std::vector<float> probabilities;
        int iterations;
        const char* expected;
    };
    const Case cases[] = {
        {"AB", {"1", "2"}, {1.0f, 0.0f}, 1, "1B"},    // 0 never fires, 1 always
        {"A", {"AA"}, {1.0f}, 3, "AAAAAAAA"},         // each pass rewrites the last result
        {"xAByC", {"", ""}, {1.0f, 1.0f}, 1, "xyC"},  // an empty rule deletes; C has no rule
        {"A[B]", {"B"}, {1.0f}, 2, "B[B]"},           // B has no rule of its own
        {"AB", {"1", "2"}, {1.0f}, 1, "1B"},          // no probability reads as 0
        {"A", {"A"}, {1.0f}, 0, "A"},
    };
    engine::Random::InitState(5);
    for (const Case& c : cases) {
        EXPECT_EQ(LSystem::TransformAxiom(c.axiom, c.rules, c.probabilities, c.iterations),
                  c.expected)
            << c.axiom;
    }
}

TEST(LSystemTest, ARuleOfProbabilityPointEightFiresAboutThatOften) {
    engine::Random::InitState(11);
    // The second rule deletes a B when it fires, so the length left counts the times it did not:
    // 10000 * 0.2 = 2000. The standard deviation is sqrt(10000 * 0.8 * 0.2) = 40, so a tolerance
    // of 150 is nearly four of them.
    const std::string rewritten =
        LSystem::TransformAxiom(std::string(10000, 'B'), std::array<std::string, 2>{"", ""},
                                std::array<float, 2>{1.0f, 0.8f}, 1);
    EXPECT_NEAR(static_cast<double>(rewritten.size()), 2000.0, 150.0);  // RedTree's B
}

class TurtleTest : public ::testing::Test {
protected:
    bool IsWood(Vector3i p) const { return world.map->GetBlock(p).GetBlock() == &world.stone; }
    bool IsLeaf(Vector3i p) const { return world.map->GetBlock(p).GetBlock() == &world.glass; }
    bool IsEmpty(Vector3i p) const { return world.map->GetBlock(p).IsEmpty(); }
    bool HasPlus(Vector3i p) const {
        return IsWood(p) && IsWood(p + Vector3i::right) && IsWood(p + Vector3i::left) &&
               IsWood(p + Vector3i::forward) && IsWood(p + Vector3i::back);
    }
    int Count(const Block* kind) const {  // cells of the kind within 4 of pos
        int n = 0;
        for (int z = -4; z <= 4; ++z) {
            for (int y = -4; y <= 4; ++y) {
                for (int x = -4; x <= 4; ++x) {
                    n += world.map->GetBlock(pos + Vector3i(x, y, z)).GetBlock() == kind;
                }
            }
        }
        return n;
    }
    void Clear() {  // empties the cells within 4 of pos
        for (int z = -4; z <= 4; ++z) {
            for (int y = -4; y <= 4; ++y) {
                for (int x = -4; x <= 4; ++x)
                    world.map->SetBlock(pos + Vector3i(x, y, z), DataBlock());
            }
        }
    }
    void Draw(const char* axiom) { LSystem(&world.stone, &world.glass).Generate(pos, axiom, 40); }

    test::TestWorld world;
    const Vector3i pos{100, 60, 100};
};

TEST_F(TurtleTest, DigitsStampWoodAndMinusOnlyMoves) {
    // A digit stamps first and then advances one cell. The first plus lies at height 0, the minus
    // takes the turtle from 1 to 2 without a stamp, and the second plus lies at 2.
    Draw("1-1");
    EXPECT_TRUE(HasPlus(pos));
    EXPECT_TRUE(HasPlus(pos + Vector3i(0, 2, 0)));
    EXPECT_TRUE(IsEmpty(pos + Vector3i(0, 1, 0)));
    EXPECT_EQ(Count(&world.stone), 10);
}

TEST_F(TurtleTest, LeafBallHasSeventeenCellsAroundItsCentre) {
    Draw("2");
    EXPECT_EQ(Count(&world.glass), 17);
    for (Vector3i d : {Vector3i(0, 0, 0), Vector3i(2, 0, 0), Vector3i(0, 0, -2), Vector3i(1, 0, 1),
                       Vector3i(-1, 1, 0), Vector3i(0, -1, 1)}) {
        EXPECT_TRUE(IsLeaf(pos + d)) << d.ToString();
    }
    // The ball is not solid: cells right beside the centre along an axis stay empty although cells
    // two steps out to the side are filled.
    for (Vector3i d :
         {Vector3i(1, 0, 0), Vector3i(0, 0, -1), Vector3i(0, 1, 0), Vector3i(1, 1, 1)}) {
        EXPECT_TRUE(IsEmpty(pos + d)) << d.ToString();
    }
}

// F writes leaves over its wood only when at least two brackets are open.
TEST_F(TurtleTest, WoodAndLeafDependsOnBracketDepth) {
    struct Case {
        const char* axiom;
        int leaves;
        int wood;
    };
    for (const Case& c :
         {Case{"F", 0, 5}, Case{"[F]", 0, 5}, Case{"[[F]]", 17, 4}, Case{"[[[F]]]", 17, 4}}) {
        Clear();
        Draw(c.axiom);
        EXPECT_EQ(Count(&world.glass), c.leaves) << c.axiom;
        EXPECT_EQ(Count(&world.stone), c.wood) << c.axiom;  // the centre turns to leaf
    }
}

// A drawing's stamps land in the order drawn: where a leaf ball and a plus share cells, the later
// one holds them.
TEST_F(TurtleTest, LaterStampsOverwriteEarlierOnes) {
    struct Case {
        const char* axiom;
        int leaves;
        int wood;
    };
    // The plus one above the ball's centre takes four of its cells; the ball one above the plus
    // takes all but the plus's centre.
    for (const Case& c : {Case{"21", 13, 5}, Case{"12", 17, 1}}) {
        Clear();
        Draw(c.axiom);
        EXPECT_EQ(Count(&world.glass), c.leaves) << c.axiom;
        EXPECT_EQ(Count(&world.stone), c.wood) << c.axiom;
    }
}

// A turn of 36 .. 43 degrees about x: one unit along the turned up axis rounds to (0, 1, 1);
// closing the bracket brings the turtle back to where it was.
TEST_F(TurtleTest, BracketsSaveAndRestoreTheTurtle) {
    Draw("[X11]1");
    EXPECT_TRUE(HasPlus(pos));
    EXPECT_TRUE(HasPlus(pos + Vector3i(0, 1, 1)));
    // Three stamps are drawn, but the one after the bracket falls on the first again, so 10 cells
    // remain instead of 15.
    EXPECT_EQ(Count(&world.stone), 10);
    // The stack is static and so outlives the LSystem that used it; an entry left behind would
    // still be there for the next drawing.
    EXPECT_TRUE(LSystem::stack.empty());
}

TEST_F(TurtleTest, AnUnmatchedClosingBracketLeavesTheTurtleWhereItIs) {
    // Both brackets meet an empty stack. The second plus must land two cells up, just as it does
    // for "1-1".
    Draw("1]]-1");
    EXPECT_TRUE(HasPlus(pos));
    EXPECT_TRUE(HasPlus(pos + Vector3i(0, 2, 0)));
    EXPECT_EQ(Count(&world.stone), 10);
}

TEST_F(TurtleTest, StampsOffTheMapAreIgnored) {
    // Starts in a corner of the map one cell below its top, so stamps reach past x = 0, z = 0 and
    // y = 255 while the parts inside must still be drawn.
    LSystem(&world.stone, &world.glass).Generate({0, 254, 0}, "2121", 40);
    EXPECT_TRUE(IsWood({0, 255, 0}));
    EXPECT_TRUE(IsEmpty({-1, 255, 0}));  // reads outside are empty
}

// Every kind starts with a trunk of at least four cells (leaves may cover it later) and then
// branches out beyond it.
TEST_F(TurtleTest, EveryKindGrowsATrunkAndACrown) {
    engine::SceneObject* obj = engine::SceneObject::Create("Trees");
    int column = 0;
    for (const char* kind : {"BirchTree", "MushroomTree", "OakTree", "PineTree", "RedTree",
                             "SakuraTree", "LSystemTree"}) {
        VoxelTree* tree = AddTree(*obj, kind);
        tree->wood = &world.stone;
        tree->leaf = &world.glass;
        const Vector3i base{60 + 64 * column++, 40, 500};
        engine::Random::InitState(3);
        tree->Generate(base, nullptr);
        for (int y = 0; y < 4; ++y) {
            const Vector3i cell = base + Vector3i(0, y, 0);
            EXPECT_TRUE(IsWood(cell) || IsLeaf(cell)) << kind << " " << y;
        }
        int cells = 0;
        for (int z = -16; z <= 16; ++z) {
            for (int y = 0; y < 48; ++y) {
                for (int x = -16; x <= 16; ++x) cells += !IsEmpty(base + Vector3i(x, y, z));
            }
        }
        EXPECT_GT(cells, 60) << kind;
    }
    EXPECT_THROW(AddTree(*obj, "PalmTree"), std::invalid_argument);
}

TEST_F(TurtleTest, LSystemTreeRepeatsItselfAndRestoresTheGenerator) {
    engine::SceneObject* obj = engine::SceneObject::Create("Tree");
    auto* tree = obj->Attach<LSystemTree>();
    tree->wood = &world.stone;
    tree->leaf = &world.glass;
    tree->seed = 42;
    engine::Random::InitState(1);
    const engine::Random::State before = engine::Random::GetState();
    tree->Generate({100, 40, 100}, nullptr);
    EXPECT_EQ(engine::Random::GetState(), before);
    std::vector<DataBlock> first;
    for (int z = 70; z < 130; ++z) {
        for (int y = 40; y < 100; ++y) {
            for (int x = 70; x < 130; ++x) first.push_back(world.map->GetBlock(x, y, z));
        }
    }
    engine::Random::InitState(2);
    tree->Generate({100, 40, 400}, nullptr);
    std::size_t i = 0, differences = 0;
    for (int z = 370; z < 430; ++z) {
        for (int y = 40; y < 100; ++y) {
            for (int x = 70; x < 130; ++x)
                differences += world.map->GetBlock(x, y, z) != first[i++];
        }
    }
    EXPECT_EQ(differences, 0u);
    EXPECT_TRUE(IsWood({100, 40, 100}));
}

}  // namespace
}  // namespace voxisle

// The pieces a parallel loop is cut into, and the faults caught before anything is queued.
#include "engine/core/tasks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Piece = Tasks::Piece;

struct SplitCase {
    int count;
    int processors;
    std::vector<Piece> pieces;
};

// Expected pieces on sixteen processors for a count below sixteen, where count / 16 is 0 and the
// last piece takes everything.
std::vector<Piece> FifteenEmptyThenAll(int count) {
    std::vector<Piece> pieces(15, Piece{0, 0});
    pieces.push_back({0, count});
    return pieces;
}

TEST(TasksTest, SplitGivesEveryProcessorAPieceAndTheLastOneTheRemainder) {
    // All pieces but the last hold count / processors indices, rounded down: 10 on 4 gives 2, 2, 2
    // and then 4. A count of zero still yields one empty piece per processor, not an empty list.
    const SplitCase cases[] = {
        {10, 4, {{0, 2}, {2, 4}, {4, 6}, {6, 10}}},
        {10, 16, FifteenEmptyThenAll(10)},
        {12, 3, {{0, 4}, {4, 8}, {8, 12}}},
        {7, 1, {{0, 7}}},
        {0, 3, {{0, 0}, {0, 0}, {0, 0}}},
        {5, 5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + " on " + std::to_string(c.processors));
        EXPECT_EQ(Tasks::Split(c.count, c.processors), c.pieces);
    }
}

TEST(TasksTest, SplitRejectsNegativeCountAndNoProcessors) {
    // These are the nearest values outside the accepted ranges: a count may be 0 and one processor
    // is enough.
    EXPECT_THROW(Tasks::Split(-1, 4), std::invalid_argument);
    EXPECT_THROW(Tasks::Split(10, 0), std::invalid_argument);
}

TEST(TasksTest, EmptyCallablesAreFaultsAndQueueNothing) {
    bool ran = false;
    // The valid action stands first on purpose: code that queued while still checking would
    // already have started it on reaching the empty one.
    const std::vector<Tasks::Action> actions = {[&] { ran = true; }, Tasks::Action{}};
    EXPECT_THROW(Tasks::InvokeSync(actions), std::invalid_argument);
    EXPECT_THROW(Tasks::InvokeDetached(actions), std::invalid_argument);
    EXPECT_THROW(Tasks::ParallelFor(Tasks::Loop{}, 10, 4), std::invalid_argument);
    EXPECT_THROW(Tasks::InvokeLoop(Tasks::Loop{}, 0, 1), std::invalid_argument);
    // Validation happens before queuing, so the first action never ran.
    EXPECT_FALSE(ran);
}

TEST(TasksTest, ParallelForRejectsNegativeCountBeforeRunning) {
    bool ran = false;
    EXPECT_THROW(Tasks::ParallelFor([&](int, int) { ran = true; }, -3), std::invalid_argument);
    EXPECT_FALSE(ran);
}

TEST(TasksTest, NothingToInvokeReturnsAtOnce) {
    // An empty list is legal, unlike an empty callable inside a list.
    EXPECT_NO_THROW(Tasks::InvokeSync({}));
    EXPECT_NO_THROW(Tasks::InvokeDetached({}));
}

}  // namespace
}  // namespace engine

/*
 * Checks that LightQueue returns points first in, first out while its ring wraps and grows, and
 * that clearing it keeps its capacity.
 */
#include "lighting/light_queue.h"

#include <gtest/gtest.h>

namespace voxisle {
namespace {

// Index and light both follow from i, so a point popped out of turn differs from the expected one
// even after the light byte wraps at 256.
LightPoint Point(int i) {
    return {ChunkBlockIndex(i, i * 3), CubeSide::Top, static_cast<std::uint8_t>(i)};
}

// Pushes and pops interleaved so that the ring wraps before it grows: first in, first out.
TEST(LightQueueTest, PointsLeaveInTheOrderTheyCame) {
    struct Case {
        std::size_t capacity;
        int rounds;
    };
    const Case cases[] = {{0, 3}, {1, 5}, {100, 40}, {5000, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        LightQueue queue(c.capacity);
        EXPECT_GE(queue.Capacity(), c.capacity);
        int pushed = 0, popped = 0;
        for (int round = 0; round < c.rounds; ++round) {
            // Pushes outnumber the 40 pops in each round, so a backlog builds up: three rounds
            // push 50 + 57 + 64 = 171, pop 120 and leave 51 for the drain below.
            for (int i = 0; i < 50 + round * 7; ++i) queue.Push(Point(pushed++));
            for (int i = 0; i < 40; ++i) EXPECT_EQ(queue.Pop(), Point(popped++));
        }
        EXPECT_EQ(queue.Size(), static_cast<std::size_t>(pushed - popped));
        while (!queue.Empty()) EXPECT_EQ(queue.Pop(), Point(popped++));
        EXPECT_EQ(popped, pushed);
    }
}

TEST(LightQueueTest, ClearEmptiesAndKeepsTheRoom) {
    LightQueue queue;
    for (int i = 0; i < 300; ++i) queue.Push(Point(i));
    const std::size_t room = queue.Capacity();
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(queue.Capacity(), room);
    queue.Push(Point(7));
    EXPECT_EQ(queue.Pop(), Point(7));
}

}  // namespace
}  // namespace voxisle

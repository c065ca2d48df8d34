/*
 * Checks the queue's rules on a single thread: values come out in the order they went in, a full
 * queue refuses a push, and an empty one refuses a pop.
 */
#include "engine/audio/spsc_queue.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpscQueue, HandsValuesOverInOrderAndRefusesWhenFull) {
    SpscQueue<int, 4> queue;
    int value = 0;
    EXPECT_FALSE(queue.Pop(value));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(queue.Push(i));
    EXPECT_FALSE(queue.Push(4));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(queue.Pop(value));
        EXPECT_EQ(value, i);
    }
    EXPECT_FALSE(queue.Pop(value));
}

TEST(SpscQueue, KeepsOrderAcrossManyTurnsOfTheRing) {
    SpscQueue<int, 4> queue;
    int next = 0, expected = 0, value = 0;
    for (int round = 0; round < 1000; ++round) {
        // Rounds push 1, 2, 3, 4 values in turn and then drain the queue, so its start shifts by
        // varying amounts and the order is checked across the wrap.
        for (int i = 0; i < 1 + round % 4; ++i) ASSERT_TRUE(queue.Push(next++));
        while (queue.Pop(value)) ASSERT_EQ(value, expected++);
    }
    EXPECT_EQ(expected, next);
}

}  // namespace
}  // namespace engine

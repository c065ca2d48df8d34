/*
 * Puts the thread pool and the manual reset event through real concurrency: several producers,
 * ordering on one worker, shutdown with work still queued, items that throw, and waiters on other
 * threads. The pool tests either wait on an event set by an item or let the pool's destructor run
 * the queue dry before they read results. Timed waits turn an item that never runs into a failure
 * instead of a hang.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/manual_reset_event.h"
#include "engine/core/thread_pool.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(ThreadPoolTest, ItemsFromSeveralProducersEachRunOnce) {
    const int producers = 4;
    const int itemsEach = 2000;
    // An atomic can be neither copied nor moved, so the vector gets its full size here and never
    // grows.
    std::vector<std::atomic<int>> runs(producers * itemsEach);
    std::atomic<int> remaining = producers * itemsEach;
    ManualResetEvent allDone;
    // Declared after the counters and the event so that it is destroyed first: its workers are
    // joined before the things they refer to disappear.
    ThreadPool pool(4);

    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&, p] {
            for (int i = 0; i < itemsEach; ++i) {
                // Each producer owns a block of indices: producer 3 with i = 5 fills slot 3 * 2000
                // + 5 = 6005. The index is captured by value because i moves on before the item
                // runs.
                pool.Queue([&, index = p * itemsEach + i] {
                    runs[index].fetch_add(1);
                    // fetch_sub returns the value before the subtraction, so exactly one item sees
                    // 1, the last to finish.
                    if (remaining.fetch_sub(1) == 1) allDone.Set();
                });
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    ASSERT_TRUE(allDone.WaitFor(10s));
    // Checked one by one, because a lost item and a doubled one would cancel out in the total.
    for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].load(), 1) << "item " << i;
}

TEST(ThreadPoolTest, OneWorkerRunsItemsInQueueOrder) {
    // Needs no lock: a single worker writes it, and it is read only after the destructor has
    // joined that worker.
    std::vector<int> order;
    {
        ThreadPool pool(1);
        for (int i = 0; i < 100; ++i) pool.Queue([&order, i] { order.push_back(i); });
    }  // the destructor runs what is queued before joining
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}

TEST(ThreadPoolTest, DestructorFinishesQueuedItems) {
    std::atomic<int> ran = 0;
    {
        ThreadPool pool(3);
        for (int i = 0; i < 300; ++i) {
            pool.Queue([&ran] {
                // The short sleep makes items pile up, so the destructor starts with work still
                // waiting.
                std::this_thread::sleep_for(50us);
                ++ran;
            });
        }
    }
    EXPECT_EQ(ran.load(), 300);
}

TEST(ThreadPoolTest, ThrowingItemIsLoggedAndLaterItemsStillRun) {
    Log::Capture capture;
    ManualResetEvent laterRan;
    ThreadPool pool(1);  // a single worker, so the later item proves that worker survived
    pool.Queue([] { throw std::runtime_error("chunk 3 exploded"); });
    pool.Queue([] { throw 42; });
    pool.Queue([&laterRan] { laterRan.Set(); });

    // The one worker takes items in order, so once the third has run both failures have already
    // been logged.
    ASSERT_TRUE(laterRan.WaitFor(10s));
    EXPECT_TRUE(capture.Contains("error: thread pool: work item failed: chunk 3 exploded"));
    EXPECT_TRUE(capture.Contains("non-standard exception"));
}

TEST(ThreadPoolTest, WorkerCountsAndBadArguments) {
    EXPECT_GE(ThreadPool::ProcessorCount(), 1);
    EXPECT_EQ(ThreadPool::Shared().WorkerCount(), ThreadPool::ProcessorCount());
    EXPECT_EQ(&ThreadPool::Shared(), &ThreadPool::Shared());
    EXPECT_EQ(ThreadPool(2).WorkerCount(), 2);
    EXPECT_THROW(ThreadPool(0), std::invalid_argument);
    EXPECT_THROW(ThreadPool::Shared().Queue({}), std::invalid_argument);

    ManualResetEvent ran;
    ThreadPool::Shared().Queue([&ran] { ran.Set(); });
    EXPECT_TRUE(ran.WaitFor(10s));
}

TEST(ManualResetEventTest, SetReleasesEveryWaiterUntilReset) {
    ManualResetEvent gate;
    std::atomic<int> passed = 0;
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i) {
        waiters.emplace_back([&] {
            gate.Wait();
            ++passed;
        });
    }
    // The pause gives the waiters time to reach the gate, so a gate that lets them through would
    // show in the count.
    EXPECT_FALSE(gate.WaitFor(20ms));
    EXPECT_EQ(passed.load(), 0);

    gate.Set();
    for (std::thread& waiter : waiters) waiter.join();
    EXPECT_EQ(passed.load(), 4);
    EXPECT_TRUE(gate.IsSet());
    EXPECT_TRUE(gate.WaitFor(0ms));  // stays set: later waiters pass too

    gate.Reset();
    EXPECT_FALSE(gate.IsSet());
    EXPECT_FALSE(gate.WaitFor(10ms));
    EXPECT_TRUE(ManualResetEvent(true).WaitFor(0ms));
}

TEST(ManualResetEventTest, WaiterMayDestroyTheEventOnceReleased) {
    // The usual completion pattern: the setter may still be inside Set when the waiter wakes.
    ThreadPool pool(2);
    // Whether Set is still running when the event is freed depends on timing, so the hand-over is
    // repeated many times.
    for (int i = 0; i < 500; ++i) {
        auto done = std::make_unique<ManualResetEvent>();
        pool.Queue([event = done.get()] { event->Set(); });
        done->Wait();
        done.reset();
    }
}

TEST(ManualResetEventTest, PingPongAcrossThreads) {
    // Two events hand a turn back and forth; each side resets its own before passing the turn.
    ManualResetEvent ping;
    ManualResetEvent pong;
    int rallies = 0;  // touched only by whoever holds the turn
    std::thread other([&] {
        for (int i = 0; i < 200; ++i) {
            ping.Wait();
            // Resetting after pong.Set could wipe out the other side's next ping, and both threads
            // would then wait forever.
            ping.Reset();
            ++rallies;
            pong.Set();
        }
    });
    for (int i = 0; i < 200; ++i) {
        ping.Set();
        pong.Wait();
        pong.Reset();
    }
    other.join();
    EXPECT_EQ(rallies, 200);
}

}  // namespace
}  // namespace engine

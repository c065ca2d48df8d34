// Actions and loops run on the shared pool while the caller waits or goes on; this suite runs
// under ThreadSanitizer as well, so results written by workers are read without atomics on
// purpose: a missing wait would show as a race.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/manual_reset_event.h"
#include "engine/core/tasks.h"
#include "engine/core/thread_pool.h"

namespace engine {
namespace {

using Piece = Tasks::Piece;

// Collects the pieces a loop was called with, from any thread.
class PieceRecorder {
public:
    // Pieces run on several threads at once, so the push is made under the lock.
    void Add(int from, int to) {
        std::lock_guard lock(mutex);
        pieces.push_back({from, to});
    }
    // Pieces arrive in whatever order the threads reach them, so a sorted copy is compared
    // instead. Ties on the start are broken by the end, which puts {0, 0} before {0, 10}.
    std::vector<Piece> Sorted() const {
        std::lock_guard lock(mutex);
        std::vector<Piece> sorted = pieces;
        std::sort(sorted.begin(), sorted.end(), [](Piece a, Piece b) {
            return a.from != b.from ? a.from < b.from : a.to < b.to;
        });
        return sorted;
    }

private:
    mutable std::mutex mutex;
    std::vector<Piece> pieces;
};

// An exception_ptr can only be inspected by rethrowing it. The pointer must not be null, so
// callers check that first; an exception not derived from std::exception passes through to the
// caller.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(TasksConcurrencyTest, ParallelForOnFourProcessorsCallsFourPieces) {
    PieceRecorder recorder;
    Tasks::ParallelFor([&](int from, int to) { recorder.Add(from, to); }, 10, 4);
    // 10 / 4 is 2, so three pieces hold two indices each and the last takes the remaining four, 6
    // to 10.
    EXPECT_EQ(recorder.Sorted(), (std::vector<Piece>{{0, 2}, {2, 4}, {4, 6}, {6, 10}}));
}

TEST(TasksConcurrencyTest, ParallelForOnSixteenProcessorsStillRunsTheEmptyPieces) {
    PieceRecorder recorder;
    Tasks::ParallelFor([&](int from, int to) { recorder.Add(from, to); }, 10, 16);
    // 10 / 16 is 0 in integer division: fifteen pieces stay empty at 0 and the last covers the
    // whole range. The loop is still called for the empty ones, so a loop body must cope with from
    // == to.
    std::vector<Piece> expected(15, Piece{0, 0});
    expected.push_back({0, 10});
    EXPECT_EQ(recorder.Sorted(), expected);
}

TEST(TasksConcurrencyTest, ParallelForCoversTheRangeOnceAndWaitsForEveryPiece) {
    const int count = 1000;
    std::vector<int> visits(count, 0);
    PieceRecorder recorder;
    Tasks::ParallelFor(
        [&](int from, int to) {
            recorder.Add(from, to);
            // The pieces do not overlap, so each element has a single writer and needs no lock. An
            // index run twice or left out would leave a value other than 1.
            for (int i = from; i < to; ++i) ++visits[static_cast<std::size_t>(i)];
        },
        count);
    // No processor count was passed, so the cut has to match the one for the pool's own
    // ProcessorCount.
    EXPECT_EQ(recorder.Sorted(), Tasks::Split(count, engine::ThreadPool::ProcessorCount()));
    EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), count);
}

TEST(TasksConcurrencyTest, InvokeSyncReturnsOnlyWhenEveryActionHasFinished) {
    std::vector<int> done(16, 0);
    std::vector<Tasks::Action> actions;
    // The index is captured by value because the loop variable changes before the action runs;
    // each action then writes only its own element.
    for (std::size_t i = 0; i < done.size(); ++i) actions.push_back([&done, i] { done[i] = 1; });
    Tasks::InvokeSync(actions);
    EXPECT_EQ(std::count(done.begin(), done.end(), 1), 16);
}

TEST(TasksConcurrencyTest, InvokeLoopReturnsAtOnceAndSetsItsEventWhenTheLoopReturns) {
    engine::ManualResetEvent gate;
    Piece seen;
    // The loop cannot finish before the gate opens, so the call must not wait for it.
    const Tasks::Completion run = Tasks::InvokeLoop(
        [&](int from, int to) {
            gate.Wait();
            seen = {from, to};
        },
        3, 7);
    // The gate is still closed here, so the loop cannot have ended and the result does not depend
    // on timing.
    EXPECT_FALSE(run.IsDone());
    gate.Set();
    // Waiting on the event orders the worker's write to the plain variable before the read below.
    run.Event().Wait();
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(run.Error(), nullptr);
    EXPECT_EQ(seen, (Piece{3, 7}));
}

TEST(TasksConcurrencyTest, InvokeSyncRethrowsTheFirstFailureInActionOrderAfterAllFinish) {
    std::vector<int> done(8, 0);
    std::vector<Tasks::Action> actions;
    for (std::size_t i = 0; i < done.size(); ++i) {
        actions.push_back([&done, i] {
            // The mark is set before the throw, so the failing actions are counted among the
            // finished ones too.
            done[i] = 1;
            if (i == 2 || i == 5) throw std::runtime_error("action " + std::to_string(i));
        });
    }
    try {
        Tasks::InvokeSync(actions);
        FAIL() << "InvokeSync swallowed the failures";
    } catch (const std::runtime_error& error) {
        // Actions 2 and 5 both fail, and 5 may well fail earlier in time; the lower position in
        // the list decides which one is rethrown.
        EXPECT_STREQ(error.what(), "action 2");
    }
    EXPECT_EQ(std::count(done.begin(), done.end(), 1), 8);
}

TEST(TasksConcurrencyTest, ParallelForRethrowsTheFirstFailureInPieceOrderAfterAllFinish) {
    std::vector<int> visits(10, 0);
    const auto loop = [&](int from, int to) {
        for (int i = from; i < to; ++i) ++visits[static_cast<std::size_t>(i)];
        // The pieces are {0, 2}, {2, 4}, {4, 6} and {6, 10}, so the second and the last one throw.
        // Each does so after its visits, which lets the count below prove that a failure stops no
        // other piece.
        if (from == 2 || from == 6) throw std::runtime_error("piece at " + std::to_string(from));
    };
    try {
        Tasks::ParallelFor(loop, 10, 4);
        FAIL() << "ParallelFor swallowed the failures";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "piece at 2");
    }
    EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), 10);
}

TEST(TasksConcurrencyTest, ParallelForPassesOnANonStandardException) {
    EXPECT_THROW(Tasks::ParallelFor(
                     [](int from, int) {
                         // Four indices on two processors give pieces starting at 0 and 2, so just
                         // the first throws. An int is not a std::exception, so a handler for that
                         // type alone would lose it.
                         if (from == 0) throw 7;
                     },
                     4, 2),
                 int);
}

TEST(TasksConcurrencyTest, InvokeLoopSetsItsEventEvenWhenTheLoopThrows) {
    const Tasks::Completion run =
        Tasks::InvokeLoop([](int, int) { throw std::runtime_error("loop broke"); }, 0, 1);
    // Were the event left unset after a throw, this wait would hang. Afterwards the failure can be
    // read in two ways: Error hands out the stored exception and Get rethrows it.
    run.Event().Wait();
    ASSERT_NE(run.Error(), nullptr);
    EXPECT_EQ(MessageOf(run.Error()), "loop broke");
    EXPECT_THROW(run.Get(), std::runtime_error);
}

TEST(TasksConcurrencyTest, InvokeDetachedLogsAFailureAndRunsTheOtherActions) {
    // The capture has to exist before the actions start, or the log line could be written before
    // anything is listening.
    engine::Log::Capture capture;
    engine::ManualResetEvent otherRan;
    Tasks::InvokeDetached(
        {[] { throw std::runtime_error("async broke"); }, [&] { otherRan.Set(); }});
    // The second action holds a reference to this local event and nothing joins detached work, so
    // the test must not leave the scope before the action has run.
    otherRan.Wait();
    // Nothing signals after the log line, so wait for the line itself; the bound turns a line
    // that never comes into a failure instead of a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!capture.Contains("Tasks::InvokeDetached: action 0 failed: async broke")) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the failure was never logged";
        std::this_thread::yield();
    }
}

}  // namespace
}  // namespace engine

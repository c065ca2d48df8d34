#pragma once
// Tasks: runs actions and loops on the shared thread pool and, where asked, waits for them. A
// failure inside a work item never leaves a waiting caller blocked: every item catches what
// escapes it and still signals; the blocking operations then rethrow the first failure, a
// queued loop's Completion carries it, and fire-and-forget actions log it.
//
// The blocking operations must not be called from a work item of the shared pool: with every
// worker waiting, the pieces they wait for would never run.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/manual_reset_event.h"

namespace engine {

class Tasks {
public:
    using Action = std::function<void()>;                // a callable without arguments
    using Loop = std::function<void(int from, int to)>;  // runs the range from (in) to (out)

    // One range of a ParallelFor: from inclusive, to exclusive; empty when from == to.
    struct Piece {
        int from = 0;
        int to = 0;
        friend bool operator==(const Piece&, const Piece&) = default;
    };

    // The outcome of one queued loop. Copies share the same run; the event outlives the pool
    // item, so a Completion may be kept and inspected after the loop has finished.
    class Completion {
    public:
        const ManualResetEvent& Event() const;  // set once the loop has returned or thrown
        bool IsDone() const;                    // the event is set
        void Wait() const;                      // blocks until done (no time-out)
        std::exception_ptr Error() const;  // what the loop threw; null on success or while running
        void Get() const;                  // Wait, then rethrow Error() if there is one

    private:
        friend class Tasks;
        struct State;
        explicit Completion(std::shared_ptr<State> run);
        std::shared_ptr<State> state;
    };

    Tasks() = delete;

    // Runs every action on the pool, queued in order, and returns when all have finished;
    // then rethrows the first failure in action order. An empty action is a fault
    // (std::invalid_argument, nothing queued).
    static void InvokeSync(const std::vector<Action>& actions);
    // Queues every action in order and returns at once; a failure is logged as an error.
    static void InvokeDetached(const std::vector<Action>& actions);
    // Runs loop over 0..count in one piece per processor (Split) and returns when all pieces
    // have finished; then rethrows the first failure in piece order.
    static void ParallelFor(const Loop& loop, int count);
    static void ParallelFor(const Loop& loop, int count, int processors);  // as if on `processors`
    // Queues loop(from, to) and returns at once; the Completion is set when it has returned.
    static Completion InvokeLoop(Loop loop, int from, int to);

    // The pieces ParallelFor runs, in order: step = count / processors, piece i starts at
    // i * step, and the last one runs to count, taking the remainder. Throws
    // std::invalid_argument for a negative count or fewer than one processor.
    static std::vector<Piece> Split(int count, int processors);

private:
    static Completion Queue(Action body);  // body on the pool; caught failure kept, event set
};

}  // namespace engine

#include "engine/core/tasks.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/thread_pool.h"

namespace engine {

// The worker writes `error` before it sets `done`; the event's lock orders that write before
// any reader that has seen the event set.
struct Tasks::Completion::State {
    ManualResetEvent done;
    std::exception_ptr error;
};

Tasks::Completion::Completion(std::shared_ptr<State> run) : state(std::move(run)) {}

const ManualResetEvent& Tasks::Completion::Event() const { return state->done; }

bool Tasks::Completion::IsDone() const { return state->done.IsSet(); }

void Tasks::Completion::Wait() const { state->done.Wait(); }

std::exception_ptr Tasks::Completion::Error() const {
    // Reading before the event is seen set would race with the worker's write.
    return state->done.IsSet() ? state->error : nullptr;
}

void Tasks::Completion::Get() const {
    Wait();
    if (state->error) std::rethrow_exception(state->error);
}

namespace {

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "a non-standard exception";
    }
}

void RequireActions(const char* operation, const std::vector<Tasks::Action>& actions) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) {
            throw std::invalid_argument(std::string("Tasks::") + operation + ": action " +
                                        std::to_string(i) + " is empty");
        }
    }
}

// Waits for every run, then rethrows the first failure in run order: the caller sees the same
// failure however the workers happened to finish.
void WaitAllThenRethrow(const std::vector<Tasks::Completion>& runs) {
    for (const Tasks::Completion& run : runs) run.Wait();
    for (const Tasks::Completion& run : runs) {
        if (std::exception_ptr error = run.Error()) std::rethrow_exception(error);
    }
}

// Queues one run per body. If queuing itself fails part way, the runs already queued are
// waited for before the failure goes on, since their bodies may refer to the caller's frame.
template <typename MakeBody>
std::vector<Tasks::Completion> QueueAll(std::size_t count, MakeBody makeBody,
                                        Tasks::Completion (*queue)(Tasks::Action)) {
    std::vector<Tasks::Completion> runs;
    runs.reserve(count);
    try {
        for (std::size_t i = 0; i < count; ++i) runs.push_back(queue(makeBody(i)));
    } catch (...) {
        for (const Tasks::Completion& run : runs) run.Wait();
        throw;
    }
    return runs;
}

}  // namespace

Tasks::Completion Tasks::Queue(Action body) {
    auto state = std::make_shared<Completion::State>();
    ThreadPool::Shared().Queue([state, body = std::move(body)] {
        try {
            body();
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done.Set();
    });
    return Completion(std::move(state));
}

void Tasks::InvokeSync(const std::vector<Action>& actions) {
    RequireActions("InvokeSync", actions);
    WaitAllThenRethrow(QueueAll(
        actions.size(), [&](std::size_t i) { return actions[i]; }, &Tasks::Queue));
}

void Tasks::InvokeDetached(const std::vector<Action>& actions) {
    RequireActions("InvokeDetached", actions);
    ThreadPool& pool = ThreadPool::Shared();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Nobody waits on these, so the log is the only place a failure can be seen.
        pool.Queue([action = actions[i], i] {
            try {
                action();
            } catch (...) {
                Log::Error("Tasks::InvokeDetached: action " + std::to_string(i) +
                           " failed: " + Describe(std::current_exception()));
            }
        });
    }
}

void Tasks::ParallelFor(const Loop& loop, int count) {
    ParallelFor(loop, count, ThreadPool::ProcessorCount());
}

void Tasks::ParallelFor(const Loop& loop, int count, int processors) {
    if (!loop) throw std::invalid_argument("Tasks::ParallelFor: the loop is empty");
    const std::vector<Piece> pieces = Split(count, processors);
    // One copy of the loop shared by all pieces rather than one per piece.
    auto shared = std::make_shared<const Loop>(loop);
    WaitAllThenRethrow(QueueAll(
        pieces.size(),
        [&](std::size_t i) -> Action {
            return [shared, piece = pieces[i]] { (*shared)(piece.from, piece.to); };
        },
        &Tasks::Queue));
}

Tasks::Completion Tasks::InvokeLoop(Loop loop, int from, int to) {
    if (!loop) throw std::invalid_argument("Tasks::InvokeLoop: the loop is empty");
    return Queue([loop = std::move(loop), from, to] { loop(from, to); });
}

std::vector<Tasks::Piece> Tasks::Split(int count, int processors) {
    if (count < 0) {
        throw std::invalid_argument("Tasks::Split: count must not be negative, got " +
                                    std::to_string(count));
    }
    if (processors < 1) {
        throw std::invalid_argument("Tasks::Split: needs at least one processor, got " +
                                    std::to_string(processors));
    }
    const int step = count / processors;
    std::vector<Piece> pieces;
    pieces.reserve(static_cast<std::size_t>(processors));
    // i * step never exceeds count, so nothing here overflows.
    for (int i = 0; i < processors; ++i) {
        const int from = i * step;
        pieces.push_back({from, i == processors - 1 ? count : from + step});
    }
    return pieces;
}

}  // namespace engine

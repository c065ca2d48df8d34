#pragma once
// Routines: coroutines a component runs across frames. A routine function returns Routine and
// is handed to Component::RunRoutine; inside it, `co_await NextFrame{}` waits one frame and
// `co_await RunRoutine(child())` waits until the child routine has ended.

#include <exception>
#include <memory>

#include "engine/core/platform.h"

namespace engine {

class Component;
struct RoutineState;  // the runner's bookkeeping for one started routine (routine.cpp)

// The return type of a routine function. It does nothing until started; dropped unstarted, its
// coroutine frame is freed without running.
class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RoutineRunner;
    explicit Routine(Handle coroutine) : frame(coroutine) {}
    Handle frame;
};

struct Routine::promise_type {
    // Ends the routine: frees its frame and resumes the routine awaiting it, if any.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        Transfer await_suspend(Handle frame) const noexcept;
        void await_resume() const noexcept {}
    };

    std::shared_ptr<RoutineState> state;  // set when started; lives at least as long as the frame

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept;  // logs it; an awaiting parent receives it too
};

// `co_await NextFrame{}`: resumes in the routine phase of the next frame, never the current one.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle frame) const;
    void await_resume() const noexcept {}
};

// A started routine. Awaiting it from another routine suspends until it ends (at once if it has
// already ended) and rethrows the exception that ended it, if any. A routine is awaited by at
// most one routine at a time. If it is stopped, the awaiting routine resumes in the next frame.
class RoutineHandle {
public:
    RoutineHandle() = default;  // ended already: the routine was refused
    bool IsRunning() const;     // started and not yet finished, failed or stopped

    struct Awaiter {
        std::shared_ptr<RoutineState> child;
        RoutineState* parent = nullptr;
        bool await_ready() const noexcept;
        void await_suspend(Routine::Handle frame);
        void await_resume() const;
    };
    Awaiter operator co_await() const { return Awaiter{state}; }

private:
    friend class Component;
    explicit RoutineHandle(std::shared_ptr<RoutineState> started) : state(std::move(started)) {}
    std::shared_ptr<RoutineState> state;
};

// How a component and the runtime drive the routines a component owns; not for game code.
class RoutineRunner {
public:
    static std::shared_ptr<RoutineState> Adopt(Component& owner, Routine routine);  // not run yet
    static void Resume(RoutineState& state);  // runs it up to its next suspension
    static void ResumeIfDue(RoutineState& state,
                            int frame);  // if it waits for this frame or one before
    // It never resumes again; its frame is freed now, or at its next suspension if it is running.
    static void Stop(RoutineState& state);
    static bool Ended(const RoutineState& state);  // finished, failed or stopped
};

}  // namespace engine

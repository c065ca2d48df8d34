#include "engine/core/routine.h"

#include <stdexcept>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {

struct RoutineState {
    Routine::Handle frame;                       // null once freed
    Component* owner = nullptr;                  // null once ended
    RoutineState* awaitingParent = nullptr;      // the routine suspended on this one
    std::shared_ptr<RoutineState> awaitedChild;  // the routine this one is suspended on
    std::exception_ptr error;                    // what ended it, if it failed
    int resumeFrame = 0;                         // the frame it waits for; 0 when not waiting
    bool suspended = true;                       // false while its code runs
    bool ended = false;
};

namespace {

// The frame owns a reference to its state, so `state` may be gone when this returns.
void FreeFrame(RoutineState& state) { std::exchange(state.frame, {}).destroy(); }

// At a suspension point: a routine stopped while it ran is freed here, now that it can be.
bool SuspendUnlessEnded(RoutineState& state) {
    if (state.ended) {
        FreeFrame(state);
        return false;
    }
    state.suspended = true;
    return true;
}

}  // namespace

Routine::Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}

Routine::~Routine() {
    if (frame) frame.destroy();
}

Transfer Routine::promise_type::FinalAwaiter::await_suspend(Handle ending) const noexcept {
    // Named apart from the enclosing types' own `frame` and `state` fields.
    std::shared_ptr<RoutineState> ended = ending.promise().state;
    ended->ended = true;
    ended->owner = nullptr;
    RoutineState* parent = std::exchange(ended->awaitingParent, nullptr);
    FreeFrame(*ended);
    if (!parent) return TransferTo(coro::noop_coroutine());
    parent->suspended = false;
    return TransferTo(parent->frame);
}

void Routine::promise_type::unhandled_exception() const noexcept {
    state->error = std::current_exception();
    Component::ReportFailure(state->owner, "a routine", state->error);
}

void NextFrame::await_suspend(Routine::Handle frame) const {
    RoutineState& state = *frame.promise().state;
    if (SuspendUnlessEnded(state)) state.resumeFrame = Time::FrameCount() + 1;
}

bool RoutineHandle::IsRunning() const { return state && !state->ended; }

bool RoutineHandle::Awaiter::await_ready() const noexcept { return !child || child->ended; }

void RoutineHandle::Awaiter::await_suspend(Routine::Handle frame) {
    RoutineState& awaiting = *frame.promise().state;
    if (child->awaitingParent) throw std::logic_error("a routine is already awaited by another");
    if (!SuspendUnlessEnded(awaiting)) return;
    parent = &awaiting;
    child->awaitingParent = parent;
    parent->awaitedChild = child;
}

void RoutineHandle::Awaiter::await_resume() const {
    if (parent) parent->awaitedChild.reset();
    if (child && child->error) std::rethrow_exception(child->error);
}

std::shared_ptr<RoutineState> RoutineRunner::Adopt(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->frame = std::exchange(routine.frame, {});
    state->frame.promise().state = state;
    state->owner = &owner;
    return state;
}

void RoutineRunner::Resume(RoutineState& state) {
    state.suspended = false;
    state.frame.resume();
}

void RoutineRunner::ResumeIfDue(RoutineState& state, int frame) {
    if (state.ended || !state.suspended || state.resumeFrame == 0 || state.resumeFrame > frame) {
        return;
    }
    state.resumeFrame = 0;
    Resume(state);
}

void RoutineRunner::Stop(RoutineState& state) {
    if (state.ended) return;
    state.ended = true;
    state.owner = nullptr;
    if (state.awaitedChild) {
        state.awaitedChild->awaitingParent = nullptr;
        state.awaitedChild.reset();
    }
    if (RoutineState* parent = std::exchange(state.awaitingParent, nullptr)) {
        parent->resumeFrame = Time::FrameCount() + 1;
    }
    if (state.suspended) FreeFrame(state);
}

bool RoutineRunner::Ended(const RoutineState& state) { return state.ended; }

}  // namespace engine

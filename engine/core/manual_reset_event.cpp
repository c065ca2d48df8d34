#include "engine/core/manual_reset_event.h"

namespace engine {

ManualResetEvent::ManualResetEvent(bool initiallySet) : set(initiallySet) {}

void ManualResetEvent::Set() {
    // Notifying under the lock lets a waiter destroy the event as soon as it wakes: otherwise
    // it could see the flag and free the event while this call is still inside notify_all.
    std::lock_guard lock(mutex);
    set = true;
    changed.notify_all();
}

void ManualResetEvent::Reset() {
    std::lock_guard lock(mutex);
    set = false;
}

bool ManualResetEvent::IsSet() const {
    std::lock_guard lock(mutex);
    return set;
}

void ManualResetEvent::Wait() const {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return set; });
}

bool ManualResetEvent::WaitFor(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [this] { return set; });
}

}  // namespace engine

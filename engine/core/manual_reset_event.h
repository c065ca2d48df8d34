#pragma once
// A flag threads can wait on: once set, every waiter passes until it is reset. Thread safe; a
// waiter may destroy the event as soon as its wait returns.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

class ManualResetEvent {
public:
    explicit ManualResetEvent(bool initiallySet = false);

    void Set();    // releases all current and future waiters
    void Reset();  // later waiters block again
    bool IsSet() const;
    void Wait() const;                                      // blocks until set
    bool WaitFor(std::chrono::milliseconds timeout) const;  // true if set within the timeout

private:
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool set;
};

}  // namespace engine

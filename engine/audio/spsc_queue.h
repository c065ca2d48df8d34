#pragma once
// SpscQueue: a fixed ring of N values (N a power of two) passed from one producing thread to one
// consuming thread without a lock or an allocation: each side owns one index and publishes it
// with release, reading the other's with acquire. A push onto a full ring fails.

#include <array>
#include <atomic>
#include <cstddef>

namespace engine {

template <class T, std::size_t N>
class SpscQueue {
    static_assert(N >= 2 && (N & (N - 1)) == 0, "the ring's size must be a power of two");

public:
    bool Push(const T& value);  // the producer; false when full (the value is dropped)
    bool Pop(T& value);         // the consumer; false when empty
    static constexpr std::size_t Capacity() { return N; }

private:
    std::array<T, N> slots{};
    // Counters that only grow; their difference is the fill. Apart, so the two threads do not
    // share a cache line.
    alignas(64) std::atomic<std::size_t> head{0};  // next to pop, written by the consumer
    alignas(64) std::atomic<std::size_t> tail{0};  // next to push, written by the producer
};

template <class T, std::size_t N>
bool SpscQueue<T, N>::Push(const T& value) {
    const std::size_t at = tail.load(std::memory_order_relaxed);
    if (at - head.load(std::memory_order_acquire) == N) return false;
    slots[at & (N - 1)] = value;
    tail.store(at + 1, std::memory_order_release);
    return true;
}

template <class T, std::size_t N>
bool SpscQueue<T, N>::Pop(T& value) {
    const std::size_t at = head.load(std::memory_order_relaxed);
    if (at == tail.load(std::memory_order_acquire)) return false;
    value = slots[at & (N - 1)];
    head.store(at + 1, std::memory_order_release);
    return true;
}

}  // namespace engine

#pragma once
// LightQueue: the first-in first-out queue of points a light flood works through. A ring that
// only ever grows, so a queue that is reused allocates nothing once it has room for a flood.

#include <cstddef>
#include <vector>

#include "lighting/light_point.h"

namespace voxisle {

class LightQueue {
public:
    LightQueue() = default;                     // no room until the first push
    explicit LightQueue(std::size_t capacity);  // room for at least `capacity` points

    bool Empty() const { return count == 0; }
    std::size_t Size() const { return count; }
    std::size_t Capacity() const { return ring.size(); }

    void Push(LightPoint point);        // at the back; the ring doubles when it is full
    LightPoint Pop();                   // from the front; the queue must not be empty
    void Clear() { head = count = 0; }  // empty, keeping the room

private:
    void Grow();

    std::vector<LightPoint> ring;  // a power of two long, so positions wrap with a mask
    std::size_t head = 0, count = 0;
};

inline void LightQueue::Push(LightPoint point) {
    if (count == ring.size()) Grow();
    ring[(head + count) & (ring.size() - 1)] = point;
    ++count;
}

inline LightPoint LightQueue::Pop() {
    const LightPoint point = ring[head];
    head = (head + 1) & (ring.size() - 1);
    --count;
    return point;
}

}  // namespace voxisle

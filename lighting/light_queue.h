#pragma once
// FloodQueue: the first-in first-out queue of points a light flood works through. A ring that
// only ever grows, so a queue that is reused allocates nothing once it has room for a flood.
// LightQueue holds whole LightPoints; a whole-map pass queues 32-bit cells (MapFlood).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lighting/light_point.h"

namespace voxisle {

template <class Point>
class FloodQueue {
public:
    FloodQueue() = default;  // no room until the first push
    explicit FloodQueue(std::size_t capacity) : ring(std::bit_ceil(capacity)) {}  // at least

    bool Empty() const { return count == 0; }
    std::size_t Size() const { return count; }
    std::size_t Capacity() const { return ring.size(); }

    void Push(Point point);             // at the back; the ring doubles when it is full
    Point Pop();                        // from the front; the queue must not be empty
    void Clear() { head = count = 0; }  // empty, keeping the room

private:
    void Grow();

    std::vector<Point> ring;  // a power of two long, so positions wrap with a mask
    std::size_t head = 0, count = 0;
};

using LightQueue = FloodQueue<LightPoint>;

template <class Point>
inline void FloodQueue<Point>::Push(Point point) {
    if (count == ring.size()) Grow();
    ring[(head + count) & (ring.size() - 1)] = point;
    ++count;
}

template <class Point>
inline Point FloodQueue<Point>::Pop() {
    const Point point = ring[head];
    head = (head + 1) & (ring.size() - 1);
    --count;
    return point;
}

template <class Point>
void FloodQueue<Point>::Grow() {
    std::vector<Point> grown(ring.empty() ? 64 : 2 * ring.size());
    for (std::size_t i = 0; i < count; ++i) grown[i] = ring[(head + i) & (ring.size() - 1)];
    ring.swap(grown);
    head = 0;
}

}  // namespace voxisle

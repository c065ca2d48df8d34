/*
 * Sizes the ring, keeping its length a power of two.
 */
#include "lighting/light_queue.h"

#include <bit>

namespace voxisle {

LightQueue::LightQueue(std::size_t capacity) : ring(std::bit_ceil(capacity)) {}

void LightQueue::Grow() {
    std::vector<LightPoint> grown(ring.empty() ? 64 : 2 * ring.size());
    // Unwraps oldest first: with head 3 of 4, slots 3, 0, 1, 2 become 0 to 3.
    for (std::size_t i = 0; i < count; ++i) grown[i] = ring[(head + i) & (ring.size() - 1)];
    ring.swap(grown);
    head = 0;
}

}  // namespace voxisle

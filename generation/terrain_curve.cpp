/*
 * Evaluates a piecewise cubic Hermite curve through keys of time, value and slope. The constructor
 * sorts the keys and rejects equal times, so Smooth and Evaluate can divide by the gap between
 * neighbours.
 */
#include "generation/terrain_curve.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace voxisle {

TerrainCurve::TerrainCurve(std::vector<Key> curveKeys) : keys(std::move(curveKeys)) {
    if (keys.empty()) throw std::invalid_argument("TerrainCurve: no keys");
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (!(keys[i].time > keys[i - 1].time)) {
            throw std::invalid_argument("TerrainCurve: two keys at time " +
                                        std::to_string(keys[i].time));
        }
    }
}

// Each inner key gets the mean of the slopes on its two sides: 2 before and 4 after give 3. The
// end keys keep the slope they came with.
TerrainCurve TerrainCurve::Smooth(std::vector<Key> points) {
    TerrainCurve curve(std::move(points));
    std::vector<Key>& k = curve.keys;
    for (std::size_t i = 1; i + 1 < k.size(); ++i) {
        const float before = (k[i].value - k[i - 1].value) / (k[i].time - k[i - 1].time);
        const float after = (k[i + 1].value - k[i].value) / (k[i + 1].time - k[i].time);
        k[i].slope = 0.5f * (before + after);
    }
    return curve;
}

float TerrainCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The early returns leave t strictly between the end keys, so a key exists on both sides.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float v, const Key& k) { return v < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    const float s = (t - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Slopes are per unit of time while s runs 0..1, hence the factor span.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.slope +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.slope;
}

}  // namespace voxisle

#pragma once
// TerrainCurve: the editor curve that turns a noise value in [0, 1] into a relative height, keys
// joined by cubic Hermite segments.

#include <vector>

namespace voxisle {

class TerrainCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float slope = 0.0f;  // the tangent at the key, in value per unit of time
    };

    TerrainCurve() = default;
    // Keys in any order; throws std::invalid_argument when there are none or two share a time.
    explicit TerrainCurve(std::vector<Key> curveKeys);
    // Keys whose slopes are the mean of the neighbouring segments' (flat at the ends), so the
    // curve passes smoothly through every point.
    static TerrainCurve Smooth(std::vector<Key> points);

    float Evaluate(float t) const;  // the end values outside the keys; 0 without keys
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;  // ascending time
};

}  // namespace voxisle

#pragma once
// GenerationSeed: makes a world reproducible. By default the noise tables and the engine's
// generator are seeded from the clock, so every run differs; Seed(n) refills both from n, so the
// same n generates the same cells, whatever else drew from the engine's generator since.

#include <cstdint>
#include <optional>

namespace voxisle {

class GenerationSeed {
public:
    // Refills the 2D and 3D noise tables and seeds engine::Random from n. Main thread, while no
    // noise is being sampled (not during a preview update).
    static void Seed(std::uint32_t n);
    // Seeds engine::Random from the last n again (nothing while the clock's tables stand), so a
    // world's draws start where Seed started them: the menu's animation draws every frame.
    static void RestartDraws();
    // The last n given to Seed; none while the tables hold what the clock gave them.
    static std::optional<std::uint32_t> Current();
};

}  // namespace voxisle

#include "generation/generation_seed.h"

#include "engine/core/random.h"
#include "generation/fast_perlin_noise_2d.h"
#include "generation/perlin_noise_3d.h"

namespace voxisle {

namespace {
std::optional<std::uint32_t> current;
}  // namespace

std::optional<std::uint32_t> GenerationSeed::Current() { return current; }

void GenerationSeed::Seed(std::uint32_t n) {
    current = n;
    // Distinct streams for the two tables, so neither is a replay of the other's draws.
    FastPerlinNoise2D::FillTables(n);
    PerlinNoise3D::FillTables(n ^ 0x9E3779B9u);
    engine::Random::InitState(n);
}

void GenerationSeed::RestartDraws() {
    if (current) engine::Random::InitState(*current);
}

}  // namespace voxisle

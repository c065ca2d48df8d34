#pragma once
// Deterministic noise for painting tiles: integer hashes of pixel coordinates and a smooth value
// noise that wraps, so the same seed paints the same bytes on every machine and every run, and a
// tile painted with it tiles without a seam.

#include <cstdint>
#include <string_view>

namespace voxisle::tools {

std::uint32_t Hash(int x, int y, std::uint32_t seed);  // well mixed 32 bits per (x, y, seed)
float Hash01(int x, int y, std::uint32_t seed);        // the same hash as a float in [0, 1)
std::uint32_t SeedOf(std::string_view name);           // a tile's seed from its name (FNV-1a)

// Smooth value noise in [0, 1) on a lattice of `cell` pixels that repeats every `periodX` by
// `periodY` pixels; both periods must be multiples of cell.
float TiledValueNoise(int x, int y, int cell, int periodX, int periodY, std::uint32_t seed);

// The same with different lattice spacings across and down (streaks, grain, waves).
float TiledValueNoise(int x, int y, int cellX, int cellY, int periodX, int periodY,
                      std::uint32_t seed);

}  // namespace voxisle::tools

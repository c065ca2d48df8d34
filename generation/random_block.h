#pragma once
// RandomBlock: one entry of a flora list, a plant block with the percentage of cells it takes.

#include <span>

#include "world/block.h"

namespace voxisle {

struct RandomBlock {
    const Block* block = nullptr;
    float probability = 0.0f;  // percent

    static bool Compare(const RandomBlock& a, const RandomBlock& b) {  // ascending probability
        return a.probability < b.probability;
    }
    // The list read as cumulative percentages: the block of the first entry whose running sum
    // exceeds r (a draw in [0, 100]); null when none does, the chance of no plant.
    static const Block* Pick(std::span<const RandomBlock> sorted, float r) {
        float sum = 0.0f;
        for (const RandomBlock& entry : sorted) {
            sum += entry.probability;
            if (r < sum) return entry.block;
        }
        return nullptr;
    }
};

}  // namespace voxisle

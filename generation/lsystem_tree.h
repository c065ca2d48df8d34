#pragma once
// LSystemTree: a tree whose axiom, rules and probabilities are all editor data, grown from its own
// seed, so it comes out the same every time.

#include <string>

#include "generation/voxel_tree.h"

namespace voxisle {

class LSystemTree : public VoxelTree {
public:
    int seed = 0;
    float probabilityA = 1.0f;
    float probabilityB = 0.8f;
    std::string rulesA = "[FFBFA]////[BFFFA]////[FBFFA]";
    std::string rulesB = "[FFFA]////[FFFA]////[FFFA]";
    std::string axiom = "FFFFFFA";

    // Grows with the engine's generator seeded from `seed`, then puts the generator back where
    // it was.
    void Generate(Vector3i pos, HeightMap* heights) override;
};

}  // namespace voxisle

/*
 * Hands the tree's own strings and settings to a temporary LSystem.
 */
#include "generation/lsystem_tree.h"

#include "engine/core/random.h"
#include "generation/lsystem.h"
#include "generation/tree_kinds.h"

namespace voxisle {

void LSystemTree::Generate(Vector3i pos, HeightMap* heights) {
    const engine::Random::State saved = engine::Random::GetState();
    // A negative seed wraps to a large unsigned one: -1 seeds with 4294967295.
    engine::Random::InitState(static_cast<std::uint32_t>(seed));
    LSystem(wood, leaf, heights)
        .Generate(pos, axiom, rulesA, rulesB, probabilityA, probabilityB, RuleTree::ITERATIONS,
                  RuleTree::ANGLE);
    engine::Random::SetState(saved);
}

}  // namespace voxisle

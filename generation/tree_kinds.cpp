/*
 * Grows rule-based trees through an LSystem and maps kind names to the components attached for
 * them.
 */
#include "generation/tree_kinds.h"

#include <stdexcept>

#include "generation/lsystem.h"
#include "generation/lsystem_tree.h"

namespace voxisle {

void RuleTree::Generate(Vector3i pos, HeightMap* heights) {
    // The LSystem is built for each call, so wood and leaf may be set after construction.
    LSystem(wood, leaf, heights).Generate(pos, axiom, rules, probs, ITERATIONS, ANGLE);
}

VoxelTree* AddTree(engine::SceneObject& obj, std::string_view kind) {
    // Names must match exactly, including case; an unknown one throws before anything is attached.
    if (kind == "BirchTree") return obj.Attach<BirchTree>();
    if (kind == "MushroomTree") return obj.Attach<MushroomTree>();
    if (kind == "OakTree") return obj.Attach<OakTree>();
    if (kind == "PineTree") return obj.Attach<PineTree>();
    if (kind == "RedTree") return obj.Attach<RedTree>();
    if (kind == "SakuraTree") return obj.Attach<SakuraTree>();
    if (kind == "LSystemTree") return obj.Attach<LSystemTree>();
    throw std::invalid_argument("Unknown tree kind \"" + std::string(kind) + "\"");
}

}  // namespace voxisle

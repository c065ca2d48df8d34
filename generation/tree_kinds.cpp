/*
 * Grows rule-based trees by handing their axiom, rules and blocks to an L-system, and maps kind
 * names to component types. The caller gets the base pointer and grows any kind through Generate.
 */
#include "generation/tree_kinds.h"

#include <stdexcept>

#include "generation/lsystem.h"
#include "generation/lsystem_tree.h"

namespace voxisle {

void RuleTree::Generate(Vector3i pos) {
    LSystem(wood, leaf).Generate(pos, axiom, rules, probs, ITERATIONS, ANGLE);
}

VoxelTree* AddTree(engine::SceneObject& obj, std::string_view kind) {
    // Names must match exactly, including case. An unknown one reaches the throw before anything
    // is added to the object.
    if (kind == "BirchTree") return obj.AddComponent<BirchTree>();
    if (kind == "MushroomTree") return obj.AddComponent<MushroomTree>();
    if (kind == "OakTree") return obj.AddComponent<OakTree>();
    if (kind == "PineTree") return obj.AddComponent<PineTree>();
    if (kind == "RedTree") return obj.AddComponent<RedTree>();
    if (kind == "SakuraTree") return obj.AddComponent<SakuraTree>();
    if (kind == "LSystemTree") return obj.AddComponent<LSystemTree>();
    throw std::invalid_argument("Unknown tree kind \"" + std::string(kind) + "\"");
}

}  // namespace voxisle

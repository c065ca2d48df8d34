#pragma once
// The tree kinds: each grows its own axiom with rules for the letters A and B, rewritten four
// times and drawn with turns of about 40 degrees. AddTree adds a kind to an object by its name.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/scene_object.h"
#include "generation/voxel_tree.h"

namespace voxisle {

// A kind defined by its axiom, its two rules and their probabilities.
class RuleTree : public VoxelTree {
public:
    static constexpr int ITERATIONS = 4;
    static constexpr int ANGLE = 40;

    std::string axiom;
    std::array<std::string, 2> rules;  // for A, for B
    std::array<float, 2> probs;

    void Generate(Vector3i pos, HeightMap* heights) override;

protected:
    RuleTree(std::string start, std::string ruleA, float probA, std::string ruleB, float probB)
        : axiom(std::move(start)), rules{std::move(ruleA), std::move(ruleB)}, probs{probA, probB} {}
};

class BirchTree : public RuleTree {
public:
    BirchTree() : RuleTree("11111AAA", "111B", 1.0f, "tyz[XXX-2-2-2-2-2]BB", 0.8f) {}
};

class OakTree : public RuleTree {
public:
    OakTree()
        : RuleTree("FFFFFFA", "[XFFFA] yyyy [XFFFA] yyyy [XFFFA]", 1.0f,
                   "[X222A]yyyy[X222A]yyyy[X222A]", 0.8f) {}
};

// The oak's shape; only the blocks differ.
class MushroomTree : public OakTree {};

class PineTree : public RuleTree {
public:
    PineTree() : RuleTree("111111A 1111A 1111A 1111A", "blockZ[B]AAA", 1.0f, "xxx22222", 0.8f) {}
};

class RedTree : public RuleTree {
public:
    RedTree() : RuleTree("1111 AAAA", "YY[blockX 1F 1F AA]", 1.0f, "", 0.8f) {}
};

class SakuraTree : public RuleTree {
public:
    SakuraTree() : RuleTree("11111111 AAAAA", "YY[B]", 0.8f, "yxx22222B", 0.8f) {}
};

// Adds the kind named `kind` ("OakTree", "LSystemTree", ...) to obj; throws
// std::invalid_argument naming an unknown kind.
VoxelTree* AddTree(engine::SceneObject& obj, std::string_view kind);

}  // namespace voxisle

#include "generation/lsystem.h"

#include <array>

#include "engine/core/random.h"
#include "generation/height_map.h"
#include "world/map.h"

namespace voxisle {

void LSystem::Generate(Vector3i pos, std::string_view axiom, std::span<const std::string> rules,
                       std::span<const float> probabilities, int iterations, int angle) const {
    Generate(pos, TransformAxiom(axiom, rules, probabilities, iterations), angle);
}

void LSystem::Generate(Vector3i pos, std::string_view axiom, const std::string& ruleA,
                       const std::string& ruleB, float probA, float probB, int iterations,
                       int angle) const {
    const std::array<std::string, 2> rules{ruleA, ruleB};
    const std::array<float, 2> probabilities{probA, probB};
    Generate(pos, axiom, rules, probabilities, iterations, angle);
}

std::string LSystem::TransformAxiom(std::string_view axiom, std::span<const std::string> rules,
                                    std::span<const float> probabilities, int iterations) {
    std::string current(axiom);
    std::string next;
    for (int i = 0; i < iterations; ++i) {
        next.clear();
        for (char c : current) {
            const std::string* rule = Get(rules, c);
            const float* p = Get(probabilities, c);
            if (rule != nullptr && engine::Random::Value() < (p != nullptr ? *p : 0.0f)) {
                next += *rule;
            } else {
                next += c;
            }
        }
        current.swap(next);
    }
    return current;
}

void LSystem::Generate(Vector3i pos, std::string_view axiom, int angle) const {
    Map& map = *Map::instance();
    Trans t;
    t.pos = pos;
    const float turn = static_cast<float>(angle + engine::Random::Range(-4, 4));
    stack.clear();
    for (char c : axiom) {
        switch (c) {
            case 'F':
                GenerateWoodAndLeaf(map, t);
                t.Move();
                break;
            case '1':
                GenerateWood(map, t);
                t.Move();
                break;
            case '2':
                GenerateLeaf(map, t);
                t.Move();
                break;
            case '-':
                t.Move();
                break;
            case 'X':
                t.Rotate(turn, {1.0f, 0.0f, 0.0f});
                break;
            case 'Y':
                t.Rotate(turn, {0.0f, 1.0f, 0.0f});
                break;
            case 'Z':
                t.Rotate(turn, {0.0f, 0.0f, 1.0f});
                break;
            case 'x':
                t.Rotate(turn, {-1.0f, 0.0f, 0.0f});
                break;
            case 'y':
                t.Rotate(turn, {0.0f, -1.0f, 0.0f});
                break;
            case 'z':
                t.Rotate(turn, {0.0f, 0.0f, -1.0f});
                break;
            case '[':
                stack.push_back(t);
                break;
            case ']':
                if (!stack.empty()) {
                    t = stack.back();
                    stack.pop_back();
                }
                break;
            default:
                break;  // rule letters, spacing and decoration
        }
    }
}

void LSystem::GenerateWood(Map& map, const Trans& t) const {
    const Vector3i p = Vector3i::Round(t.pos);
    for (Vector3i d :
         {Vector3i::zero, Vector3i::right, Vector3i::left, Vector3i::forward, Vector3i::back}) {
        Stamp(map, p + d, woodCell);
    }
}

void LSystem::GenerateLeaf(Map& map, const Trans& t) const {
    // Each of the six directions with each of the four horizontal sides reaches one of these 17
    // cells: the centre (a side and its opposite), a side twice, two sides across, up or down
    // and a side. Each is stamped once: the stamps are alike, so their order leaves the same
    // cells.
    static constexpr Vector3i BALL[] = {
        {0, 0, 0},  {2, 0, 0},  {-2, 0, 0},  {0, 0, 2},  {0, 0, -2}, {1, 0, 1},
        {1, 0, -1}, {-1, 0, 1}, {-1, 0, -1}, {1, 1, 0},  {-1, 1, 0}, {0, 1, 1},
        {0, 1, -1}, {1, -1, 0}, {-1, -1, 0}, {0, -1, 1}, {0, -1, -1}};
    static_assert(std::size(BALL) == 17);
    const Vector3i p = Vector3i::Round(t.pos);
    for (Vector3i d : BALL) Stamp(map, p + d, leafCell);
}

void LSystem::Stamp(Map& map, Vector3i pos, DataBlock cell) const {
    map.SetBlock(pos, cell);
    if (heights != nullptr) heights->Wrote(pos.x, pos.y, pos.z, cell.IsEmpty());
}

void LSystem::GenerateWoodAndLeaf(Map& map, const Trans& t) const {
    GenerateWood(map, t);
    if (stack.size() > 1) GenerateLeaf(map, t);
}

}  // namespace voxisle

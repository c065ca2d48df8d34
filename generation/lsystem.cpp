#include "generation/lsystem.h"

#include <array>

#include "engine/core/random.h"
#include "generation/height_map.h"
#include "world/map.h"
#include "world/world_position.h"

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
        // Replacements go into next, so letters a rule adds wait for the following pass: "FA" with
        // A to "[FA]" at a sure hit gives "F[FA]", then "F[F[FA]]".
        for (char c : current) {
            const std::string* rule = Get(rules, c);
            const float* p = Get(probabilities, c);
            // A rule without a matching probability counts as 0 but still uses up a random value.
            // Reordering this test would change the trees that a seed gives.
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
    Trans t;
    t.pos = pos;
    const float turn = static_cast<float>(angle + engine::Random::Range(-4, 4));
    stack.clear();
    drawn.clear();
    for (char c : axiom) {
        switch (c) {
            case 'F':
                GenerateWoodAndLeaf(t);
                t.Move();
                break;
            case '1':
                GenerateWood(t);
                t.Move();
                break;
            case '2':
                GenerateLeaf(t);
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
    Write(*Map::instance());
}

void LSystem::GenerateWood(const Trans& t) const {
    const Vector3i p = Vector3i::Round(t.pos);
    for (Vector3i d :
         {Vector3i::zero, Vector3i::right, Vector3i::left, Vector3i::forward, Vector3i::back}) {
        Stamp(p + d, woodCell);
    }
}

void LSystem::GenerateLeaf(const Trans& t) const {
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
    for (Vector3i d : BALL) Stamp(p + d, leafCell);
}

void LSystem::Stamp(Vector3i pos, DataBlock cell) const {
    if (WorldPosition::Check(pos)) drawn.push_back({pos, cell});
}

void LSystem::Write(Map& map) const {
    // A tree's cells lie in many columns, each at least 64 bytes from the next, so a write as the
    // turtle stamps waits on the memory for nearly every cell. All of the drawing's cells are
    // asked for first, so that those waits overlap, then written in the order stamped (later
    // stamps overwrite earlier ones).
    for (Cell& cell : drawn) {
        cell.chunk = map.GetChunkInstance(WorldPosition::ToChunkIndex(cell.pos));
        cell.blockIndex = WorldPosition::ToBlockIndex(cell.pos);
        cell.chunk->PrefetchForWrite(cell.blockIndex);
    }
    for (const Cell& cell : drawn) {
        cell.chunk->SetBlock(cell.blockIndex, cell.block);
        if (heights != nullptr)
            heights->Wrote(cell.pos.x, cell.pos.y, cell.pos.z, cell.block.IsEmpty());
    }
}

void LSystem::GenerateWoodAndLeaf(const Trans& t) const {
    GenerateWood(t);
    if (stack.size() > 1) GenerateLeaf(t);
}

}  // namespace voxisle

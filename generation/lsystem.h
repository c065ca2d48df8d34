#pragma once
// LSystem: grows a tree from a stochastic L-system. The axiom is rewritten a number of times by
// per-letter rules, then the string drives a 3D turtle that stamps wood and leaf blocks into the
// current map. Main thread only: the turtle's stack is shared by every instance.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "world/block.h"
#include "world/data_block.h"
#include "world/vector3i.h"

namespace voxisle {

class Chunk;
class HeightMap;
class Map;

class LSystem {
public:
    // The turtle's state: where it stands and which way its own up axis points.
    struct Trans {
        engine::Vector3 pos{0.0f};
        engine::Quaternion rot{1.0f, 0.0f, 0.0f, 0.0f};

        void Move() { pos += rot * engine::Vector3(0.0f, 1.0f, 0.0f); }  // one unit along up
        void Rotate(float angle, engine::Vector3 axis) {  // degrees about its own axis
            rot = rot * glm::angleAxis(glm::radians(angle), axis);
        }
    };

    const Block* wood;
    const Block* leaf;
    HeightMap* heights;  // follows every stamped cell when not null

    static inline std::vector<Trans> stack;  // saved states of the open brackets
    // A drawing's cells on the map in the order stamped, written when the drawing is done.
    struct Cell {
        Vector3i pos;
        DataBlock block;
        Chunk* chunk = nullptr;  // and its index there, once looked up
        int blockIndex = 0;
    };
    static inline std::vector<Cell> drawn;

    LSystem(const Block* woodBlock, const Block* leafBlock, HeightMap* columnTops = nullptr)
        : wood(woodBlock),
          leaf(leafBlock),
          heights(columnTops),
          woodCell(woodBlock),
          leafCell(leafBlock) {}

    // Rewrites the axiom, then draws the result with a turn of angle + (-4..3) degrees.
    void Generate(Vector3i pos, std::string_view axiom, std::span<const std::string> rules,
                  std::span<const float> probabilities, int iterations, int angle) const;
    void Generate(Vector3i pos, std::string_view axiom, const std::string& ruleA,
                  const std::string& ruleB, float probA, float probB, int iterations,
                  int angle) const;
    void Generate(Vector3i pos, std::string_view axiom, int angle) const;  // draws as it is

    // Each pass replaces letter 'A' + i by rules[i] when a random value in [0, 1] falls below
    // probabilities[i]; other characters are copied. The value is drawn only where a rule exists.
    static std::string TransformAxiom(std::string_view axiom, std::span<const std::string> rules,
                                      std::span<const float> probabilities, int iterations);

    // The stamps, at the turtle's position rounded to a cell; they overwrite what is there.
    void GenerateWood(const Trans& t) const;  // a horizontal plus of five cells
    void GenerateLeaf(const Trans& t) const;  // a 17-cell ball around the cell
    // Wood, then leaves over it when at least two brackets are open.
    void GenerateWoodAndLeaf(const Trans& t) const;
    void Stamp(Vector3i pos, DataBlock cell) const;  // one cell into `drawn`, if on the map
    // Writes `drawn` in its order, and follows it in `heights`.
    void Write(Map& map) const;

    // The element for letter ch ('A' is 0), or null when ch has none.
    template <class T>
    static const T* Get(std::span<const T> array, char ch) {
        const int i = ch - 'A';
        return ch >= 'A' && i < static_cast<int>(array.size()) ? &array[i] : nullptr;
    }

private:
    DataBlock woodCell, leafCell;  // wood and leaf as stamped
};

}  // namespace voxisle

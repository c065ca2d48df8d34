/*
 * Ties a plant to its material, its mesh and the cell below. Init settles doubleSided from the
 * shader name, the builds pass this shape to CrossBuilder, and the two map hooks check the ground
 * on placing and after a neighbour changes.
 */
#include "blocks/cross_block.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "blocks/cube_family_block.h"
#include "blocks/ground_block.h"
#include "engine/render/material.h"
#include "meshing/cross_builder.h"
#include "world/map.h"
#include "world/map_utils.h"

namespace voxisle {

namespace {
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    // The size test must come first: a longer suffix would put the start of the comparison before
    // the text.
    return text.size() >= suffix.size() &&
           std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}
}  // namespace

void CrossBlock::Init() {
    if (!face) throw std::invalid_argument("plant kind " + name + " has no face");
    if (face->material != nullptr) {
        doubleSided = !EndsWithIgnoringCase(face->material->ShaderName(), "cull_off");
    }
}

void CrossBlock::Build(ChunkMeshBuilder& builder, DataBlock, BlockPosition pos, int) const {
    CrossBuilder::Build(builder, *this, pos);
}

ChunkMeshBuilder CrossBlock::Build() const { return CrossBuilder::Build(*this); }

bool CrossBlock::CanCreateBlock(Vector3i pos) {
    const Block* below = Map::instance()->GetBlock(pos - Vector3i::up).GetBlock();
    // An exact family test: BedrockBlock and GroundBlockNew are not CubeBlocks and are refused, as
    // is a null kind.
    return dynamic_cast<const CubeBlock*>(below) != nullptr ||
           dynamic_cast<const GroundBlock*>(below) != nullptr;
}

void CrossBlock::OnNeighborBlockChanged(Vector3i pos, Vector3i neighborPos) {
    Map& map = *Map::instance();
    // Only emptying the cell below counts; swapping it for another kind leaves the plant standing.
    if (neighborPos != pos - Vector3i::up || !map.GetBlock(neighborPos).IsEmpty()) return;
    map.SetBlock(pos, DataBlock());
    MapUtils::MarkBlockAsDirty(map, pos);
}

}  // namespace voxisle

/*
 * Prepares a plant kind at install time by deciding whether its quads need a second copy, and
 * hands all mesh building to CrossBuilder.
 */
#include "world/blocks/cross_block.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "engine/render/material.h"
#include "meshing/cross_builder.h"

namespace voxisle {

namespace {
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    // The length test must come first: with a longer suffix, the iterator below would point before
    // the start of text.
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
    // Without a material, doubleSided keeps its value. A shader name ending in "Cull_Off" also
    // matches and clears it.
    if (face->material != nullptr) {
        doubleSided = !EndsWithIgnoringCase(face->material->shaderName, "cull_off");
    }
}

void CrossBlock::Build(ChunkMeshBuilder& builder, DataBlock, BlockPosition pos, int) const {
    CrossBuilder::Build(builder, *this, pos);
}

ChunkMeshBuilder CrossBlock::Build() const { return CrossBuilder::Build(*this); }

}  // namespace voxisle

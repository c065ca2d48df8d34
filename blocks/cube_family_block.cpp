/*
 * Prepares cube kinds and emits their sides. Init derives the see-through flag from the front
 * material; the per-cell Build asks CubeBuilder which sides are visible and draws just those,
 * turned by the stored direction when directed.
 */
#include "blocks/cube_family_block.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/render/material.h"
#include "meshing/cube_builder.h"

namespace voxisle {

void CubeFamilyBlock::Init() {
    // Must run first, as front is dereferenced right after.
    RequireFaces();
    if (front->material == nullptr) return;
    std::string shader = front->material->ShaderName();
    std::transform(shader.begin(), shader.end(), shader.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The name is lowercased above, so "Alpha" matches too. The front face alone decides; without
    // a material the flag keeps its value.
    alpha = shader.find("alpha") != std::string::npos;
}

DataBlock CubeFamilyBlock::Create(BlockDirection dir) {
    // Undirected kinds drop dir, so their cells hold the same data however they were placed.
    return DataBlock(this, directed ? dir : BlockDirection::Forward);
}

void CubeFamilyBlock::Build(ChunkMeshBuilder& builder, DataBlock block, BlockPosition pos,
                            int index) const {
    // Most cells of a chunk are buried: their six tests are all they cost.
    const unsigned visible = CubeBuilder::VisibleSides(*builder.chunk, index);
    if (visible == 0) return;
    if (directed) {
        CubeBuilder::BuildSides(builder, *this, block.GetDirection(), pos, visible);
    } else {
        CubeBuilder::BuildSides(builder, *this, pos, visible);
    }
}

KindShape CubeFamilyBlock::GetKindShape() const {
    return {.shapeClass = directed ? ShapeClass::TurnedCube : ShapeClass::Cube, .cube = this};
}

ChunkMeshBuilder CubeFamilyBlock::Build() const { return CubeBuilder::Build(*this); }

std::vector<FaceField> CubeFamilyBlock::GetFaceFields() {
    return {{"front", &front}, {"back", &back}, {"right", &right},
            {"left", &left},   {"top", &top},   {"bottom", &bottom}};
}

}  // namespace voxisle

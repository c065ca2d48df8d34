#include "meshing/fence_builder.h"

#include <array>
#include <cstddef>

#include "meshing/box_builder.h"
#include "world/shapes/fence_shape.h"

namespace voxisle {

namespace {
// The boxes of a fence cell worked out once: the post, and the upper and lower bars along x
// by the cell's x connections (0 ... 3) and along z by its z connections.
static_assert(FenceShape::LEFT == 1 && FenceShape::RIGHT == 2 && FenceShape::BACK == 4 &&
              FenceShape::FRONT == 8);
struct FenceModels {
    BoxBuilder::Model post;
    std::array<std::array<BoxBuilder::Model, 2>, 4> xBars, zBars;
};

const FenceModels& Models() {
    static const FenceModels models = [] {
        FenceModels made{};
        made.post = BoxBuilder::ModelOf(FenceShape::box);
        Box post, xBars[2], zBars[2];
        bool hasX = false, hasZ = false;
        for (unsigned way = 0; way < 4; ++way) {
            FenceShape::BoxesFor(way | way << 2, post, xBars[0], xBars[1], zBars[0], zBars[1], hasX,
                                 hasZ);
            for (std::size_t k = 0; k < 2; ++k) {
                made.xBars[way][k] = BoxBuilder::ModelOf(xBars[k]);
                made.zBars[way][k] = BoxBuilder::ModelOf(zBars[k]);
            }
        }
        return made;
    }();
    return models;
}

// The post, and the bars of each axis on which the cell connects.
void BuildConnected(ChunkMeshBuilder& builder, const Face& face, BlockPosition pos,
                    unsigned connections) {
    const FenceModels& models = Models();
    const unsigned x = connections & 3u, z = connections >> 2 & 3u;
    BoxBuilder::BuildBox(builder, models.post, face, pos);
    if (x != 0) {
        BoxBuilder::BuildBox(builder, models.xBars[x][0], face, pos);
        BoxBuilder::BuildBox(builder, models.xBars[x][1], face, pos);
    }
    if (z != 0) {
        BoxBuilder::BuildBox(builder, models.zBars[z][0], face, pos);
        BoxBuilder::BuildBox(builder, models.zBars[z][1], face, pos);
    }
}
}  // namespace

void FenceBuilder::Build(ChunkMeshBuilder& builder, const FenceShape& fence, BlockPosition pos,
                         int index) {
    if (!fence.face) return;
    BuildConnected(builder, *fence.face, pos, FenceShape::Connections(*builder.chunk, index));
}

ChunkMeshBuilder FenceBuilder::Build(const FenceShape& fence) {
    ChunkMeshBuilder builder;
    // Connected all round: both bars right across the cell on both axes.
    if (fence.face) BuildConnected(builder, *fence.face, BlockPosition::zero, 15u);
    return builder;
}

}  // namespace voxisle

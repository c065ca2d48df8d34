#pragma once
// BlockPictures: inventory pictures of the kinds whose one face does not show their shape
// (stairs, fences, models, props): the kind's own preview mesh seen from above at three
// quarters, textured from its materials' pictures and shaded by the way each side faces,
// rasterised in code, so a headless run and a test see the same picture as a window does.

#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture2d.h"

namespace voxisle {

class Block;
class ChunkMeshBuilder;

class BlockPictures {
public:
    static constexpr int SIZE = 64;  // texels across

    // The picture of `mesh`, a kind's preview at the origin, whose triangles of material id k
    // sample materials[k]'s main texture; clear where nothing is drawn. Texels less than half
    // opaque are cut out, as the world's cutout materials do.
    static engine::Texture2D Draw(const ChunkMeshBuilder& mesh,
                                  const std::vector<engine::Material*>& materials, int size = SIZE);
    static bool WantsPicture(const Block& kind);  // its shape is not told by one face
    // Gives the kind a picture of its preview mesh (with the installed materials) when it
    // wants one and has no icon; the pictures live as long as the program.
    static void Provide(Block& kind);
};

}  // namespace voxisle

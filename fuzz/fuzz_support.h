#pragma once
// What the fuzz targets share: a block kind that draws nothing, and the bytes of an input as a
// binary reader over memory.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "meshing/chunk_mesh_builder.h"
#include "world/block.h"

namespace voxisle::fuzz {

class PlainKind : public Block {
public:
    explicit PlainKind(const char* kindName) { name = kindName; }
    void Build(ChunkMeshBuilder&, DataBlock, BlockPosition, int) const override {}
    ChunkMeshBuilder Build() const override { return {}; }
};

inline std::istringstream InputStream(const std::uint8_t* data, std::size_t size) {
    return std::istringstream(std::string(reinterpret_cast<const char*>(data), size),
                              std::ios::binary);
}

}  // namespace voxisle::fuzz

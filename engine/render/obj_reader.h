#pragma once
// ObjReader: reads a Wavefront .obj model into a Mesh: positions, normals and texture
// coordinates, one sub-mesh per object or group of the file.

#include <filesystem>
#include <memory>

#include "engine/render/mesh.h"

namespace engine {

class ObjReader {
public:
    // Every face corner must carry a normal and a texture coordinate; throws naming the file.
    static std::unique_ptr<Mesh> Load(const std::filesystem::path& file);
};

}  // namespace engine

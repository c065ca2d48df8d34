#include "engine/render/obj_reader.h"

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#define TINYOBJLOADER_IMPLEMENTATION
#include <tiny_obj_loader.h>

namespace engine {

std::unique_ptr<Mesh> ObjReader::Load(const std::filesystem::path& file) {
    tinyobj::ObjReaderConfig config;
    config.triangulate = true;
    config.mtl_search_path = "";  // materials come from the asset that uses the model
    tinyobj::ObjReader reader;
    if (!reader.ParseFromFile(file.string(), config)) {
        throw std::runtime_error(file.string() + ": cannot read model: " + reader.Error());
    }
    const tinyobj::attrib_t& attrib = reader.GetAttrib();

    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::vector<int>> subMeshes;
    // Corners that share position, normal and uv become one vertex.
    std::map<std::tuple<int, int, int>, int> vertexOf;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        std::vector<int>& triangles = subMeshes.emplace_back();
        for (const tinyobj::index_t& corner : shape.mesh.indices) {
            if (corner.normal_index < 0 || corner.texcoord_index < 0) {
                throw std::runtime_error(file.string() + ": object \"" + shape.name +
                                         "\" has a corner without normal or uv");
            }
            const auto key =
                std::make_tuple(corner.vertex_index, corner.normal_index, corner.texcoord_index);
            auto [it, added] = vertexOf.try_emplace(key, static_cast<int>(positions.size()));
            if (added) {
                const auto v = static_cast<std::size_t>(corner.vertex_index) * 3;
                const auto n = static_cast<std::size_t>(corner.normal_index) * 3;
                const auto t = static_cast<std::size_t>(corner.texcoord_index) * 2;
                positions.emplace_back(attrib.vertices[v], attrib.vertices[v + 1],
                                       attrib.vertices[v + 2]);
                normals.emplace_back(attrib.normals[n], attrib.normals[n + 1],
                                     attrib.normals[n + 2]);
                uvs.emplace_back(attrib.texcoords[t], attrib.texcoords[t + 1]);
            }
            triangles.push_back(it->second);
        }
    }
    if (positions.empty()) throw std::runtime_error(file.string() + ": the model has no faces");

    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUVs(uvs);
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t i = 0; i < subMeshes.size(); ++i) {
        mesh->SetTriangles(subMeshes[i], static_cast<int>(i));
    }
    return mesh;
}

}  // namespace engine

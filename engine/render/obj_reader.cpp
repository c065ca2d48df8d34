/*
 * Turns model text into one indexed vertex list plus a triangle list per tinyobj shape. Load lets
 * tinyobj parse the file, has CheckNumbers read the text again for numbers tinyobj would have
 * turned into 0, then walks the face corners. Each corner's three indices are checked before they
 * are used, and the map from index triple to vertex is shared by all shapes. A failure throws
 * before a Mesh exists, so a caller gets a whole model or an exception.
 */
#include "engine/render/obj_reader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/text.h"

#define TINYOBJLOADER_IMPLEMENTATION
#include <tiny_obj_loader.h>

namespace engine {
namespace {
bool AllFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// tinyobj reads a number it cannot parse ("nan", "inf", "1e999", "x") as 0 and goes on; the
// vertex, normal and uv lines are checked here first so that such a model is refused instead.
void CheckNumbers(const std::filesystem::path& file) {
    // A file that cannot be opened yields no lines here and passes, so this relies on Load having
    // parsed it first.
    std::ifstream in(file);
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        std::istringstream words(line);
        std::string keyword, word;
        words >> keyword;
        // Faces, names and comments are left to tinyobj. On the lines kept, every word after the
        // keyword is tested, so an optional fourth value is held to the same rule.
        if (keyword != "v" && keyword != "vn" && keyword != "vt") continue;
        while (words >> word) {
            const std::optional<float> value = engine::ParseNumber<float>(word);
            if (!value || !std::isfinite(*value)) {
                throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": \"" +
                                         word + "\" is not a finite number");
            }
        }
    }
}
}  // namespace

std::unique_ptr<Mesh> ObjReader::Load(const std::filesystem::path& file) {
    tinyobj::ObjReaderConfig config;
    // Polygons are split, so the indices come in threes, as the triangle lists need.
    config.triangulate = true;
    config.mtl_search_path = "";  // materials come from the asset that uses the model
    tinyobj::ObjReader reader;
    if (!reader.ParseFromFile(file.string(), config)) {
        throw std::runtime_error(file.string() + ": cannot read model: " + reader.Error());
    }
    // Runs after the parse so that an unreadable file is reported with tinyobj's own reason.
    CheckNumbers(file);
    const tinyobj::attrib_t& attrib = reader.GetAttrib();

    // tinyobj takes indices as they stand: one past the lists (or a relative one before their
    // start) would read outside them, so each is checked against its list first.
    const auto count = [](const std::vector<tinyobj::real_t>& values, std::size_t width) {
        // Counts whole entries: the lists are flat, so 24 vertex values make 8 vertices and the
        // valid indices are 0 to 7.
        return static_cast<int>(values.size() / width);
    };
    const int vertexCount = count(attrib.vertices, 3);
    const int normalCount = count(attrib.normals, 3);
    const int uvCount = count(attrib.texcoords, 2);

    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::vector<int>> subMeshes;
    // Corners that share position, normal and uv become one vertex.
    std::map<std::tuple<int, int, int>, int> vertexOf;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        const std::string where = file.string() + ": object \"" + shape.name + "\"";
        const auto check = [&](int index, int size, const char* what) {
            // Indices are 0-based here but 1-based in the file, hence the + 1 in the message:
            // index 8 with 8 vertices reads "vertex 9 of 8".
            if (index < 0 || index >= size) {
                throw std::runtime_error(where + ": a face refers to " + what + " " +
                                         std::to_string(index + 1) + " of " + std::to_string(size));
            }
        };
        // Added before the corners are read, even for a shape that has none, so sub-mesh i stays
        // shape i and materials keep their places.
        std::vector<int>& triangles = subMeshes.emplace_back();
        for (const tinyobj::index_t& corner : shape.mesh.indices) {
            // tinyobj marks an absent normal or uv with -1. Caught ahead of the range checks,
            // which would report it as number 0.
            if (corner.normal_index < 0 || corner.texcoord_index < 0) {
                throw std::runtime_error(where + " has a corner without normal or uv");
            }
            check(corner.vertex_index, vertexCount, "vertex");
            check(corner.normal_index, normalCount, "normal");
            check(corner.texcoord_index, uvCount, "texture coordinate");
            const auto key =
                std::make_tuple(corner.vertex_index, corner.normal_index, corner.texcoord_index);
            // The candidate number is the size before the push below, so it is the slot the new
            // vertex will take. A quad split into two triangles has six corners, but the two on
            // the diagonal are found again, leaving four vertices.
            auto [it, added] = vertexOf.try_emplace(key, static_cast<int>(positions.size()));
            if (added) {
                const auto v = static_cast<std::size_t>(corner.vertex_index) * 3;
                const auto n = static_cast<std::size_t>(corner.normal_index) * 3;
                const auto t = static_cast<std::size_t>(corner.texcoord_index) * 2;
                const Vector3 position(attrib.vertices[v], attrib.vertices[v + 1],
                                       attrib.vertices[v + 2]);
                const Vector3 normal(attrib.normals[n], attrib.normals[n + 1],
                                     attrib.normals[n + 2]);
                const Vector2 uv(attrib.texcoords[t], attrib.texcoords[t + 1]);
                // Tests the values as tinyobj converted them, whereas CheckNumbers judged the
                // text. Only vertices that a face uses come this far.
                if (!AllFinite(position)) {
                    throw std::runtime_error(where + ": vertex " +
                                             std::to_string(corner.vertex_index + 1) +
                                             " is not a finite point");
                }
                if (!AllFinite(normal)) {
                    throw std::runtime_error(where + ": normal " +
                                             std::to_string(corner.normal_index + 1) +
                                             " is not a finite direction");
                }
                if (!std::isfinite(uv.x) || !std::isfinite(uv.y)) {
                    throw std::runtime_error(where + ": texture coordinate " +
                                             std::to_string(corner.texcoord_index + 1) +
                                             " is not finite");
                }
                // The three lists grow together, so one index fits them all.
                positions.push_back(position);
                normals.push_back(normal);
                uvs.push_back(uv);
            }
            // Either the new vertex or the earlier one with the same key; the order of corners is
            // kept, and with it the winding.
            triangles.push_back(it->second);
        }
    }
    // Vertices are added only through face corners, so a file with points but no faces ends here
    // too.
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

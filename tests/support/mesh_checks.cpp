/*
 * Rewrites a mesh builder's output as plain vertices, indices and topology records, and checks
 * that such output is consistent. Unpacked copies the general streams first and then appends the
 * packed quads, so decoded vertices follow the copied ones. BuffersInStep looks at stream lengths
 * and indices, while TopologyCoversVertices walks the records, sizing each through VerticesOf. The
 * checks read the general streams alone, so packed quads are covered once Unpacked has decoded
 * them.
 */
#include "support/mesh_checks.h"

#include "meshing/packed_faces.h"

namespace voxisle::test {

ChunkMeshBuilder Unpacked(const ChunkMeshBuilder& builder, std::vector<engine::Color32>& colors) {
    ChunkMeshBuilder general;
    general.chunk = builder.chunk;
    general.vertices = builder.vertices;
    general.normals = builder.normals;
    general.texCoords = builder.texCoords;
    general.indices = builder.indices;
    general.topology = builder.topology;
    const std::shared_ptr<const engine::QuadTable> table = PackedFaces::Table();
    // The position of a quad list is its material id, and the same id picks the index list that
    // receives the triangles below.
    for (std::size_t id = 0; id < builder.quads.size(); ++id) {
        for (const engine::PackedQuad& quad : builder.quads[id]) {
            // Taken before the four corners are pushed, so it is the index of corner 0. With 8
            // vertices already present, the quad gets vertices 8 to 11 and the triangles 8, 9, 10
            // and 8, 10, 11.
            const int first = static_cast<int>(general.vertices.size());
            for (int k = 0; k < 4; ++k) {
                const engine::PackedVertex v = quad.Vertex(k);
                general.vertices.push_back(table->Position(v));
                general.normals.push_back(PackedFaces::Normal(v));
                general.texCoords.push_back(table->UV(v));
                // Light is appended for packed quads only. The caller's list must already hold one
                // colour per general vertex, or every colour added here is out of step with its
                // vertex.
                colors.push_back(v.Light());
            }
            general.indices[id].insert(general.indices[id].end(),
                                       {first, first + 1, first + 2, first, first + 2, first + 3});
            // One record per quad, added in the order of the vertices, keeps the topology walk
            // aligned with the vertex streams.
            general.topology.emplace_back(PackedFaces::CellOf(quad.Vertex(0)),
                                          PackedFaces::SideOf(quad.Vertex(0)));
        }
    }
    return general;
}

bool IsFaceRecord(const BlockTopology& record) {
    // Relies on the enum order: the face types come first and BottomFace is the last of them.
    return record.type <= BlockTopologyType::BottomFace;
}

std::size_t VerticesOf(const BlockTopology& record) {
    return IsFaceRecord(record) ? 4u : record.vertexCount;
}

testing::AssertionResult BuffersInStep(const ChunkMeshBuilder& builder, std::size_t materialCount) {
    const std::size_t n = builder.vertices.size();
    if (builder.normals.size() != n || builder.texCoords.size() != n) {
        return testing::AssertionFailure()
               << n << " vertices, " << builder.normals.size() << " normals, "
               << builder.texCoords.size() << " texture coordinates";
    }
    for (std::size_t id = 0; id < builder.indices.size(); ++id) {
        const MeshStream<int>& list = builder.indices[id];
        // An unused list passes even when its id is past the installed materials; only a list with
        // indices needs a material.
        if (list.empty()) continue;
        if (id >= materialCount) {
            return testing::AssertionFailure()
                   << "material " << id << " used, " << materialCount << " installed";
        }
        if (list.size() % 3 != 0) {
            return testing::AssertionFailure()
                   << "material " << id << " holds " << list.size() << " indices";
        }
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (list[k] < 0 || static_cast<std::size_t>(list[k]) >= n) {
                return testing::AssertionFailure() << "material " << id << " index " << k << " is "
                                                   << list[k] << " of " << n << " vertices";
            }
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult TopologyCoversVertices(const ChunkMeshBuilder& builder,
                                                std::vector<std::size_t>& recordOfVertex) {
    recordOfVertex.clear();
    recordOfVertex.reserve(builder.vertices.size());
    for (std::size_t r = 0; r < builder.topology.size(); ++r) {
        const BlockTopology& record = builder.topology[r];
        // Must come before VerticesOf, which would read the vertex count of any type that is not a
        // face, even an unknown one.
        if (record.type > BlockTopologyType::Model) {
            return testing::AssertionFailure()
                   << "record " << r << " has type " << static_cast<int>(record.type);
        }
        // Appends the record's index once per vertex: a face record followed by a run of 3
        // vertices gives 0, 0, 0, 0, 1, 1, 1.
        recordOfVertex.insert(recordOfVertex.end(), VerticesOf(record), r);
    }
    if (recordOfVertex.size() != builder.vertices.size()) {
        return testing::AssertionFailure() << "the topology stands for " << recordOfVertex.size()
                                           << " vertices, the mesh has " << builder.vertices.size();
    }
    return testing::AssertionSuccess();
}

}  // namespace voxisle::test

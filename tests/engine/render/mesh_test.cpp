/*
 * Checks the mesh data held in main memory, with no window or GL context. Setters test their input
 * against the vertices and sub-meshes present and raise version counters, from which a reader can
 * tell what changed. Version also moves for new colours or quad light, while GeometryVersion then
 * stays put. Releasing the geometry drops positions and indices but keeps counts and bounds, and
 * Clear starts afresh.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

Mesh Triangle() {
    Mesh mesh;
    const std::vector<Vector3> corners{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh.SetVertices(corners);
    mesh.SetSubMeshCount(1);
    const std::vector<int> triangle{0, 1, 2};
    mesh.SetTriangles(triangle, 0);
    return mesh;
}

TEST(MeshTest, StreamsAndSubMeshesAreCopiedIn) {
    Mesh mesh = Triangle();
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2}));
    const std::vector<Color32> colors(3, Color32{255, 0, 0, 255});
    mesh.SetColors32(colors);
    EXPECT_EQ(mesh.Colors32(), colors);
}

TEST(MeshTest, EveryChangeRaisesTheVersion) {
    Mesh mesh;
    const auto before = mesh.Version();
    mesh.Clear();
    EXPECT_GT(mesh.Version(), before);
    const auto cleared = mesh.Version();
    // Assigning a whole mesh must count as a change too, or a reader that remembers the earlier
    // version would keep the old geometry.
    mesh = Triangle();
    EXPECT_GT(mesh.Version(), cleared);
}

TEST(MeshTest, ClearDropsGeometryButKeepsTheDynamicMark) {
    Mesh mesh = Triangle();
    mesh.MarkDynamic();
    mesh.Clear();
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.SubMeshCount(), 0);
    EXPECT_TRUE(mesh.IsDynamic());
}

TEST(MeshTest, RejectsIndicesAndColoursThatDoNotFitTheVertices) {
    Mesh mesh = Triangle();
    // Index 3 is one past the last of three vertices, and two indices make no whole triangle.
    const std::vector<int> outside{0, 1, 3}, partial{0, 1};
    EXPECT_THROW(mesh.SetTriangles(outside, 0), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles(partial, 0), std::invalid_argument);
    // Wrong on both counts: the missing sub-mesh is reported rather than the odd number of
    // indices.
    EXPECT_THROW(mesh.SetTriangles(partial, 1), std::out_of_range);
    EXPECT_THROW(mesh.GetTriangles(-1), std::out_of_range);
    const std::vector<Color32> twoColours(2);
    EXPECT_THROW(mesh.SetColors32(twoColours), std::invalid_argument);
}

TEST(MeshTest, BoundsHoldEveryPositionAndNewColoursLeaveTheGeometryVersion) {
    Mesh mesh = Triangle();
    EXPECT_EQ(mesh.GetBounds(), (Bounds{{0, 0, 0}, {1, 1, 0}}));
    const auto geometry = mesh.GeometryVersion(), version = mesh.Version();
    mesh.SetColors32(std::vector<Color32>(3));
    EXPECT_GT(mesh.Version(), version);
    EXPECT_EQ(mesh.GeometryVersion(), geometry);
    // UVs, unlike colours, count as geometry.
    mesh.SetUVs(std::vector<Vector2>(3));
    EXPECT_GT(mesh.GeometryVersion(), geometry);
    mesh.Clear();
    EXPECT_EQ(mesh.GetBounds(), Bounds{});
}

TEST(MeshTest, ReleasedGeometryKeepsItsCountsAndBounds) {
    Mesh mesh = Triangle();
    mesh.ReleaseGeometry();
    EXPECT_FALSE(mesh.HasGeometry());
    EXPECT_TRUE(mesh.Vertices().empty());
    EXPECT_TRUE(mesh.GetTriangles(0).empty());
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_EQ(mesh.IndexCount(0), 3);
    EXPECT_EQ(mesh.GetBounds(), (Bounds{{0, 0, 0}, {1, 1, 0}}));
    mesh.SetColors32(std::vector<Color32>(3));  // still one per vertex
    EXPECT_THROW(mesh.SetColors32(std::vector<Color32>(4)), std::invalid_argument);
    mesh.Clear();
    // An empty mesh counts as having its geometry; only a released one does not.
    EXPECT_TRUE(mesh.HasGeometry());
}

TEST(MeshTest, PackedQuadsJoinTheBoundsSurviveReleaseAndTakeNewLightAsColours) {
    Mesh mesh = Triangle();
    const std::vector<PackedQuad> quads(
        2, PackedQuad::Make(31, 2, 30, 124, 3, PackedVertex::Quarter(2, 3), 895));
    auto table = std::make_shared<QuadTable>();
    mesh.SetQuads(quads, table, {{-1, 2, 0}, {0, 3, 4}});
    // The union of both boxes: x -1, y 3 and z 4 come from the quads, y 0 and x 1 from the
    // triangle.
    EXPECT_EQ(mesh.GetBounds(), (Bounds{{-1, 0, 0}, {1, 3, 4}}));
    mesh.SetVertices(std::vector<Vector3>{{5, 0, 0}});  // new vertices keep the quads' share
    // The triangle's share is replaced, not added to: x now ends at the new vertex's 5.
    EXPECT_EQ(mesh.GetBounds(), (Bounds{{-1, 0, 0}, {5, 3, 4}}));

    // Sub-mesh, first quad, number of quads. Below, first 1 and number 2 would end at 3, past the
    // two there are.
    mesh.SetQuadRange(0, 1, 1);
    EXPECT_EQ(mesh.FirstQuad(0), 1);
    EXPECT_EQ(mesh.QuadCount(0), 1);
    EXPECT_THROW(mesh.SetQuadRange(0, 1, 2), std::out_of_range);  // two quads in all
    EXPECT_THROW(mesh.SetQuadRange(1, 0, 1), std::out_of_range);  // no sub-mesh 1

    mesh.ReleaseGeometry();  // the quads hold their light: they stay
    EXPECT_EQ(mesh.Quads().size(), 2u);
    const auto geometry = mesh.GeometryVersion(), version = mesh.Version();
    // Only light is written through this, which is why the version rises but the geometry version
    // does not.
    mesh.EditQuadLight()[1].SetLight(3, {34, 51, 0, 255});
    EXPECT_GT(mesh.Version(), version);
    EXPECT_EQ(mesh.GeometryVersion(), geometry);
    // Corner 3 of the quad: its own light, the corner point three on, the tile corner three
    // round from C0's, the rest as C0's.
    const PackedVertex v = mesh.Quads()[1].Vertex(3);
    EXPECT_EQ(v.Light(), (Color32{34, 51, 0, 255}));
    // Corner 124 + 3 gives 127; tile corner 3 + 3 = 6 wraps round four to 2.
    EXPECT_EQ(std::vector<int>({v.X(), v.Y(), v.Z(), v.Corner(), v.TileCorner(), v.Tile()}),
              (std::vector<int>{31, 2, 30, 127, 2, 895}));
    EXPECT_EQ(v.QuarterBits(), PackedVertex::Quarter(2, 3));
    // Light is held per corner: this one was not written and keeps what Make gave it, no light at
    // full alpha.
    EXPECT_EQ(mesh.Quads()[1].Vertex(2).Light(), (Color32{0, 0, 0, 255}));
    mesh.Clear();
    EXPECT_TRUE(mesh.Quads().empty());
    // Clear lets go of the shared table along with the quads that refer to it.
    EXPECT_EQ(mesh.GetQuadTable(), nullptr);
}

}  // namespace
}  // namespace engine

/*
 * Uploads a small mesh, a larger one and the small one again into one GpuMesh, under both graphics
 * APIs, and asks GL for the buffer sizes after each step. The buffers' names must stay the same
 * while their storage grows.
 */
#include "engine/render/gpu_mesh.h"

#include <gtest/gtest.h>

#include "engine/render/gl.h"
#include "offscreen_scene.h"

namespace engine::test {
namespace {

class GpuMeshTest : public ::testing::TestWithParam<GraphicsApi> {
protected:
    // The window member is built before SetUp runs, so the GL driver is already loaded when the
    // libraries are pinned.
    void SetUp() override { KeepLoadedLibraries(); }

    Window window{TestWindow(GetParam(), 16, 16)};
};

INSTANTIATE_TEST_SUITE_P(BothApis, GpuMeshTest,
                         ::testing::Values(GraphicsApi::OpenGL33, GraphicsApi::OpenGLES30),
                         ApiName);

// Leaves the buffer bound to the target.
GLint BufferBytes(GLenum target, unsigned buffer) {
    GLint bytes = 0;
    glBindBuffer(target, buffer);
    glGetBufferParameteriv(target, GL_BUFFER_SIZE, &bytes);
    return bytes;
}

TEST_P(GpuMeshTest, RebuildsRefillTheSameBuffers) {
    GpuMesh gpu;
    const unsigned vertices = gpu.VertexBuffer(), indices = gpu.IndexBuffer();
    Mesh small = *OffscreenScene::QuadMesh(1.0f, ORANGE, FULL_LIGHT);
    gpu.Upload(small);
    const GLint smallBytes = BufferBytes(GL_ARRAY_BUFFER, vertices);
    EXPECT_GT(smallBytes, 0);

    // Two quads in two sub-meshes: more than the buffers hold.
    Mesh big;
    std::vector<Vector3> positions = small.Vertices();
    positions.insert(positions.end(), small.Vertices().begin(), small.Vertices().end());
    big.SetVertices(positions);
    big.SetSubMeshCount(2);
    big.SetTriangles(small.GetTriangles(0), 0);
    // Indices count from the start of the whole mesh, not of the sub-mesh: the second quad's are
    // the first's plus 4.
    big.SetTriangles(std::vector<int>{4, 5, 6, 4, 6, 7}, 1);
    gpu.Upload(big);
    EXPECT_EQ(gpu.VertexBuffer(), vertices);
    EXPECT_EQ(gpu.IndexBuffer(), indices);
    // The big mesh has no UVs or colours, yet eight vertices take exactly twice the room of four:
    // a vertex has the same size whichever streams are set.
    EXPECT_EQ(BufferBytes(GL_ARRAY_BUFFER, vertices), 2 * smallBytes);
    // Eight vertices number in 16 bits.
    EXPECT_EQ(BufferBytes(GL_ELEMENT_ARRAY_BUFFER, indices), 12 * 2);
    EXPECT_EQ(gpu.SubMeshCount(), 2);

    gpu.Upload(small);  // shrinking keeps the storage
    EXPECT_EQ(BufferBytes(GL_ARRAY_BUFFER, vertices), 2 * smallBytes);
    EXPECT_EQ(gpu.SubMeshCount(), 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace engine::test

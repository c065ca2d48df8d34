#pragma once
// Renderer: draws each frame from the main camera into its render target, then onto the window:
// every live MeshRenderer's mesh (opaque and cut-out materials first, then line objects, then
// blended materials far to near). One lives at a time, on the window's context.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_lines.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/gpu_texture.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_mode.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture2d.h"
#include "engine/render/window.h"

namespace engine {

class Camera;
class MeshHolder;
class MeshRenderer;

class Renderer {
public:
    // Compiles the shaders on the window's context; throws if they fail or another renderer is
    // live. The window must outlive it.
    explicit Renderer(Window& window);
    ~Renderer();  // frees every GPU copy
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Current();  // the live renderer, or nullptr

    // Draws the frame from the main camera (just black without one) into the render target,
    // uploading first the meshes whose data changed. The target stays bound, so overlays such as
    // the GUI draw into the same frame and show in screenshots.
    void Render();
    void Present() const;  // copies the frame onto the window, whose SwapBuffers shows it
    void SetAmbientLight(float value);  // 0..1: the share of sky light that reaches the world
    float AmbientLight() const { return ambientLight; }

    int FrameWidth() const { return target.Width(); }  // the last frame's size
    int FrameHeight() const { return target.Height(); }
    std::vector<Color32> ReadPixels() const;                   // the last frame, bottom row first
    void Screenshot(const std::filesystem::path& file) const;  // the last frame as PNG

    void Forget(const MeshHolder& holder);  // drops its GPU copy; the holder calls it as it goes

private:
    struct MeshCopy {
        std::unique_ptr<GpuMesh> gpu;
        std::uint64_t serial = 0, version = 0;  // of the holder and the mesh when uploaded
    };
    struct BlendedDraw {
        const MeshRenderer* renderer;
        const GpuMesh* mesh;
        int subMesh;
        ShaderMode mode;
        float distanceSquared;  // from the camera to the object
    };

    void DrawScene(const Camera& camera);
    const GpuMesh* Synced(const MeshHolder& holder);
    void DrawSubMesh(const MeshRenderer& renderer, const GpuMesh& mesh, int subMesh,
                     ShaderMode mode);
    void DrawLines(const Matrix4x4& viewProjection);
    void DrawScreenLines();  // the on-screen line objects, over everything

    Window& window;
    ShaderProgram litProgram, lineProgram;
    struct {
        int model, view, projection, texture, ambient, alphaCutoff, fogColor, fogStart, fogEnd;
    } lit;
    int lineViewProjection;
    RenderTarget target;
    GpuLines lines;
    GpuTexture white;  // for materials without a texture
    std::unordered_map<const MeshHolder*, MeshCopy> meshes;
    std::unordered_map<const Texture2D*, std::unique_ptr<GpuTexture>> textures;
    std::vector<BlendedDraw> blended;  // kept between frames so it stops allocating
    float ambientLight = 1.0f;
};

}  // namespace engine

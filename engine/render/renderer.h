#pragma once
// Renderer: draws each frame from the main camera into its render target, then onto the window:
// the sky, then every live MeshDrawer's mesh whose bounds the camera can see (opaque and
// cut-out materials near to far, then line objects, then blended materials far to near, then
// single-layer ones such as water, with the water's own shader). One lives at a time, on the
// window's context.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_lines.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/gpu_texture.h"
#include "engine/render/quad_indices.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_mode.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture2d.h"
#include "engine/render/window.h"

namespace engine {

class Camera;
class MeshHolder;
class MeshDrawer;
struct ShaderSource;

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

    // Meshes whose bounds lie outside the view are skipped unless culling is switched off.
    void SetCulling(bool enabled) { culling = enabled; }
    struct FrameCounts {
        int meshesDrawn = 0;   // meshes with at least one sub-mesh drawn
        int meshesCulled = 0;  // meshes skipped as out of view
    };
    FrameCounts LastFrameCounts() const { return counts; }
    std::size_t GpuBytes() const;  // what the uploaded meshes' buffers hold

private:
    struct MeshCopy {
        std::unique_ptr<GpuMesh> gpu;
        // Of the holder and the mesh when uploaded.
        std::uint64_t serial = 0, version = 0, geometryVersion = 0;
    };
    struct Draw {
        const MeshDrawer* renderer;
        const GpuMesh* mesh;
        int subMesh;
        ShaderMode mode;
        float distanceSquared;  // from the camera to the middle of the mesh's bounds
    };

    void DrawSky(const Camera& camera, const Matrix4x4& viewProjection);
    void DrawScene(const Camera& camera);
    void Gather(const Matrix4x4& viewProjection, Vector3 eye);
    const GpuMesh* Synced(const MeshHolder& holder);
    void DrawSubMesh(const Draw& draw);
    // Where a program drawing meshes takes its uniforms; the water's also the eye's way back to
    // the world and the time its surface moves by (-1 in the others, where setting is a no-op).
    struct LitUniforms {
        int model, view, projection, positionScale, texture, ambient, alphaCutoff, fogColor,
            fogStart, fogEnd, tint, eyeToWorld, time;
        static LitUniforms Of(const ShaderProgram& program, bool water);
    };
    // A lit program with its uniforms.
    struct LitProgram {
        ShaderProgram program;
        LitUniforms uniforms;
        LitProgram(GraphicsApi api, const ShaderSource& source, bool water);
    };
    // The two programs a pass draws sub-meshes with: one for the general triangles and one for
    // the packed quads.
    struct MeshPass {
        const LitProgram* triangles;
        const LitProgram* quads;
    };
    // The frame's camera, light, fog and time on one of the lit programs.
    void SetFrame(const LitProgram& lit, const Camera& camera, const Matrix4x4& view,
                  const Matrix4x4& projection) const;
    void Use(const ShaderProgram& program);  // unless it is in use already
    void BindQuadTable(const std::shared_ptr<const QuadTable>& table);
    void DrawLines(const Matrix4x4& viewProjection);
    void DrawScreenLines();  // the on-screen line objects, over everything

    Window& window;
    LitProgram lit, quad, water, waterQuad;
    ShaderProgram lineProgram, skyProgram;
    MeshPass pass{&lit, &quad};            // what DrawSubMesh draws with
    const ShaderProgram* inUse = nullptr;  // by the lit draws of this frame
    struct {
        int inverseViewProjection, eye, horizon, zenith, tint, sunDirection, sunColor,
            moonDirection, moon, stars, clouds, cloudColor, cloudHeight, cloudDrift;
    } sky;
    int lineViewProjection;
    unsigned emptyVertexArray = 0;  // what the sky draws with: its corners come from the shader
    RenderTarget target;
    QuadIndices quadIndices;
    unsigned quadTableBuffer = 0;                     // the uniform block the quad shader reads
    std::shared_ptr<const QuadTable> boundQuadTable;  // what it holds; kept so no other takes its
                                                      // address
    GpuLines lines;
    GpuTexture white;  // for materials without a texture
    std::unordered_map<const MeshHolder*, MeshCopy> meshes;
    std::unordered_map<const Texture2D*, std::unique_ptr<GpuTexture>> textures;
    // Kept between frames so they stop allocating.
    std::vector<Draw> opaque, blended, layered;
    FrameCounts counts;
    float ambientLight = 1.0f;
    bool culling = true;
};

}  // namespace engine

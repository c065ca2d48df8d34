#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/line_object.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_writer.h"
#include "engine/render/shader_mode.h"

namespace engine {

namespace {
Renderer* current = nullptr;

// Fog begins at this share of the far plane and is the sky colour at the far plane, so the
// world fades out before the far plane cuts it off.
constexpr float FOG_START_SHARE = 0.6f;
constexpr float ALPHA_CUTOFF = 0.5f;

ShaderProgram Compile(GraphicsApi api, const ShaderSource& source) {
    return ShaderProgram(api, source.name, source.vertex, source.fragment);
}

Color32 ToColor32(const Color& color) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
}  // namespace

Renderer::Renderer(Window& owner)
    : window(owner),
      litProgram(Compile(owner.Api(), LIT_TEXTURE_SHADER)),
      lineProgram(Compile(owner.Api(), LINE_SHADER)) {
    lit = {litProgram.Uniform("uModel"),      litProgram.Uniform("uView"),
           litProgram.Uniform("uProjection"), litProgram.Uniform("uTexture"),
           litProgram.Uniform("uAmbient"),    litProgram.Uniform("uAlphaCutoff"),
           litProgram.Uniform("uFogColor"),   litProgram.Uniform("uFogStart"),
           litProgram.Uniform("uFogEnd")};
    if (current != nullptr) throw std::logic_error("renderer: another renderer is live");
    lineViewProjection = lineProgram.Uniform("uViewProjection");
    const Color32 opaqueWhite{255, 255, 255, 255};
    white.Upload(1, 1, std::span(&opaqueWhite, 1));
    current = this;
}

Renderer::~Renderer() { current = nullptr; }

Renderer* Renderer::Current() { return current; }

void Renderer::SetAmbientLight(float value) { ambientLight = std::clamp(value, 0.0f, 1.0f); }

void Renderer::Render() {
    if (window.Width() <= 0 || window.Height() <= 0) return;  // minimised: keep the last frame
    target.Resize(window.Width(), window.Height());
    target.Bind();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const Camera* camera = Camera::Main();
    const Color background = camera ? camera->backgroundColor : Color{0.0f, 0.0f, 0.0f, 1.0f};
    glClearColor(background.r, background.g, background.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Alpha stays 1 from here on: what blends over the frame must not punch holes into
    // screenshots.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    if (camera != nullptr) DrawScene(*camera);
    DrawScreenLines();
}

void Renderer::Present() const { target.CopyToWindow(); }

void Renderer::DrawScene(const Camera& camera) {
    const Matrix4x4 view = camera.ViewMatrix();
    const Matrix4x4 projection = camera.ProjectionMatrix(static_cast<float>(target.Width()) /
                                                         static_cast<float>(target.Height()));
    const Vector3 eye = camera.GetTransform().Position();

    // Mesh builders wind a face clockwise as seen from outside once z is flipped into GL's eye
    // space, so clockwise is front.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    litProgram.Use();
    ShaderProgram::Set(lit.view, view);
    ShaderProgram::Set(lit.projection, projection);
    ShaderProgram::Set(lit.texture, 0);
    ShaderProgram::Set(lit.ambient, ambientLight);
    ShaderProgram::Set(lit.fogColor, camera.backgroundColor);
    ShaderProgram::Set(lit.fogStart, camera.farClipPlane * FOG_START_SHARE);
    ShaderProgram::Set(lit.fogEnd, camera.farClipPlane);

    blended.clear();
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        const MeshHolder* holder = renderer->Object().GetComponent<MeshHolder>();
        const GpuMesh* mesh = holder ? Synced(*holder) : nullptr;
        if (mesh == nullptr) continue;
        const int drawn =
            std::min(mesh->SubMeshCount(), static_cast<int>(renderer->materials.size()));
        for (int subMesh = 0; subMesh < drawn; ++subMesh) {
            const Material* material = renderer->materials[static_cast<std::size_t>(subMesh)];
            if (material == nullptr) continue;
            const ShaderMode mode = ShaderMode::Of(material->shaderName);
            if (mode.blended) {
                const Vector3 offset = renderer->GetTransform().Position() - eye;
                blended.push_back({renderer, mesh, subMesh, mode, glm::dot(offset, offset)});
            } else {
                DrawSubMesh(*renderer, *mesh, subMesh, mode);
            }
        }
    }

    DrawLines(projection * view);

    // Blended surfaces do not write depth, so each must be drawn after what lies behind it.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const BlendedDraw& a, const BlendedDraw& b) {
                         return a.distanceSquared > b.distanceSquared;
                     });
    litProgram.Use();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const BlendedDraw& draw : blended) {
        DrawSubMesh(*draw.renderer, *draw.mesh, draw.subMesh, draw.mode);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

const GpuMesh* Renderer::Synced(const MeshHolder& holder) {
    const Mesh* mesh = holder.GetMesh();
    if (mesh == nullptr) return nullptr;
    MeshCopy& copy = meshes[&holder];
    if (copy.gpu == nullptr) {
        copy.gpu = std::make_unique<GpuMesh>();
    } else if (copy.serial == holder.MeshSerial() && copy.version == mesh->Version()) {
        return copy.gpu.get();
    }
    copy.gpu->Upload(*mesh);
    copy.serial = holder.MeshSerial();
    copy.version = mesh->Version();
    return copy.gpu.get();
}

void Renderer::DrawSubMesh(const MeshRenderer& renderer, const GpuMesh& mesh, int subMesh,
                           ShaderMode mode) {
    const Material& material = *renderer.materials[static_cast<std::size_t>(subMesh)];
    if (mode.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    ShaderProgram::Set(lit.alphaCutoff, mode.alphaTested ? ALPHA_CUTOFF : 0.0f);
    ShaderProgram::Set(lit.model, renderer.GetTransform().WorldMatrix());
    if (const Texture2D* texture = material.mainTexture) {
        // Uploaded once: textures are painted or loaded before the frames that sample them.
        auto& gpu = textures[texture];
        if (gpu == nullptr) {
            gpu = std::make_unique<GpuTexture>();
            gpu->Upload(texture->width, texture->height, texture->pixels);
        }
        gpu->Bind(0);
    } else {
        white.Bind(0);
    }
    mesh.Draw(subMesh);
}

void Renderer::DrawScreenLines() {
    lines.Clear();
    bool any = false;
    for (const LineObject* line : LineObject::Live()) {
        if (!line->screenSpace) continue;
        const Color32 color = ToColor32(line->color);
        for (std::size_t i = 0; i + 1 < line->points.size(); i += 2) {
            lines.Add(line->points[i], line->points[i + 1], color);
            any = true;
        }
    }
    if (!any) return;
    glDisable(GL_DEPTH_TEST);
    lineProgram.Use();
    const Matrix4x4 pixels = glm::ortho(0.0f, static_cast<float>(target.Width()),
                                        static_cast<float>(target.Height()), 0.0f, -1.0f, 1.0f);
    ShaderProgram::Set(lineViewProjection, pixels);
    lines.Draw();
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void Renderer::DrawLines(const Matrix4x4& viewProjection) {
    lines.Clear();
    for (const LineObject* line : LineObject::Live()) {
        if (line->screenSpace) continue;
        const Transform& transform = line->GetTransform();
        const Color32 color = ToColor32(line->color);
        for (std::size_t i = 0; i + 1 < line->points.size(); i += 2) {
            lines.Add(transform.PointToWorld(line->points[i]),
                      transform.PointToWorld(line->points[i + 1]), color);
        }
    }
    lineProgram.Use();
    ShaderProgram::Set(lineViewProjection, viewProjection);
    lines.Draw();
}

std::vector<Color32> Renderer::ReadPixels() const { return target.ReadPixels(); }

void Renderer::Screenshot(const std::filesystem::path& file) const {
    PngWriter::Write(file, target.Width(), target.Height(), target.ReadPixels());
}

void Renderer::Forget(const MeshHolder& holder) { meshes.erase(&holder); }

}  // namespace engine

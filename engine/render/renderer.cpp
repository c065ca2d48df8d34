/*
 * Draws each frame into an off-screen target that Present copies to the window. Render clears the
 * target, then DrawScene draws the sky, has Gather sort the visible submeshes into three lists,
 * and draws opaque ones, world lines, blended ones and single-layer ones in that order; screen
 * lines come last. Meshes and textures are uploaded when first needed and cached by the address of
 * their holder or texture. The passes share GL state and the inUse and pass members, so moving a
 * step means checking what the steps before it leave set.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/gl.h"
#include "engine/render/line_object.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/png_writer.h"
#include "engine/render/shader_mode.h"

namespace engine {

namespace {
// Set as the constructor's last step and cleared by the destructor. A constructor that throws runs
// no destructor, so a refused second renderer leaves the first one registered.
Renderer* current = nullptr;

constexpr float ALPHA_CUTOFF = 0.5f;
constexpr unsigned QUAD_TABLE_BINDING = 0;

ShaderProgram Compile(GraphicsApi api, const ShaderSource& source) {
    return ShaderProgram(api, source.name, source.vertex, source.fragment);
}

// Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.2 gives 255.
Color32 ToColor32(const Color& color) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Tinted(const Color& color, const Color& tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a};
}
}  // namespace

Renderer::Renderer(Window& owner)
    : window(owner),
      lit(owner.Api(), LIT_TEXTURE_SHADER, false),
      quad(owner.Api(), LIT_QUAD_SHADER, false),
      water(owner.Api(), WATER_SHADER, true),
      waterQuad(owner.Api(), WATER_QUAD_SHADER, true),
      lineProgram(Compile(owner.Api(), LINE_SHADER)),
      skyProgram(Compile(owner.Api(), SKY_SHADER)) {
    // Both quad programs read the table from one binding point, so a single BindQuadTable serves
    // them both.
    quad.program.BindUniformBlock(QUAD_TABLE_BLOCK, QUAD_TABLE_BINDING);
    waterQuad.program.BindUniformBlock(QUAD_TABLE_BLOCK, QUAD_TABLE_BINDING);
    glGenBuffers(1, &quadTableBuffer);
    sky = {skyProgram.Uniform("uInverseViewProjection"),
           skyProgram.Uniform("uEye"),
           skyProgram.Uniform("uHorizon"),
           skyProgram.Uniform("uZenith"),
           skyProgram.Uniform("uTint"),
           skyProgram.Uniform("uSunDirection"),
           skyProgram.Uniform("uSunColor"),
           skyProgram.Uniform("uMoonDirection"),
           skyProgram.Uniform("uMoon"),
           skyProgram.Uniform("uStars"),
           skyProgram.Uniform("uClouds"),
           skyProgram.Uniform("uCloudColor"),
           skyProgram.Uniform("uCloudHeight"),
           skyProgram.Uniform("uCloudDrift")};
    if (current != nullptr) throw std::logic_error("renderer: another renderer is live");
    lineViewProjection = lineProgram.Uniform("uViewProjection");
    // The sky triangle has no vertex data, yet a core profile still needs a vertex array bound to
    // draw.
    glGenVertexArrays(1, &emptyVertexArray);
    const Color32 opaqueWhite{255, 255, 255, 255};
    // Bound for materials without a texture, so they never sample what the previous draw left on
    // the unit.
    white.Upload(1, 1, std::span(&opaqueWhite, 1));
    current = this;
}

// The last two uniforms are looked up for water programs only. GL ignores location -1, which lets
// SetFrame treat the four programs alike.
Renderer::LitUniforms Renderer::LitUniforms::Of(const ShaderProgram& program, bool water) {
    return {program.Uniform("uModel"),
            program.Uniform("uView"),
            program.Uniform("uProjection"),
            program.Uniform("uPositionScale"),
            program.Uniform("uTexture"),
            program.Uniform("uAmbient"),
            program.Uniform("uAlphaCutoff"),
            program.Uniform("uFogColor"),
            program.Uniform("uFogStart"),
            program.Uniform("uFogEnd"),
            program.Uniform("uTint"),
            water ? program.Uniform("uEyeToWorld") : -1,
            water ? program.Uniform("uTime") : -1};
}

// The uniforms are looked up in the program compiled just before, so program must stay declared
// ahead of uniforms in the class.
Renderer::LitProgram::LitProgram(GraphicsApi api, const ShaderSource& source, bool isWater)
    : program(Compile(api, source)), uniforms(LitUniforms::Of(program, isWater)) {}

Renderer::~Renderer() {
    glDeleteVertexArrays(1, &emptyVertexArray);
    glDeleteBuffers(1, &quadTableBuffer);
    current = nullptr;
}

Renderer* Renderer::Current() { return current; }

// Sets what stays the same for a whole frame; DrawSubMesh adds the model matrix, position scale
// and alpha cutoff per draw. It binds the program without touching inUse, so the caller must reset
// inUse afterwards.
void Renderer::SetFrame(const LitProgram& program, const Camera& camera, const Matrix4x4& view,
                        const Matrix4x4& projection) const {
    const LitUniforms& uniforms = program.uniforms;
    program.program.Use();
    ShaderProgram::Set(uniforms.view, view);
    ShaderProgram::Set(uniforms.projection, projection);
    // Texture unit 0, the one DrawSubMesh binds to.
    ShaderProgram::Set(uniforms.texture, 0);
    ShaderProgram::Set(uniforms.ambient, ambientLight);
    ShaderProgram::Set(uniforms.fogColor, camera.backgroundColor);
    ShaderProgram::Set(uniforms.fogStart, camera.fogStart);
    ShaderProgram::Set(uniforms.fogEnd, camera.fogEnd);
    ShaderProgram::Set(uniforms.tint, camera.tint);
    ShaderProgram::Set(uniforms.eyeToWorld, glm::inverse(view));
    ShaderProgram::Set(uniforms.time, static_cast<float>(Time::Elapsed()));
}

// Skips the switch when the program is already bound. That holds only while inUse is true to GL,
// so code that binds a program directly must set inUse to null before the next draw through here.
void Renderer::Use(const ShaderProgram& program) {
    if (inUse == &program) return;
    program.Use();
    inUse = &program;
}

// Tables are compared by address, so one changed in place would not be uploaded again. Keeping the
// shared pointer also stops a new table from taking the bound one's address.
void Renderer::BindQuadTable(const std::shared_ptr<const QuadTable>& table) {
    if (table == nullptr || table == boundQuadTable) return;
    if (table->corners.size() > static_cast<std::size_t>(PackedVertex::MAX_CORNERS) ||
        table->tiles.size() > QuadTable::MAX_TILES) {
        throw std::length_error("renderer: a quad table of " +
                                std::to_string(table->corners.size()) + " corners and " +
                                std::to_string(table->tiles.size()) + " tiles");
    }
    // std140: a vec4 per entry, corners first.
    std::vector<Vector4> block(static_cast<std::size_t>(PackedVertex::MAX_CORNERS) +
                               QuadTable::MAX_TILES);
    for (std::size_t i = 0; i < table->corners.size(); ++i) {
        block[i] = Vector4(table->corners[i], 0.0f);
    }
    for (std::size_t i = 0; i < table->tiles.size(); ++i) {
        const Rect& tile = table->tiles[i];
        // Tiles start at MAX_CORNERS even when the table has fewer corners, so their offset in the
        // block is the same for every table.
        block[PackedVertex::MAX_CORNERS + i] = {tile.x, tile.y, tile.width, tile.height};
    }
    glBindBuffer(GL_UNIFORM_BUFFER, quadTableBuffer);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(block.size() * sizeof(Vector4)),
                 block.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, QUAD_TABLE_BINDING, quadTableBuffer);
    boundQuadTable = table;
}

void Renderer::SetAmbientLight(float value) { ambientLight = std::clamp(value, 0.0f, 1.0f); }

void Renderer::Render() {
    if (window.Width() <= 0 || window.Height() <= 0) return;  // minimised: keep the last frame
    // Costs nothing while the window keeps its size; after a change the storage is new, and the
    // clear below fills it.
    target.Resize(window.Width(), window.Height());
    target.Bind();
    // glClear obeys the write masks, and the previous frame left alpha writes off. The depth and
    // stencil masks are opened below for the same reason.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const Camera* camera = Camera::Current();
    // A clear runs no shader, so the camera's tint is applied here on the CPU. Without a camera
    // the frame is opaque black, with screen lines still drawn over it.
    const Color background =
        camera ? Tinted(camera->backgroundColor, camera->tint) : Color{0.0f, 0.0f, 0.0f, 1.0f};
    glClearColor(background.r, background.g, background.b, 1.0f);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Alpha stays 1 from here on: what blends over the frame must not punch holes into
    // screenshots.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    counts = {};
    if (camera != nullptr) DrawScene(*camera);
    DrawScreenLines();
}

void Renderer::Present() const { target.CopyToWindow(); }

// Must come before all geometry: it neither tests nor writes depth, so whatever is drawn later
// covers it.
void Renderer::DrawSky(const Camera& camera, const Matrix4x4& viewProjection) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    skyProgram.Use();
    ShaderProgram::Set(sky.inverseViewProjection, glm::inverse(viewProjection));
    const Vector3 eye = camera.GetTransform().Position();
    glUniform3f(sky.eye, eye.x, eye.y, eye.z);
    // The fog fades to this same colour, so distant geometry blends into the horizon.
    ShaderProgram::Set(sky.horizon, camera.backgroundColor);
    ShaderProgram::Set(sky.zenith, camera.skyColor);
    ShaderProgram::Set(sky.tint, camera.tint);
    const SkyLook& look = camera.sky;
    glUniform3f(sky.sunDirection, look.sunDirection.x, look.sunDirection.y, look.sunDirection.z);
    ShaderProgram::Set(sky.sunColor, look.sunColor);
    glUniform3f(sky.moonDirection, look.moonDirection.x, look.moonDirection.y,
                look.moonDirection.z);
    ShaderProgram::Set(sky.moon, look.moon);
    ShaderProgram::Set(sky.stars, look.stars);
    ShaderProgram::Set(sky.clouds, look.clouds);
    ShaderProgram::Set(sky.cloudColor, look.cloudColor);
    ShaderProgram::Set(sky.cloudHeight, look.cloudHeight);
    glUniform2f(sky.cloudDrift, look.cloudDrift.x, look.cloudDrift.y);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The opaque pass needs depth writes again; DrawScene itself turns the depth test back on.
    glDepthMask(GL_TRUE);
}

// Rebuilds the three lists and uploads changed meshes on the way. The entries hold plain pointers,
// so they are good only for the frame being drawn. The layered list is left unsorted, as its depth
// pass finds the nearest surface in any order.
void Renderer::Gather(const Matrix4x4& viewProjection, Vector3 eye) {
    opaque.clear();
    blended.clear();
    layered.clear();
    const Frustum frustum(viewProjection);
    for (const MeshDrawer* renderer : MeshDrawer::Live()) {
        const MeshHolder* holder = renderer->Object().Find<MeshHolder>();
        // Uploaded even when out of view: a mesh kept on the GPU only then frees its CPU copy.
        const GpuMesh* mesh = holder ? Synced(*holder) : nullptr;
        if (mesh == nullptr) continue;
        const Bounds bounds =
            holder->GetMesh()->GetBounds().Transformed(renderer->GetTransform().WorldMatrix());
        if (culling && !frustum.Overlaps(bounds)) {
            ++counts.meshesCulled;
            continue;
        }
        // Measured to the centre of the world bounds and shared by all submeshes of the mesh. The
        // squared distance sorts the same way and saves a square root.
        const Vector3 offset = bounds.Center() - eye;
        const float distanceSquared = glm::dot(offset, offset);
        // A submesh without a material slot is not drawn: with 3 submeshes and 2 materials, only 0
        // and 1 are.
        const int drawn =
            std::min(mesh->SubMeshCount(), static_cast<int>(renderer->materials.size()));
        bool any = false;
        for (int subMesh = 0; subMesh < drawn; ++subMesh) {
            const Material* material = renderer->materials[static_cast<std::size_t>(subMesh)];
            if (material == nullptr) continue;
            const ShaderMode mode = material->Mode();
            const Draw draw{renderer, mesh, subMesh, mode, distanceSquared};
            // Tested first, so a mode that is both single-layer and blended goes to the layered
            // list.
            if (mode.singleLayer) {
                layered.push_back(draw);
            } else if (mode.blended) {
                blended.push_back(draw);
            } else {
                opaque.push_back(draw);
            }
            any = true;
        }
        // A mesh in view whose material slots are all null counts neither as drawn nor as culled.
        if (any) ++counts.meshesDrawn;
    }
    // Near to far, so what lies behind fails the depth test before it is shaded; blended far to
    // near, since each must be drawn after what it shows through.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Draw& a, const Draw& b) {
        return a.distanceSquared < b.distanceSquared;
    });
    // Submeshes of one mesh have equal distances; the stable sort keeps them in index order, so
    // their blending does not vary between frames.
    std::stable_sort(blended.begin(), blended.end(), [](const Draw& a, const Draw& b) {
        return a.distanceSquared > b.distanceSquared;
    });
}

void Renderer::DrawScene(const Camera& camera) {
    const Matrix4x4 view = camera.ViewMatrix();
    const Matrix4x4 projection = camera.ProjectionMatrix(static_cast<float>(target.Width()) /
                                                         static_cast<float>(target.Height()));
    const Matrix4x4 viewProjection = projection * view;
    const Vector3 eye = camera.GetTransform().Position();

    // When both colours are equal the clear has already painted the sky.
    if (camera.skyColor != camera.backgroundColor) DrawSky(camera, viewProjection);

    // Mesh builders wind a face clockwise as seen from outside once z is flipped into GL's eye
    // space, so clockwise is front.
    glEnable(GL_DEPTH_TEST);
    // The second layered pass draws at exactly the depth the first one wrote, which GL_LESS would
    // reject.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    Gather(viewProjection, eye);

    for (const LitProgram* program : {&lit, &quad, &water, &waterQuad}) {
        SetFrame(*program, camera, view, projection);
    }
    pass = {&lit, &quad};
    // SetFrame has just left waterQuad bound, while inUse may still name a program from the last
    // frame; a stale match would skip the switch and draw with the wrong shader.
    inUse = nullptr;
    for (const Draw& draw : opaque) DrawSubMesh(draw);

    // Opaque surfaces can hide these lines, and blended ones drawn later tint them. This binds the
    // line program directly, so inUse is reset again below.
    DrawLines(viewProjection);

    // Blended surfaces do not write depth, so each must be drawn after what lies behind it.
    inUse = nullptr;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Draw& draw : blended) DrawSubMesh(draw);

    if (!layered.empty()) {
        // Depth first, then colour only where the nearest surface lies; the stencil lets each
        // pixel take one blend, however many surfaces meet there at that depth.
        pass = {&water, &waterQuad};
        glDisable(GL_BLEND);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        for (const Draw& draw : layered) DrawSubMesh(draw);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glEnable(GL_STENCIL_TEST);
        // Render cleared the stencil to 0. The first fragment to pass the depth test blends and
        // raises it to 1; a second one at that depth finds 1 and is dropped.
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        for (const Draw& draw : layered) DrawSubMesh(draw);
        glDisable(GL_STENCIL_TEST);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Returns the holder's GPU copy, brought up to date, or null without a mesh. Say the copy was made
// at version 8 and geometry version 5: a mesh still at 8 is returned as it is, 9 with geometry 5
// uploads only colours, and 9 with geometry 6 uploads everything. A different serial also uploads
// everything, whatever the versions.
const GpuMesh* Renderer::Synced(const MeshHolder& holder) {
    Mesh* mesh = holder.GetMesh();
    if (mesh == nullptr) return nullptr;
    MeshCopy& copy = meshes[&holder];
    bool geometry = true;
    if (copy.gpu == nullptr) {
        copy.gpu = std::make_unique<GpuMesh>(&quadIndices);
    } else if (copy.serial == holder.MeshSerial() && copy.version == mesh->Version()) {
        return copy.gpu.get();
    } else {
        geometry =
            copy.serial != holder.MeshSerial() || copy.geometryVersion != mesh->GeometryVersion();
    }
    if (geometry) {
        copy.gpu->Upload(*mesh);
    } else {
        copy.gpu->UploadColors(*mesh);
    }
    copy.serial = holder.MeshSerial();
    copy.version = mesh->Version();
    copy.geometryVersion = mesh->GeometryVersion();
    // Only after the upload, since from then on the GPU holds the geometry. HasGeometry keeps an
    // already released mesh from being released again.
    if (mesh->IsGeometryOnGpuOnly() && mesh->HasGeometry()) mesh->ReleaseGeometry();
    return copy.gpu.get();
}

void Renderer::DrawSubMesh(const Draw& draw) {
    const MeshDrawer& renderer = *draw.renderer;
    // Gather kept the index within materials and skipped null entries, so the list must not change
    // between gathering and drawing.
    const Material& material = *renderer.materials[static_cast<std::size_t>(draw.subMesh)];
    // Set for every draw, because the sky and earlier two-sided draws leave culling off.
    if (draw.mode.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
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
    // No alpha lies below 0, so that cutoff keeps every fragment.
    const float alphaCutoff = draw.mode.alphaTested ? ALPHA_CUTOFF : 0.0f;
    const Matrix4x4 model = renderer.GetTransform().WorldMatrix();
    // The triangles first, then the quads: within a material, free shapes before cube faces.
    const auto use = [&](const LitProgram& program) {
        Use(program.program);
        ShaderProgram::Set(program.uniforms.alphaCutoff, alphaCutoff);
        ShaderProgram::Set(program.uniforms.model, model);
        ShaderProgram::Set(program.uniforms.positionScale, draw.mesh->PositionScale());
    };
    // A submesh may hold triangles, quads or both, each with its own program from the current
    // pass.
    if (draw.mesh->HasTriangles(draw.subMesh)) {
        use(*pass.triangles);
        draw.mesh->Draw(draw.subMesh);
    }
    if (draw.mesh->HasQuads(draw.subMesh)) {
        use(*pass.quads);
        BindQuadTable(draw.mesh->GetQuadTable());
        draw.mesh->DrawQuads(draw.subMesh);
    }
}

// Adds up mesh copies only, not textures or the quad table. Synced fills copy.gpu as soon as it
// makes an entry, so it is not null here.
std::size_t Renderer::GpuBytes() const {
    std::size_t bytes = 0;
    for (const auto& [holder, copy] : meshes) bytes += copy.gpu->GpuBytes();
    return bytes;
}

void Renderer::DrawScreenLines() {
    lines.Clear();
    bool any = false;
    for (const LineObject* line : LineObject::Live()) {
        if (!line->screenSpace) continue;
        const Color32 color = ToColor32(line->color);
        // Points are taken in pairs, 0-1 then 2-3, so a fifth point is ignored. Writing i + 1 <
        // size also keeps an empty list from wrapping below zero.
        for (std::size_t i = 0; i + 1 < line->points.size(); i += 2) {
            lines.Add(line->points[i], line->points[i + 1], color);
            any = true;
        }
    }
    // Leaves before any GL state is touched.
    if (!any) return;
    glDisable(GL_DEPTH_TEST);
    lineProgram.Use();
    // Top and bottom are swapped so that y runs down: on an 800x600 target (0, 0) is the top left
    // corner and (800, 600) the bottom right.
    const Matrix4x4 pixels = glm::ortho(0.0f, static_cast<float>(target.Width()),
                                        static_cast<float>(target.Height()), 0.0f, -1.0f, 1.0f);
    ShaderProgram::Set(lineViewProjection, pixels);
    lines.Draw();
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// Points are moved to world space here, so lines of all objects fit in one batch under one matrix.
// The batch is shared with DrawScreenLines, so each clears it before filling it.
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

// Reads the target, not the window, so it works before or after Present. Before the first frame
// the size is 0x0 and PngWriter throws std::invalid_argument.
void Renderer::Screenshot(const std::filesystem::path& file) const {
    PngWriter::Write(file, target.Width(), target.Height(), target.ReadPixels());
}

// Copies are keyed by address, so a holder must be dropped before it goes away, or a new one at
// that address would find its entry. An unknown holder is ignored.
void Renderer::Forget(const MeshHolder& holder) { meshes.erase(&holder); }

}  // namespace engine

/*
 * Draws a GUI draw list with OpenGL, using one shader program, one vertex array and two buffers
 * that are refilled on each draw. The list's runs are drawn in order, each with its own clip
 * rectangle and texture. Pixels live in CPU textures; their GPU copies are kept in a map keyed by
 * the texture's address, refreshed when version or size changes and dropped after a draw that did
 * not use them. A GL context must be current throughout.
 */
#include "engine/gui/gui_painter.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "engine/render/gl.h"

namespace engine {
namespace {

// Positions are pixels from the top left with y down, hence the flipped y: on an 800 x 600 screen
// (0, 0) lands at (-1, 1).
constexpr const char* GUI_VERTEX = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

constexpr const char* GUI_FRAGMENT = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUV) * vColor; }
)";

}  // namespace

GuiPainter::GuiPainter(GraphicsApi api) : program(api, "gui", GUI_VERTEX, GUI_FRAGMENT) {
    screenSize = program.Uniform("uScreenSize");
    textureUnit = program.Uniform("uTexture");
    const Color32 opaqueWhite{255, 255, 255, 255};
    white.Upload(1, 1, std::span(&opaqueWhite, 1));
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this binding, so it must be bound first; Draw relies on that and on
    // the attributes set below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(GuiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GuiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GuiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalized: colour bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GuiVertex, color)));
    glBindVertexArray(0);
}

GuiPainter::~GuiPainter() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

const GpuTexture& GuiPainter::Synced(const Texture2D& texture) {
    TextureCopy& copy = textures[&texture];
    // Marked before the size check, so an undrawable texture keeps its entry too.
    copy.used = true;
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.pixels.size() != static_cast<std::size_t>(texture.width) * texture.height) {
        return white;  // nothing drawable
    }
    // Edited pixels are noticed only through a new version or size; whoever changes them must
    // change the version.
    if (copy.gpu == nullptr || copy.version != texture.version || copy.width != texture.width ||
        copy.height != texture.height) {
        if (copy.gpu == nullptr) copy.gpu = std::make_unique<GpuTexture>();
        copy.gpu->Upload(texture.width, texture.height, texture.pixels);
        copy.version = texture.version;
        copy.width = texture.width;
        copy.height = texture.height;
    }
    return *copy.gpu;
}

void GuiPainter::Draw(const GuiDrawList& list, int width, int height) {
    for (auto& [texture, copy] : textures) copy.used = false;
    // With nothing to draw, no copy gets marked and the last line releases them all.
    if (!list.Runs().empty() && width > 0 && height > 0) {
        glViewport(0, 0, width, height);
        // Without a depth test, later runs simply cover earlier ones.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        program.Use();
        ShaderProgram::Set(textureUnit, 0);
        glUniform2f(screenSize, static_cast<float>(width), static_cast<float>(height));
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(GuiVertex)),
                     list.Vertices().data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.Indices().size() * sizeof(std::uint32_t)),
                     list.Indices().data(), GL_STREAM_DRAW);
        for (const GuiDrawRun& run : list.Runs()) {
            // Edges are rounded outwards so that partly covered pixels stay: y 10.4 with height 20
            // spans rows 10 to 31, and on a 600-pixel screen the scissor starts at 569, 21 high.
            const int x0 = static_cast<int>(std::floor(run.clip.x));
            const int y0 = static_cast<int>(std::floor(run.clip.y));
            const int x1 = static_cast<int>(std::ceil(run.clip.x + run.clip.width));
            const int y1 = static_cast<int>(std::ceil(run.clip.y + run.clip.height));
            glScissor(x0, height - y1, x1 - x0, y1 - y0);  // GL counts rows from the bottom
            (run.texture ? Synced(*run.texture) : white).Bind(0);
            // The last argument is a byte offset into the bound index buffer: first = 6 means 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(run.first * sizeof(std::uint32_t)));
        }
        glBindVertexArray(0);
        // Depth test and culling stay off and the viewport stays as set here.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
    }
    // Looks only at the flag, never through the key, so a texture destroyed since the last draw
    // does no harm here.
    std::erase_if(textures, [](const auto& entry) { return !entry.second.used; });
}

}  // namespace engine

#pragma once
// GuiPainter: draws a GuiDrawList over the frame with OpenGL, after the world, into the target
// the renderer left bound (so the GUI shows in screenshots). Keeps a GPU copy of each texture it
// is given, sent again when the texture's version changes and dropped when it is not drawn.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/gui/gui_draw_list.h"
#include "engine/render/gpu_texture.h"
#include "engine/render/shader_program.h"
#include "engine/render/window.h"

namespace engine {

class GuiPainter {
public:
    explicit GuiPainter(GraphicsApi api);  // needs the window's context current
    ~GuiPainter();
    GuiPainter(const GuiPainter&) = delete;
    GuiPainter& operator=(const GuiPainter&) = delete;

    void Draw(const GuiDrawList& list, int width, int height);  // the frame's size in pixels

private:
    struct TextureCopy {
        std::unique_ptr<GpuTexture> gpu;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        bool used = false;
    };
    const GpuTexture& Synced(const Texture2D& texture);

    ShaderProgram program;
    int screenSize = -1, textureUnit = -1;
    GpuTexture white;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::unordered_map<const Texture2D*, TextureCopy> textures;
};

}  // namespace engine

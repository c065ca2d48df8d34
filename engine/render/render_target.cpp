/*
 * Owns one framebuffer with a colour and a depth-stencil renderbuffer, all named in the
 * constructor but given storage by Resize. Resize must come before Bind, which sets the viewport
 * from the stored size. The copy to the window and the read back use that same size, so they cover
 * the whole picture.
 */
#include "engine/render/render_target.h"

#include <stdexcept>
#include <string>

#include "engine/render/gl.h"

namespace engine {

RenderTarget::RenderTarget() {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colorBuffer);
    glGenRenderbuffers(1, &depthBuffer);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

void RenderTarget::Resize(int newWidth, int newHeight) {
    // A fresh target is 0x0, so asking it for 0x0 returns here instead of throwing.
    if (newWidth == width && newHeight == height) return;
    if (newWidth <= 0 || newHeight <= 0) {
        throw std::invalid_argument("render target: no frame of " + std::to_string(newWidth) + "x" +
                                    std::to_string(newHeight));
    }
    width = newWidth;
    height = newHeight;
    // New storage replaces the old under the same buffer names, and the earlier picture is lost.
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthBuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("render target: " + std::to_string(width) + "x" +
                                 std::to_string(height) + " frame incomplete (status " +
                                 std::to_string(status) + ")");
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void RenderTarget::CopyToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both rectangles are equal, so nothing is scaled; depth and stencil stay behind.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // GL_FRAMEBUFFER sets the read and the draw binding together, so both return to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<Color32> RenderTarget::ReadPixels() const {
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Only the read binding changes, so a target bound for drawing stays bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

}  // namespace engine

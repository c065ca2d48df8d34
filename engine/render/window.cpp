/*
 * Brings up SDL video, a window and a GL context in that order, and takes them down in reverse.
 * The constructor either finishes all three steps or undoes the ones already done and throws
 * through Refused with SDL's own message. The chosen API decides the context version requested,
 * and headless decides the video driver, the window flags and whether the swap interval is
 * touched. Size queries go to SDL on each call, so they follow a resize.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace engine {

namespace {
[[noreturn]] void Refused(const std::string& what) {
    throw std::runtime_error("window: " + what + ": " + SDL_GetError());
}

// Has to run before SDL_CreateWindow, since the window's pixel format is chosen from these
// attributes. The reset first drops whatever an earlier window asked for.
void RequestContext(GraphicsApi api) {
    const bool es = api == GraphicsApi::OpenGLES30;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Desktop drivers hand out the newest context they have unless told it must be forward
    // compatible; macOS refuses a core context without it.
    if (!es) SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
}
}  // namespace

Window::Window(const WindowSettings& settings) : api(settings.api) {
    const bool headless = settings.headless;
    // SDL reads this hint while the video subsystem starts, so it is set before the init call.
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refused("no video");
    RequestContext(api);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!headless) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Refused("no window of " + std::to_string(settings.width) + "x" +
                std::to_string(settings.height));
    }
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        // The destructor will not run after a throw from here, so the window and the subsystem are
        // released in this branch.
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Refused(api == GraphicsApi::OpenGLES30 ? "no OpenGL ES 3.0 context"
                                               : "no OpenGL 3.3 core context");
    }
    // Acts on the current context, which SDL_GL_CreateContext has just set. The result is not
    // checked: a driver that refuses the interval does not stop the start.
    if (!headless) SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
}

Window::~Window() {
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::Width() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return width;
}

int Window::Height() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return height;
}

bool Window::OnScreen() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    // Wrapped in string_view to compare the text; two char pointers would compare addresses.
    return driver != nullptr && std::string_view(driver) != "offscreen" &&
           std::string_view(driver) != "dummy";
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window); }

}  // namespace engine

#pragma once
// Window: the SDL window and the OpenGL or OpenGL ES context the renderer draws with. Headless,
// it is an offscreen surface of SDL's offscreen driver (EGL), so the same renderer still runs.

#include <string>

struct SDL_Window;

namespace engine {

enum class GraphicsApi { OpenGL33, OpenGLES30 };  // desktop core profile, or phones

struct WindowSettings {
    std::string title = "voxisle";
    int width = 1280, height = 720;
    GraphicsApi api = GraphicsApi::OpenGL33;
    bool headless = false;  // no display: an offscreen surface of this size
    bool vsync = true;
};

class Window {
public:
    explicit Window(const WindowSettings& settings);  // throws naming what SDL refused
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GraphicsApi Api() const { return api; }
    // Whether the window is on a screen: SDL falls back to its offscreen driver when no display
    // can be reached, which leaves a window that no one sees.
    bool OnScreen() const;
    int Width() const;   // drawable size in pixels, which a high-density screen makes larger
    int Height() const;  // than the size asked for
    void SwapBuffers();  // shows the frame drawn into the default framebuffer
    SDL_Window* Handle() const { return window; }  // for the input layer's events

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;  // the SDL_GLContext
    GraphicsApi api;
};

}  // namespace engine

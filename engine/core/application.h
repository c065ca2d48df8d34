#pragma once
// Application: asks the frame loop to end after the current frame (the menu's "Quit").

namespace engine {

class Application {
public:
    static void Quit() { quitRequested = true; }
    static bool QuitRequested() { return quitRequested; }
    static void ClearQuit() { quitRequested = false; }  // tests

private:
    static inline bool quitRequested = false;
};

}  // namespace engine

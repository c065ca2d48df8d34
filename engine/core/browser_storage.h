#pragma once
// BrowserStorage: keeps the data folder (saves and preferences) in the browser's own storage
// across page loads: read in once at start, before anything reads the folder, and written back
// after each change. On the desktop the folder is on the disk and every call does nothing.

#include <filesystem>
#include <string>

namespace engine {

class BrowserStorage {
public:
    // Any thread: the folder changed (a preference, a finished save, an imported file); the
    // next WriteBack writes it back.
    static void MarkChanged();
    // Main thread, once: mounts the browser's storage at `folder`, asks for it to be kept
    // (persistent) and starts reading it in. Ready() says when it is in.
    static void Open(const std::filesystem::path& folder);
    static bool Ready();  // read in (or it could not be: the page says why); on the desktop, true
    // Main thread, each frame: starts writing the folder back when it changed since the last
    // write began and none is under way. A refusal (storage full or denied) is shown on the page
    // and logged; what is in the folder stays for this page, and the next change tries again.
    static void WriteBack();
    static bool WritingBack();  // a write-back is under way or waiting for one
};

}  // namespace engine

#pragma once
// DeviceFiles: files that cross between the game's folders and the player's device in the
// browser: a file the player picks lands in a folder of the game, and a file of the game is
// offered as a download. Only the browser has them; on the desktop the folders are the device's
// own and Available() is false.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DeviceFiles {
public:
    static bool Available();  // the browser: Pick and Offer do something

    // Opens the device's file picker for files ending in `extension` (".7z"); call it in answer
    // to a click, since browsers open pickers only then. The chosen file arrives later: see
    // TakePicked. Does nothing when a picked file is still being read.
    static void Pick(const std::filesystem::path& landingFile, const std::string& extension);
    // A picked file once it has been read: its name on the device and where it landed
    // (`landingFile`), or why it could not be read. Each pick is taken once.
    struct Picked {
        std::string name;
        std::filesystem::path file;  // empty when it could not be read
        std::string error;           // why not, for the log
    };
    static std::optional<Picked> TakePicked();

    // Hands `file` to the browser as a download named `name`. A file that cannot be read is
    // logged as an error.
    static void Offer(const std::filesystem::path& file, const std::string& name);
};

}  // namespace engine

/*
 * Moves files between the user's device and Emscripten's file system in a browser build; in other
 * builds the same calls do nothing. Pick opens the browser's file dialog and returns at once. The
 * page later writes the chosen file to the landing path and leaves the outcome in one slot on
 * Module, which the game polls with TakePicked. Offer goes the other way and starts a download.
 */
#include "engine/io/device_files.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)

namespace {

// The page's side: a hidden file input whose chosen file is written into the file system, and
// Module.voxislePicked = {name, file, error} once it is there. (JavaScript: not clang-formatted.)
// clang-format off
EM_JS(void, OpenPicker, (const char* landing, const char* extension), {
    if (Module.voxislePicking) return;
    const file = UTF8ToString(landing);
    const input = document.createElement("input");
    input.type = "file";
    input.accept = UTF8ToString(extension);
    input.style.display = "none";
    const picked = function(name, landed, error) {
        // There is a single slot, so a pick that finishes before the last one was taken replaces
        // it.
        Module.voxislePicked = {name: name, file: landed, error: error};
    };
    input.addEventListener("cancel", function() { input.remove(); });
    input.addEventListener("change", function() {
        const chosen = input.files[0];
        input.remove();
        if (!chosen) return;
        // Set while the chosen file is being read and cleared on success or failure; OpenPicker
        // ignores calls meanwhile. A cancelled dialog never sets it, so the next Pick works.
        Module.voxislePicking = true;
        chosen.arrayBuffer().then(function(bytes) {
            try {
                // Written before the outcome is posted, so a pick that names a landed file has its
                // bytes in place.
                FS.writeFile(file, new Uint8Array(bytes));
                picked(chosen.name, file, "");
            } catch (error) {
                picked(chosen.name, "", String(error));
            }
        }, function(error) {
            picked(chosen.name, "", String(error));
        }).finally(function() { Module.voxislePicking = false; });
    });
    document.body.appendChild(input);
    input.click();
});

// One field of the waiting pick as a malloc'd string, or null when none waits.
EM_JS(char*, PickedField, (const char* field), {
    const picked = Module.voxislePicked;
    if (!picked) return 0;
    const text = String(picked[UTF8ToString(field)]);
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(void, ForgetPicked, (), { Module.voxislePicked = null; });

// Reads the whole file into memory. The link's address is released a minute after the click, since
// the browser may still be fetching from it when click returns.
EM_JS(void, Download, (const char* path, const char* name), {
    const bytes = FS.readFile(UTF8ToString(path));
    const url = URL.createObjectURL(new Blob([bytes], {type: "application/x-7z-compressed"}));
    const link = document.createElement("a");
    link.href = url;
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
});
// clang-format on

std::string TakeField(const char* field) {
    // PickedField allocates with malloc, so the text must go back through free; the returned
    // string is a copy.
    const std::unique_ptr<char, decltype(&std::free)> text(PickedField(field), &std::free);
    return text ? std::string(text.get()) : std::string();
}

}  // namespace

bool DeviceFiles::Available() { return true; }

// The page turns both arguments into its own strings during the call, so they need not outlive it.
void DeviceFiles::Pick(const std::filesystem::path& landingFile, const std::string& extension) {
    OpenPicker(landingFile.c_str(), extension.c_str());
}

std::optional<DeviceFiles::Picked> DeviceFiles::TakePicked() {
    // The name doubles as the test for a waiting pick. A failed one is returned as well, with an
    // empty file and the error text.
    const std::unique_ptr<char, decltype(&std::free)> waiting(PickedField("name"), &std::free);
    if (!waiting) return std::nullopt;
    Picked picked{waiting.get(), TakeField("file"), TakeField("error")};
    // Empties the slot after all three fields are copied, so each outcome is handed out once.
    ForgetPicked();
    return picked;
}

void DeviceFiles::Offer(const std::filesystem::path& file, const std::string& name) {
    Download(file.c_str(), name.c_str());
}

#else

bool DeviceFiles::Available() { return false; }
void DeviceFiles::Pick(const std::filesystem::path&, const std::string&) {}
// Polling is harmless here: it reports that nothing waits.
std::optional<DeviceFiles::Picked> DeviceFiles::TakePicked() { return std::nullopt; }
void DeviceFiles::Offer(const std::filesystem::path&, const std::string&) {}

#endif

}  // namespace engine

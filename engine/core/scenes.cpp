/*
 * Keeps a list of named build functions, shared by successive runtimes, and switches the current
 * Runtime between them. A scene's index is its position in that list and holds until the registry
 * is cleared. Loading clears out the old scene before building the new one; during a frame the
 * request can instead be stored for the runtime to carry out after its deferred destroys.
 */
#include "engine/core/scenes.h"

#include <stdexcept>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct Scene {
    std::string name;
    std::function<void()> build;
};

std::vector<Scene> registry;

int CheckedIndex(std::string_view name) {
    const int index = Scenes::IndexOf(name);
    if (index < 0) throw std::out_of_range("unknown scene '" + std::string(name) + "'");
    return index;
}

void CheckIndex(int index) {
    if (index < 0 || index >= Scenes::Count()) {
        throw std::out_of_range("scene index " + std::to_string(index) + " is out of range (" +
                                std::to_string(Scenes::Count()) + " registered)");
    }
}

Runtime& LiveRuntime() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) throw std::logic_error("loading a scene needs a live Runtime");
    return *runtime;
}

}  // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
    // Lookup returns the first match, so a second scene of the same name could not be reached by
    // name.
    if (IndexOf(name) >= 0)
        throw std::invalid_argument("scene '" + name + "' is already registered");
    registry.push_back({std::move(name), std::move(build)});
}

int Scenes::Count() { return static_cast<int>(registry.size()); }

int Scenes::IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < registry.size(); ++i) {
        if (registry[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The active index lives in the runtime and can outlast the registry: index 2 after ClearRegistry
// fails the Count() test and gives the empty name. The reference may dangle once scenes are
// registered or cleared.
const std::string& Scenes::ActiveName() {
    static const std::string none;
    const int index = ActiveIndex();
    return index >= 0 && index < Count() ? registry[static_cast<std::size_t>(index)].name : none;
}

int Scenes::ActiveIndex() {
    const Runtime* runtime = Runtime::Current();
    return runtime ? runtime->activeScene : -1;
}

void Scenes::Load(std::string_view name) { Load(CheckedIndex(name)); }

void Scenes::Load(int index) {
    CheckIndex(index);
    Runtime& runtime = LiveRuntime();
    // A copy: the build function may register or clear scenes.
    const std::function<void()> build = registry[static_cast<std::size_t>(index)].build;
    runtime.DestroyUnkeptRoots();
    // Set between the two steps, so OnDestroy hooks still see the old scene as active and the
    // build function sees the new one.
    runtime.activeScene = index;
    if (build) build();
}

void Scenes::LoadAtEndOfFrame(std::string_view name) { LoadAtEndOfFrame(CheckedIndex(name)); }

void Scenes::LoadAtEndOfFrame(int index) {
    CheckIndex(index);
    Runtime& runtime = LiveRuntime();
    if (runtime.InFrame()) {
        // The last request wins: asking for 1 and then 3 in one frame loads only 3.
        runtime.pendingScene = index;
    } else {
        Load(index);
    }
}

void Scenes::ClearRegistry() { registry.clear(); }

}  // namespace engine

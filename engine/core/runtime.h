#pragma once
// The runtime owns the scene (every scene object and its components) and runs the frame loop
// that calls the components' hooks. The app creates one and drives RunFrame; so does each test.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class SceneObject;

class Runtime {
public:
    Runtime();   // becomes Current(); throws std::logic_error if another runtime is live
    ~Runtime();  // destroys every object (OnHidden, OnGone) and clears Current()
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();  // the live runtime, or nullptr

    // One frame given dt real seconds, in this order: pending OnStart calls; fixed steps (one
    // per FIXED_DELTA of scaled time accumulated); OnFrame; routine resumption; OnLateFrame;
    // OnGuiPass; the render callback; then deferred destroys and a deferred scene load. Each phase
    // visits components in creation order. Throws std::invalid_argument for a negative or
    // non-finite dt and std::logic_error when called from inside a frame.
    void RunFrame(float dt);
    void SetRenderCallback(std::function<void()> render) { renderCallback = std::move(render); }
    // The GUI decides how many GUI passes a frame has (one per event it handles, then the
    // drawing): the driver calls `pass` once for each, and each call runs every OnGuiPass hook.
    // Without a driver a frame has one pass.
    using GuiPassDriver = std::function<void(const std::function<void()>& pass)>;
    void SetGuiPassDriver(GuiPassDriver driver) { guiPassDriver = std::move(driver); }
    bool InFrame() const { return inFrame; }  // a RunFrame call is under way

private:
    friend class SceneObject;
    friend class Component;
    friend class Scenes;
    friend void Destroy(SceneObject* obj);
    friend void DestroyNow(SceneObject* obj);
    using Hook = void (Component::*)();

    SceneObject* CreateObject(std::string name);
    void Register(Component& component);
    bool Contains(const Component* component) const;  // still alive (linear: for error reports)
    void QueueDestroy(SceneObject& obj);
    void DestroyTree(SceneObject& root);
    void CollectForDestroy(SceneObject& obj, std::vector<SceneObject*>& doomed);
    void Free(SceneObject& obj);
    void DestroyUnkeptRoots();  // the old scene, when another loads

    void StartPending();
    void CallRunning(Hook hook, const char* hookName);
    void ResumeRoutines();
    void EndFrame();
    void CompactIfIdle(bool always);

    std::vector<std::unique_ptr<SceneObject>> objects;  // creation order; null where destroyed
    std::vector<Component*> components;                 // creation order; null where destroyed
    std::vector<SceneObject*> pendingDestroys;          // in the order Destroy was called
    std::function<void()> renderCallback;
    GuiPassDriver guiPassDriver;
    double fixedAccumulator = 0;  // scaled seconds not yet spent on fixed steps
    std::size_t deadObjects = 0;
    std::size_t deadComponents = 0;
    int iterating = 0;  // loops over the lists under way; compaction waits for them to finish
    int activeScene = -1;
    int pendingScene = -1;
    bool inFrame = false;
    bool shuttingDown = false;
};

}  // namespace engine

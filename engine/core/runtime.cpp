#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"

namespace engine {
namespace {

Runtime* current = nullptr;

// Float deltas summed in double drift by far less than this; it keeps 50 frames of 0.02 s at
// exactly 50 fixed steps.
constexpr double FIXED_STEP_TOLERANCE = 1e-6;

// Marks a loop over the runtime's lists, so that destroying inside it only clears slots.
class IterationScope {
public:
    explicit IterationScope(int& counter) : depth(counter) { ++depth; }
    ~IterationScope() { --depth; }
    IterationScope(const IterationScope&) = delete;
    IterationScope& operator=(const IterationScope&) = delete;

private:
    int& depth;
};

}  // namespace

Runtime::Runtime() {
    if (current) throw std::logic_error("a Runtime is already live");
    current = this;
    Time::Reset();
}

Runtime::~Runtime() {
    shuttingDown = true;
    {
        IterationScope scope(iterating);
        // Hooks may reparent objects while others go, so sweep until nothing is left.
        while (deadObjects < objects.size()) {
            for (std::size_t i = 0; i < objects.size(); ++i) {
                SceneObject* obj = objects[i].get();
                if (obj && !obj->transform.parent) DestroyTree(*obj);
            }
        }
    }
    current = nullptr;
}

Runtime* Runtime::Current() { return current; }

void Runtime::RunFrame(float dt) {
    if (inFrame) throw std::logic_error("RunFrame called from inside a frame");
    if (!std::isfinite(dt) || dt < 0) {
        throw std::invalid_argument("frame delta must be finite and >= 0, got " +
                                    std::to_string(dt));
    }
    inFrame = true;
    struct FrameScope {
        bool& flag;
        ~FrameScope() { flag = false; }
    } frameScope{inFrame};

    Time::BeginFrame(dt);
    StartPending();
    fixedAccumulator += Time::Delta();
    while (fixedAccumulator + FIXED_STEP_TOLERANCE >= Time::FIXED_DELTA) {
        fixedAccumulator -= Time::FIXED_DELTA;
        Time::BeginFixedStep();
        CallRunning(&Component::OnFixedStep, "OnFixedStep");
    }
    Time::EndFixedSteps();
    CallRunning(&Component::OnFrame, "OnFrame");
    ResumeRoutines();
    CallRunning(&Component::OnLateFrame, "OnLateFrame");
    if (guiPassDriver) {
        guiPassDriver([this] { CallRunning(&Component::OnGuiPass, "OnGuiPass"); });
    } else {
        CallRunning(&Component::OnGuiPass, "OnGuiPass");
    }
    if (renderCallback) renderCallback();
    EndFrame();
}

SceneObject* Runtime::CreateObject(std::string name) {
    if (shuttingDown)
        throw std::logic_error("cannot create '" + name + "': the runtime is shutting down");
    objects.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    objects.back()->runtimeIndex = objects.size() - 1;
    return objects.back().get();
}

void Runtime::Register(Component& component) {
    component.runtimeIndex = components.size();
    components.push_back(&component);
}

bool Runtime::Contains(const Component* component) const {
    return std::find(components.begin(), components.end(), component) != components.end();
}

// Components that have not started, in creation order; ones added meanwhile wait a frame.
void Runtime::StartPending() {
    IterationScope scope(iterating);
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (!component || component->started || !component->live || component->object->Doomed()) {
            continue;
        }
        component->started = true;
        component->Invoke(&Component::OnStart, "OnStart");
    }
}

void Runtime::CallRunning(Hook hook, const char* hookName) {
    IterationScope scope(iterating);
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (component && component->Running()) component->Invoke(hook, hookName);
    }
}

void Runtime::ResumeRoutines() {
    IterationScope scope(iterating);
    const int frame = Time::FrameCount();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (!component || component->object->Doomed()) continue;
        // A routine may destroy its own component, so recheck the slot before each step.
        for (std::size_t r = 0; components[i] == component && r < component->routines.size(); ++r) {
            std::shared_ptr<RoutineState> state = component->routines[r];
            RoutineRunner::ResumeIfDue(*state, frame);
        }
        if (components[i] == component) {
            std::erase_if(component->routines,
                          [](const auto& state) { return RoutineRunner::Ended(*state); });
        }
    }
}

void Runtime::EndFrame() {
    while (!pendingDestroys.empty()) DestroyTree(*pendingDestroys.front());
    if (pendingScene >= 0) Scenes::Load(std::exchange(pendingScene, -1));
    CompactIfIdle(true);
}

void Runtime::QueueDestroy(SceneObject& obj) {
    if (obj.destroyPending || obj.destroying) return;
    obj.destroyPending = true;
    pendingDestroys.push_back(&obj);
}

void Runtime::DestroyTree(SceneObject& root) {
    if (root.destroying) return;
    std::vector<SceneObject*> doomed;
    CollectForDestroy(root, doomed);
    for (SceneObject* obj : doomed) {
        // The last added goes first: a component may use those added before it until its own
        // OnGone (a builder reading the map's catalogue), never those added after it. Hooks
        // may add components to an object on its way out; they go too, newest first.
        std::vector<const Component*> gone;
        for (;;) {
            Component* next = nullptr;
            for (auto it = obj->components.rbegin(); it != obj->components.rend(); ++it) {
                if (std::find(gone.begin(), gone.end(), it->get()) == gone.end()) {
                    next = it->get();
                    break;
                }
            }
            if (next == nullptr) break;
            gone.push_back(next);
            next->RefreshLive();
            next->StopRoutines();
            next->Invoke(&Component::OnGone, "OnGone");
            components[next->runtimeIndex] = nullptr;
            ++deadComponents;
        }
    }
    // Children first, so each object still has its parent to detach from.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) Free(**it);
    CompactIfIdle(false);
}

void Runtime::Free(SceneObject& obj) {
    obj.transform.DetachFromParent();
    // Only objects parented here by the hooks above are left; they become roots.
    while (!obj.transform.children.empty()) {
        Transform* child = obj.transform.children.back();
        obj.transform.children.pop_back();
        child->parent = nullptr;
        child->object.RefreshShown();
    }
    objects[obj.runtimeIndex].reset();
    ++deadObjects;
}

void Runtime::DestroyUnkeptRoots() {
    IterationScope scope(iterating);
    const std::size_t count = objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject* obj = objects[i].get();
        if (obj && !obj->transform.parent && !obj->keptAcrossSceneChange) DestroyTree(*obj);
    }
}

// Drops the slots of destroyed entries, at the end of each frame or once most are dead.
void Runtime::CompactIfIdle(bool always) {
    if (iterating > 0) return;
    if (deadComponents > 0 && (always || deadComponents * 2 > components.size())) {
        std::erase(components, nullptr);
        for (std::size_t i = 0; i < components.size(); ++i) components[i]->runtimeIndex = i;
        deadComponents = 0;
    }
    if (deadObjects > 0 && (always || deadObjects * 2 > objects.size())) {
        std::erase(objects, nullptr);
        for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->runtimeIndex = i;
        deadObjects = 0;
    }
}

// Pre-order; objects already being destroyed belong to an outer destroy and are left to it.
void Runtime::CollectForDestroy(SceneObject& obj, std::vector<SceneObject*>& doomed) {
    if (obj.destroying) return;
    obj.destroying = true;
    if (obj.destroyPending) std::erase(pendingDestroys, &obj);
    doomed.push_back(&obj);
    for (Transform* child : obj.transform.children) CollectForDestroy(child->object, doomed);
}

void Destroy(SceneObject* obj) {
    if (!obj) return;
    if (obj->runtime.inFrame) {
        obj->runtime.QueueDestroy(*obj);
    } else {
        obj->runtime.DestroyTree(*obj);
    }
}

void DestroyNow(SceneObject* obj) {
    if (obj) obj->runtime.DestroyTree(*obj);
}

}  // namespace engine

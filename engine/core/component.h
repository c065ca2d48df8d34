#pragma once
// A component gives a scene object behaviour: the runtime calls its hooks, and it owns the
// routines it starts. Derive from it (default-constructible) and add it with Attach<T>().

#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class SceneObject;
class Transform;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);  // OnShown/OnHidden follow while the object is shown
    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;

    // Runs the routine at once up to its first suspension. Routines keep running while the
    // component is disabled; destroying it, StopRoutines or hiding its object stops
    // them. Refused (with a warning, and an ended handle) on a hidden or dying object.
    RoutineHandle RunRoutine(Routine routine);
    void StopRoutines();

protected:
    // The hooks, in the order of a component's life. Per-frame hooks reach a component only
    // after its OnStart, while it is enabled and its object is shown.
    virtual void OnWake() {}       // inside Attach, first
    virtual void OnShown() {}      // on becoming enabled and shown in the tree
    virtual void OnStart() {}      // at the start of its first frame enabled and shown
    virtual void OnFixedStep() {}  // per fixed step; Time::Delta() is the fixed delta
    virtual void OnFrame() {}      // once per frame
    virtual void OnLateFrame() {}  // once per frame, after OnFrame and the routines
    virtual void OnGuiPass() {}    // once per GUI pass
    virtual void OnHidden() {}     // on ceasing to be enabled and shown (also before OnGone)
    // Last, when its object is destroyed: the object's components added after this one are
    // gone already, those added before it are still there.
    virtual void OnGone() {}

private:
    friend class SceneObject;
    friend class Runtime;
    friend struct Routine::promise_type;
    using Hook = void (Component::*)();

    // A hook that throws is logged with the object's name; the frame goes on.
    void Invoke(Hook hook, const char* hookName);
    void RefreshLive();    // calls OnShown/OnHidden when enabled-and-shown changes
    bool Running() const;  // gets the per-frame hooks
    // Logs what escaped a hook or routine; `component` is nullptr when it is gone.
    static void ReportFailure(const Component* component, std::string_view what,
                              std::exception_ptr error);

    SceneObject* object = nullptr;
    std::vector<std::shared_ptr<RoutineState>> routines;  // in start order
    std::size_t runtimeIndex = 0;                         // its slot in the runtime's list
    bool enabled = true;
    bool awake = false;    // OnWake has returned
    bool live = false;     // OnShown called and OnHidden not since
    bool started = false;  // OnStart called
};

}  // namespace engine

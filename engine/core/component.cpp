/*
 * Drives a component's hooks and owns its routines. Changes in visibility pass through
 * RefreshLive, which compares the wanted state with the last one announced and sends the matching
 * hook through Invoke. Invoke catches whatever the hook throws and hands it to ReportFailure, so
 * the caller carries on.
 */
#include "engine/core/component.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace engine {

Component::~Component() { StopRoutines(); }

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before the component has an object, only the flag is recorded.
    if (object) RefreshLive();
}

Transform& Component::GetTransform() const { return object->GetTransform(); }

RoutineHandle Component::RunRoutine(Routine routine) {
    if (!object->IsShownInTree() || object->destroying) {
        Log::Warning("'" + object->Name() + "': RunRoutine refused, the object is " +
                     (object->destroying ? "being destroyed" : "hidden"));
        return {};
    }
    std::shared_ptr<RoutineState> state = RoutineRunner::Adopt(*this, std::move(routine));
    // Listed before its first run, so a StopRoutines call made by the routine itself finds it.
    // After Resume only the local pointer is used, not the component.
    routines.push_back(state);
    RoutineRunner::Resume(*state);
    return RoutineHandle(std::move(state));
}

void Component::StopRoutines() {
    // Freeing a frame runs the destructors of its locals, which may start routines here.
    std::vector<std::shared_ptr<RoutineState>> stopping = std::move(routines);
    routines.clear();
    for (const auto& state : stopping) RoutineRunner::Stop(*state);
}

void Component::Invoke(Hook hook, const char* hookName) {
    try {
        (this->*hook)();
    } catch (...) {
        // The hook may have destroyed its own object, and with it this component.
        const Runtime* runtime = Runtime::Current();
        ReportFailure(runtime && runtime->Contains(this) ? this : nullptr, hookName,
                      std::current_exception());
    }
}

void Component::RefreshLive() {
    const bool shouldLive = awake && enabled && object->IsShownInTree() && !object->destroying;
    if (shouldLive == live) return;
    // Set before the hook runs: if OnShown disables the component, the nested call sees live as
    // true and sends OnHidden. Nothing after the hook touches members, as it may have destroyed
    // this component.
    live = shouldLive;
    if (live) {
        Invoke(&Component::OnShown, "OnShown");
    } else {
        Invoke(&Component::OnHidden, "OnHidden");
    }
}

bool Component::Running() const { return started && live && !object->Doomed(); }

void Component::ReportFailure(const Component* component, std::string_view what,
                              std::exception_ptr error) {
    std::string reason;
    try {
        // Rethrowing is how the stored exception's type, and so its message, is recovered.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
        reason = "an exception that is not a std::exception";
    }
    const std::string where =
        component ? "'" + component->object->Name() + "'" : "a destroyed object";
    Log::Error(std::string(what) + " on " + where + " failed: " + reason);
}

}  // namespace engine

/*
 * Creates scene objects in the live runtime, attaches components, passes visibility down the tree
 * and runs the searches. Each object caches in shownInTree whether it and its ancestors are shown;
 * Show refreshes that cache from the object downwards. The scene-wide searches read it while
 * walking the runtime's lists, where destroyed entries leave null slots.
 */
#include "engine/core/scene_object.h"

#include <stdexcept>

#include "engine/core/runtime.h"

namespace engine {

SceneObject* SceneObject::Create(std::string objectName) {
    Runtime* runtime = Runtime::Current();
    if (!runtime) throw std::logic_error("cannot create '" + objectName + "': no Runtime is live");
    return runtime->CreateObject(std::move(objectName));
}

SceneObject::SceneObject(Runtime& owner, std::string objectName)
    : runtime(owner), name(std::move(objectName)), transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::Show(bool value) {
    shown = value;
    RefreshShown();
}

void SceneObject::RefreshShown() {
    const Transform* parent = transform.Parent();
    const bool shouldBeShown = shown && (!parent || parent->Object().shownInTree);
    // No change here means none below, so the walk stops: showing a child of a hidden parent sets
    // shown but fires no hooks.
    if (shouldBeShown == shownInTree) return;
    shownInTree = shouldBeShown;
    // Indexed, and rechecking the flag: hooks may add components or flip it back.
    for (std::size_t k = 0; k < components.size(); ++k) {
        Component& component = *components[k];
        component.RefreshLive();
        if (!shownInTree) component.StopRoutines();
    }
    // Runs after shownInTree is updated, since each child reads its parent's flag.
    for (std::size_t k = 0; k < transform.Children().size(); ++k) {
        transform.Children()[k]->Object().RefreshShown();
    }
}

bool SceneObject::Doomed() const {
    // Destroy marks only the object it was given, so a descendant learns of it by walking up.
    for (const Transform* t = &transform; t; t = t->Parent()) {
        if (t->Object().destroyPending || t->Object().destroying) return true;
    }
    return false;
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.object = this;
    // Owned and registered before OnWake, so the hook can already find it; the reference survives
    // growth of the vector, which holds pointers.
    components.push_back(std::move(component));
    runtime.Register(added);
    added.Invoke(&Component::OnWake, "OnWake");
    added.awake = true;
    added.RefreshLive();
}

Component* SceneObject::FirstInChildren(Match match) const {
    // Own components come before any child's; hidden and doomed objects are searched too, unlike
    // in FirstInScene.
    for (const auto& component : components) {
        if (match(*component)) return component.get();
    }
    for (const Transform* child : transform.Children()) {
        if (Component* found = child->Object().FirstInChildren(match)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindByTag(std::string_view wanted) {
    const Runtime* runtime = Runtime::Current();
    if (!runtime) return nullptr;
    for (const auto& obj : runtime->objects) {
        if (obj && obj->tag == wanted && obj->shownInTree && !obj->Doomed()) return obj.get();
    }
    return nullptr;
}

Component* SceneObject::FirstInScene(Match match) {
    const Runtime* runtime = Runtime::Current();
    if (!runtime) return nullptr;
    for (Component* component : runtime->components) {
        if (component && component->object->shownInTree && !component->object->Doomed() &&
            match(*component)) {
            return component;
        }
    }
    return nullptr;
}

void KeepBetweenScenes(SceneObject* obj) {
    // Only roots are checked for this flag on a scene change; a flagged child still goes with its
    // parent.
    if (obj) obj->keptAcrossSceneChange = true;
}

}  // namespace engine

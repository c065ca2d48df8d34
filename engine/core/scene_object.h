#pragma once
// A scene object: a name, a tag, a shown flag, a Transform and the components that give it
// behaviour. Objects are created in, and owned by, the current Runtime's scene.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Runtime;

class SceneObject {
public:
    // A new shown root object in the current runtime's scene, which owns it. Throws
    // std::logic_error without a runtime, or while the runtime shuts down.
    static SceneObject* Create(std::string objectName);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    bool IsShown() const { return shown; }
    bool IsShownInTree() const { return shownInTree; }  // it and all its ancestors
    // Components follow with OnShown/OnHidden, down the tree; hiding stops their
    // routines.
    void Show(bool value);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    // Constructs T, calls its OnWake, then its OnShown if this is shown in the tree.
    // Its OnStart comes at the start of the next frame.
    template <class T>
    T* Attach();
    template <class T>
    T* Find() const;  // the first component that is a T, or nullptr
    template <class T>
    T* FindInTree() const;  // this object, then its descendants depth first
    template <class T>
    std::vector<T*> ComponentsOf() const;  // every component that is a T, in the order added

    // The first shown object with that tag in creation order (ignoring ones being destroyed).
    static SceneObject* FindByTag(std::string_view wanted);
    template <class T>
    static T* FindFirst();  // the first T on a shown object, in creation order

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend void Destroy(SceneObject* obj);
    friend void DestroyNow(SceneObject* obj);
    friend void KeepBetweenScenes(SceneObject* obj);
    using Match = bool (*)(const Component&);

    SceneObject(Runtime& owner, std::string objectName);
    void Adopt(std::unique_ptr<Component> component);
    void RefreshShown();  // recomputes IsShownInTree here and below
    bool Doomed() const;  // it or an ancestor awaits destruction or is being destroyed
    Component* FirstInChildren(Match match) const;
    static Component* FirstInScene(Match match);
    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    Runtime& runtime;
    std::string name;
    std::string tag;
    Transform transform;
    std::vector<std::unique_ptr<Component>> components;  // in the order added
    std::size_t runtimeIndex = 0;                        // its slot in the runtime's list
    bool shown = true;
    bool shownInTree = true;
    bool keptAcrossSceneChange = false;
    bool destroyPending = false;  // Destroy was called; it goes at the end of the frame
    bool destroying = false;      // its OnHidden/OnGone hooks are under way
};

void Destroy(
    SceneObject* obj);  // at the end of the current frame (at once outside a frame); children too
// Now: OnHidden (if it was enabled and shown) then OnGone for every component of obj and
// its descendants (an object's newest component first), then they are detached and freed. Safe
// inside hooks and frame phases.
void DestroyNow(SceneObject* obj);
void KeepBetweenScenes(SceneObject* obj);  // a root object Scenes::Load does not destroy

template <class T>
T* SceneObject::Attach() {
    static_assert(std::is_base_of_v<Component, T>, "Attach needs a Component");
    auto component = std::make_unique<T>();
    T* added = component.get();
    Adopt(std::move(component));
    return added;
}

template <class T>
T* SceneObject::Find() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::ComponentsOf() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* SceneObject::FindInTree() const {
    return dynamic_cast<T*>(FirstInChildren(&Is<T>));
}

template <class T>
T* SceneObject::FindFirst() {
    return dynamic_cast<T*>(FirstInScene(&Is<T>));
}

}  // namespace engine

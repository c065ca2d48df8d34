#pragma once
// LiveComponent<T>: a component whose kind keeps the list of its live members (enabled on shown
// objects) in the order they became live, for the systems that walk them every frame (the
// renderer's cameras, mesh drawers and lines). T derives from LiveComponent<T>.

#include <algorithm>
#include <vector>

#include "engine/core/component.h"

namespace engine {

template <class T>
class LiveComponent : public Component {
public:
    static const std::vector<T*>& Live() { return Members(); }  // in the order they became live

protected:
    void OnShown() override { Members().push_back(static_cast<T*>(this)); }
    void OnHidden() override { std::erase(Members(), static_cast<T*>(this)); }

private:
    static std::vector<T*>& Members() {
        static std::vector<T*> members;
        return members;
    }
};

}  // namespace engine

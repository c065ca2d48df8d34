#pragma once
// Shared by the engine core suites: a component that writes every hook it receives to a journal,
// and a fixture that gives each test a fresh runtime and an empty journal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace coretest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Journals "<object>:<hook>"; the optional actions run inside the hook of the same name.
class Recorder : public engine::Component {
public:
    std::function<void(Recorder&)> onFrame;
    std::function<void(Recorder&)> onGone;

    void Note(std::string_view what) {
        Journal().push_back(Object().Name() + ":" + std::string(what));
    }

protected:
    void OnWake() override { Note("OnWake"); }
    void OnShown() override { Note("OnShown"); }
    void OnStart() override { Note("OnStart"); }
    void OnFixedStep() override { Note("OnFixedStep"); }
    void OnFrame() override {
        Note("OnFrame");
        if (onFrame) onFrame(*this);
    }
    void OnLateFrame() override { Note("OnLateFrame"); }
    void OnGuiPass() override { Note("OnGuiPass"); }
    void OnHidden() override { Note("OnHidden"); }
    void OnGone() override {
        Note("OnGone");
        if (onGone) onGone(*this);
    }
};

// A recorder on a new root object.
inline Recorder* Spawn(const std::string& name) {
    return engine::SceneObject::Create(name)->Attach<Recorder>();
}

class CoreTest : public ::testing::Test {
protected:
    CoreTest() { Journal().clear(); }
    std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

    engine::Runtime runtime;
};

}  // namespace coretest

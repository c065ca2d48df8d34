/*
 * Checks when coroutines run by a component start, resume, end and are freed. Small coroutines
 * write to the shared journal, mostly with the frame number in front, and each test drives the
 * runtime frame by frame and compares the lines. Frame 0 is the time before the first RunFrame, so
 * a line starting with 0 was written during setup. The later tests cover what stops a routine, and
 * how an exception passes from a child to the parent awaiting it.
 */
#include "engine/core/routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "recording_component.h"

namespace coretest {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::SceneObject;
using engine::Time;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Journals "<frame> <what>", so each line shows when a routine got there.
class Host : public engine::Component {
public:
    void Note(const std::string& what) {
        Journal().push_back(std::to_string(Time::FrameCount()) + " " + what);
    }
};

Host* NewHost(const std::string& name) { return SceneObject::Create(name)->Attach<Host>(); }

// Journals when the coroutine frame holding it is freed.
struct FrameSentinel {
    FrameSentinel() = default;
    // Copying is deleted so that one coroutine frame can write no more than one line when it is
    // freed.
    FrameSentinel(const FrameSentinel&) = delete;
    FrameSentinel& operator=(const FrameSentinel&) = delete;
    // Writes to the journal directly, without a Host, because the component may already be gone
    // when the frame is freed.
    ~FrameSentinel() { Journal().push_back("frame freed"); }
};

// Has no end of its own, so it runs until something outside stops it. The sentinel is built only
// once the body starts; a routine that is freed before its first step therefore writes neither
// "tick" nor "frame freed".
Routine Ticking(Host& host) {
    FrameSentinel sentinel;
    for (;;) {
        host.Note("tick");
        co_await NextFrame{};
    }
}

Routine WaitingChild(Host& host) {
    host.Note("child runs");
    co_await NextFrame{};
    host.Note("child ends");
}

Routine InstantChild(Host& host) {
    host.Note("child runs");
    co_return;
}

// The child runs on childHost, which may sit on another object than host, so the two can be
// stopped separately. The function is taken by value because a coroutine keeps its parameters in
// its frame, while the two hosts are references and must live as long as the routine uses them.
Routine Parent(Host& host, Host& childHost, std::function<Routine(Host&)> child) {
    host.Note("parent runs");
    co_await childHost.RunRoutine(child(childHost));
    host.Note("parent resumes");
    co_await NextFrame{};
    host.Note("parent ends");
}

using RoutineTest = CoreTest;

// RunRoutine runs the body up to its first wait before it returns, so both "runs" lines carry
// frame 0. In frame 1 the child ends and the parent goes on in that same frame, and its own
// NextFrame then holds it until frame 2.
TEST_F(RoutineTest, ChildRunsAtOnceAndItsEndResumesTheParent) {
    Host* host = NewHost("host");
    engine::RoutineHandle parent = host->RunRoutine(Parent(*host, *host, WaitingChild));
    EXPECT_THAT(TakeJournal(), ElementsAre("0 parent runs", "0 child runs"));
    EXPECT_TRUE(parent.IsRunning());
    runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(), ElementsAre("1 child ends", "1 parent resumes"));
    runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(), ElementsAre("2 parent ends"));
    EXPECT_FALSE(parent.IsRunning());
}

TEST_F(RoutineTest, ChildThatNeverSuspendsLetsTheParentGoOnAtOnce) {
    Host* host = NewHost("host");
    host->RunRoutine(Parent(*host, *host, InstantChild));
    EXPECT_THAT(TakeJournal(), ElementsAre("0 parent runs", "0 child runs", "0 parent resumes"));
}

// Adds a third level: this waits for Parent, which in turn waits for WaitingChild.
Routine Outer(Host& host) {
    co_await host.RunRoutine(Parent(host, host, WaitingChild));
    host.Note("outer resumes");
}

TEST_F(RoutineTest, EndingCascadesUpANestedChainWithinOneResumption) {
    Host* host = NewHost("host");
    host->RunRoutine(Outer(*host));
    // Drops the frame 0 lines, which an earlier test already checks.
    TakeJournal();
    runtime.RunFrame(Time::FIXED_DELTA);
    runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(), ElementsAre("1 child ends", "1 parent resumes", "2 parent ends",
                                           "2 outer resumes"));
}

// A child belongs to the component that runs it, not to the routine awaiting it. With the parent's
// object gone the child still ends in frame 1, and no "parent resumes" follows.
TEST_F(RoutineTest, ChildOnAnotherObjectOutlivesItsDestroyedParent) {
    Host* host = NewHost("host");
    Host* other = NewHost("other");
    host->RunRoutine(Parent(*host, *other, WaitingChild));
    engine::DestroyNow(&host->Object());
    runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(), ElementsAre("0 parent runs", "0 child runs", "1 child ends"));
}

// The child never writes "child ends", yet its parent must not wait forever. The line reads "1
// parent resumes" and not "0", so the parent goes on in the next frame and not inside DestroyNow.
TEST_F(RoutineTest, ParentOfAStoppedChildResumesNextFrame) {
    Host* host = NewHost("host");
    Host* other = NewHost("other");
    host->RunRoutine(Parent(*host, *other, WaitingChild));
    engine::DestroyNow(&other->Object());
    runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(), ElementsAre("0 parent runs", "0 child runs", "1 parent resumes"));
}

// Starts Ticking in the hook named `startIn`, the first time that hook runs.
class Starter : public Host {
public:
    // Shared by all instances and set before Attach, because OnWake already runs inside Attach and
    // has to see it.
    static inline std::string startIn;

protected:
    void OnWake() override { StartIn("OnWake"); }
    void OnStart() override { StartIn("OnStart"); }
    void OnFixedStep() override { StartIn("OnFixedStep"); }
    void OnFrame() override { StartIn("OnFrame"); }
    void OnLateFrame() override { StartIn("OnLateFrame"); }
    void OnGuiPass() override { StartIn("OnGuiPass"); }

private:
    void StartIn(std::string_view hook) {
        // Most of these hooks run again in each frame, so without begun a second Ticking would
        // start in frame 2 and double the ticks.
        if (hook != startIn || begun) return;
        begun = true;
        RunRoutine(Ticking(*this));
    }
    bool begun = false;
};

class NextFrameTest : public CoreTest, public ::testing::WithParamInterface<const char*> {};

// A routine started in OnFixedStep or OnFrame begins before the routine phase of that same frame,
// so resuming it there would write "1 tick" twice. Three frames give three ticks; OnWake adds "0
// tick" because it runs before the first frame.
TEST_P(NextFrameTest, WaitResumesInTheNextFrameNeverTheCurrentOne) {
    Starter::startIn = GetParam();
    SceneObject::Create("starter")->Attach<Starter>();
    for (int i = 0; i < 3; ++i) runtime.RunFrame(Time::FIXED_DELTA);
    std::vector<std::string> expected = {"1 tick", "2 tick", "3 tick"};
    if (Starter::startIn == "OnWake") expected.insert(expected.begin(), "0 tick");
    EXPECT_EQ(TakeJournal(), expected);
}

INSTANTIATE_TEST_SUITE_P(Hooks, NextFrameTest,
                         ::testing::Values("OnWake", "OnStart", "OnFixedStep", "OnFrame",
                                           "OnLateFrame", "OnGuiPass"));

struct StopCase {
    const char* name;
    std::function<void(Host&)> act;  // inside OnFrame of frame 2, before the routine phase
    bool keepsTicking;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopTest : public CoreTest, public ::testing::WithParamInterface<StopCase> {};

// The action runs in frame 2 ahead of the routine phase, so a routine that is stopped has "1 tick"
// as its last tick. This holds for Destroy too, although the object itself stays until the end of
// the frame. Disabling the component is the one case where the ticks go on.
TEST_P(StopTest, RoutineEndsOnlyWithItsComponentOrObjectActivity) {
    Host* host = NewHost("host");
    host->RunRoutine(Ticking(*host));
    Recorder* trigger = Spawn("trigger");
    trigger->onFrame = [host, act = GetParam().act](Recorder&) {
        if (Time::FrameCount() == 2) act(*host);
    };
    for (int i = 0; i < 4; ++i) runtime.RunFrame(Time::FIXED_DELTA);

    std::vector<std::string> ticks;
    for (const std::string& line : TakeJournal()) {
        // The trigger is a Recorder and journals its own hooks as "trigger:...", which have to be
        // left out before the ticks are compared.
        if (line.find("trigger:") == std::string::npos) ticks.push_back(line);
    }
    if (GetParam().keepsTicking) {
        EXPECT_THAT(ticks, ElementsAre("0 tick", "1 tick", "2 tick", "3 tick", "4 tick"));
    } else {
        EXPECT_THAT(ticks, ElementsAre("0 tick", "1 tick", "frame freed"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, StopTest,
    ::testing::Values(StopCase{"DestroyNow", [](Host& h) { engine::DestroyNow(&h.Object()); },
                               false},
                      StopCase{"Destroy", [](Host& h) { engine::Destroy(&h.Object()); }, false},
                      StopCase{"StopRoutines", [](Host& h) { h.StopRoutines(); }, false},
                      StopCase{"Deactivate",
                               [](Host& h) {
                                   // Hiding ends the routine for good: showing the object again
                                   // within the same frame does not bring it back.
                                   h.Object().Show(false);
                                   h.Object().Show(true);
                               },
                               false},
                      StopCase{"Disable", [](Host& h) { h.SetEnabled(false); }, true}),
    [](const ::testing::TestParamInfo<StopCase>& test) { return std::string(test.param.name); });

Routine DestroyOwnObject(Host& host) {
    FrameSentinel sentinel;
    co_await NextFrame{};
    engine::DestroyNow(&host.Object());
    // The host reference is dead from here on, so the journal is written directly and not through
    // host.Note.
    Journal().push_back("after destroy");
    co_await NextFrame{};
    Journal().push_back("resumed after destroy");
}

// The frame cannot be freed while its own code is running, so DestroyNow returns and the body goes
// on to its next co_await. That wait frees it, which is why "frame freed" comes after "after
// destroy" and the last line is never reached.
TEST_F(RoutineTest, RoutineThatDestroysItsOwnObjectIsFreedAtItsNextWait) {
    Host* host = NewHost("host");
    host->RunRoutine(DestroyOwnObject(*host));
    for (int i = 0; i < 3; ++i) runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(), ElementsAre("after destroy", "frame freed"));
}

// The co_await makes this a coroutine even when waitFirst is false, so the exception is raised
// inside the routine and not in the call that creates it.
Routine Failing(bool waitFirst) {
    if (waitFirst) co_await NextFrame{};
    throw std::runtime_error("boom");
}

Routine Catching(Host& host, bool childWaits) {
    try {
        co_await host.RunRoutine(Failing(childWaits));
        host.Note("not reached");
    } catch (const std::runtime_error& e) {
        host.Note(std::string("caught ") + e.what());
    }
}

// The child that does not wait fails during RunRoutine, giving "0 caught boom"; the other fails in
// frame 1. Ticking on the same host goes on through both.
TEST_F(RoutineTest, EscapingExceptionIsLoggedAndRethrownIntoTheAwaitingParent) {
    engine::Log::Capture log;
    Host* host = NewHost("thrower");
    host->RunRoutine(Catching(*host, false));
    host->RunRoutine(Catching(*host, true));
    host->RunRoutine(Ticking(*host));
    for (int i = 0; i < 2; ++i) runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("0 caught boom", "0 tick", "1 caught boom", "1 tick", "2 tick"));
    // One line for each failing child: a failure is logged even when the parent catches it, and
    // Catching adds no line of its own.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("'thrower' failed: boom"));
}

TEST_F(RoutineTest, UnawaitedFailureIsLoggedAndEndsOnlyThatRoutine) {
    engine::Log::Capture log;
    Host* host = NewHost("thrower");
    engine::RoutineHandle failing = host->RunRoutine(Failing(true));
    host->RunRoutine(Ticking(*host));
    runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(log.Contains("'thrower' failed: boom"));
    EXPECT_THAT(TakeJournal(), ElementsAre("0 tick", "1 tick"));
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    engine::Log::Capture log;
    Host* host = NewHost("sleeper");
    host->Object().Show(false);
    // The call to Ticking only creates the coroutine, and the refused RunRoutine never starts its
    // body. The handle it returns can still be asked and reports that nothing is running.
    EXPECT_FALSE(host->RunRoutine(Ticking(*host)).IsRunning());
    EXPECT_THAT(TakeJournal(), IsEmpty()) << "an unstarted frame is freed without running";
    EXPECT_TRUE(log.Contains("sleeper"));
}

}  // namespace
}  // namespace coretest
